// What the campaign's tests share: a player at some point of the road, and the way to its screens.
#pragma once

#include "Classes/adventure/stages/Campaign.h"
#include "Classes/adventure/story/DialogueNpc.h"
#include "Classes/battle/scene/GameScene.h"
#include "engine/core/PropertyList.h"
#include "tests/hub/HubTest.h"

namespace game {

class CampaignTest : public HubTest {
protected:
    /// Logs in with this progress and opens the map-set menu.
    void startAtMenu(std::array<int, 3> progress) {
        arrange([=](realm::Player& me) { me.nextStage = progress; });
        startAtHome();
        settings().setInt(tutorial::kDeckNoticeLevel, deckNoticeLevel);
        tapRow("map-02");
    }
    void startAtMap(std::array<int, 3> progress) {
        startAtMenu(progress);
        player.tapText(progress[0] > 60 ? "L_xlzz" : "L_bozz");
    }
    void makeVip(int level) {
        arrange([=](realm::Player& me) { me.vipPoints = realm::vipBenefitsAt(level).points; });
    }

    /// Where the tutorial points.
    void openFirstChapter() { player.tap({220, 420}); }
    support::Query stage(int number) {
        for (const Chapter& chapter : loadChapters(hero().mapSet)) {
            for (const mapData& each : chapter) {
                if (each.number == number)
                    return player.scrollTo(player.label(each.name), player.ofClass("StageTable"));
            }
        }
        throw support::Stuck("no such stage");
    }
    /// Where the first map set's chapter captions stand, in the game's language.
    std::vector<Rect> chapterCaptions() {
        const Json layouts = loadPropertyList("MapBtn_1.plist")["Map_1"];
        std::vector<Rect> bounds;
        for (int chapter = 1; chapter <= layouts.size(); ++chapter) {
            bounds.push_back(player.label(localName(layouts[format("bigBtn_{}", chapter)]))->worldBounds());
        }
        return bounds;
    }
    void tapSweep(int number) { player.tap(player.text("Msg_M_Lz").near(stage(number))); }
    void chooseDifficulty(std::string_view key) {
        player.wait(0.5);
        player.tapText(key);
    }

    /// A mission's steps as the script of the game's language has them. Number 1 is the prologue, stage n is n + 1.
    static std::vector<MissionInfo> storySteps(int number) {
        const Json mission = loadPropertyList(Mission::scriptFile())[number - 1];
        std::vector<MissionInfo> steps;
        for (int index = 0; index < mission.size(); ++index) {
            const Json& entry = mission[index];
            MissionInfo& step = steps.emplace_back();
            step.type = static_cast<MissionInfo::Type>(entry["type"].toInt());
            step.talk = entry[step.type == MissionInfo::Type::Narration ? "description" : "talk"].toString();
            step.name = entry["name"].toString();
        }
        return steps;
    }
    /// The mission's battle, and the line that follows it after the first win.
    static std::pair<MissionInfo, MissionInfo> battleAndAfter(int number) {
        const std::vector<MissionInfo> steps = storySteps(number);
        const auto battle = std::ranges::find(steps, MissionInfo::Type::Battle, &MissionInfo::type);
        if (battle == steps.end() || battle + 1 == steps.end()) throw support::Stuck("no line after the battle");
        return {*battle, *(battle + 1)};
    }

    void tapDialogue() { player.tap({568, 90}); }
    /// Lets the line be typed out.
    void completeLine() {
        player.wait(0.3);
        tapDialogue();
        player.wait(0.3);
    }
    void readDialogue() {
        player.until(
            [this] {
                if (player.sees<DialogueNpc>()) tapDialogue();
                return !player.sees<DialogueNpc>();
            },
            "the dialogue's end");
    }

    int deckNoticeLevel = realm::kMaxPlayerLevel;
};

}  // namespace game
