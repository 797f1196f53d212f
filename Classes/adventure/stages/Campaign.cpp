/*
 * Reads the chapters of a map set from the package and judges stages against the hero's progress
 * on the easy, normal and hard tracks. Progress holds the next stage to win, and the rules for
 * wins, permitted difficulties and stars all derive from those three numbers.
 */
#include "Classes/adventure/stages/Campaign.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

const char* nameKey() {
    switch (language()) {
        case Language::SimplifiedChinese: return "H_Name";
        case Language::TraditionalChinese: return "T_Name";
        case Language::Russian: return "R_Name";
        case Language::German: return "D_Name";
        case Language::English: break;
    }
    // Entries are looked up in English when the language has no key of its own.
    return "E_Name";
}

}  // namespace

std::vector<Chapter> loadChapters(int mapSet) {
    const Json mapSets = loadPropertyList("MapBtn_1_60.plist");
    std::vector<Chapter> chapters;
    // The list counts from 0, so map set 1 is entry 0.
    for (const Json& stages : mapSets[mapSet - 1].items()) {
        Chapter& chapter = chapters.emplace_back();
        for (const Json& stage : stages.items()) chapter.push_back({localName(stage), stage["PointsNum"].toInt()});
    }
    return chapters;
}

std::string localName(const Json& entry, const std::string& fallback) {
    return entry.has(nameKey()) ? entry[nameKey()].toString() : fallback;
}

Progress Progress::ofHero() { return {hero().taskNum, hero().task2Num, hero().task3Num}; }

bool Progress::hasWon(int stage, Difficulty difficulty) const {
    // With easy at 7, stage 6 is won and stage 7 is not. The other tracks advance by boss stages,
    // so normal at 6 means that stage 3 is won and 6 is next.
    if (difficulty == Difficulty::Easy) return easy > stage;
    return (difficulty == Difficulty::Normal ? normal : hard) >= stage + kBossInterval;
}

bool Progress::allows(int stage, Difficulty difficulty) const {
    // A stage still next on easy has to be won there first. With easy at 9 and normal at 6, stages
    // 3 and 6 are open and 9 is not.
    if (difficulty == Difficulty::Normal) return stage != easy && stage <= normal;
    if (difficulty != Difficulty::Hard) return true;
    // With normal and hard both at 3, stage 3 stays shut; once normal reaches 6 it opens, while
    // stage 6 still waits.
    return (hard >= kBossInterval && stage <= hard && normal > hard) || hard > normal || hard > stage;
}

ChapterStars getBtnStar(const Chapter& chapter, const Progress& progress) {
    int bosses = 0;
    int points = 0;
    for (const mapData& stage : chapter) {
        if (!stage.isBoss()) continue;
        ++bosses;
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            points += progress.hasWon(stage.number, difficulty);
        }
    }
    // Also keeps the division below from dividing by zero.
    if (bosses == 0) return {};

    ChapterStars stars{.full = points / bosses};
    log("star    {}    ele   {}     hos     {}", points, bosses, stars.full);
    if (const int rest = points % bosses; rest > 0) {
        // With three bosses, 7 wins give two full stars and a third, and 8 give two and a half, as
        // there is no picture for two thirds. With two bosses, 5 wins give two and a half.
        stars.part = bosses > 2 && rest == 1 ? ChapterStars::Part::Third : ChapterStars::Part::Half;
    }
    return stars;
}

}  // namespace game
