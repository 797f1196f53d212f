/*
 * Builds the map of one map set: a button for each chapter that has stages, the awards button, and
 * a notice when the deck has room to grow. Chapter lists and button layouts come from property
 * lists, and the hero's progress decides how each button looks. Taps are passed to a weakly held
 * owner, which does the actual navigation, so every call to it is guarded. interfaceTemp() does
 * the building and has to come after holdDeckSlotNotice() if the notice is to wait.
 */
#include "Classes/adventure/map/MapLayer.h"

#include <algorithm>

#include "Classes/adventure/stages/Campaign.h"
#include "Classes/hub/home/Wobble.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

constexpr int kAwardsLevel = 2;
constexpr int kCardDrawLevel = 5;
constexpr int kTowerLevel = 10;
// The levels at which announceDeckSlot may speak up; at other levels it stays silent.
constexpr int kDeckSlotLevels[] = {kCardDrawLevel, kTowerLevel, 20, 25, 30, 35};

enum class ChapterState { Locked, Current, Opened };

// For a chapter that starts at stage 4, progress below 4 is Locked, 4 and 5 are Current, and 6
// onwards is Opened, since 4 % 3 adds 1 to the bound.
ChapterState MapUnlock(int firstStage, int easyProgress) {
    if (easyProgress < firstStage) return ChapterState::Locked;
    return easyProgress > firstStage + firstStage % kBossInterval ? ChapterState::Opened : ChapterState::Current;
}

/// From "{220,420}", with or without the braces.
Point parsePoint(const std::string& text) {
    const std::vector<std::string> numbers = split(replaceAll(text, "{", ""), ',');
    return numbers.size() == 2 ? Point(toDouble(numbers[0]), toDouble(numbers[1])) : Point();
}

void addGlow(Node& picture, bool opened) {
    picture.add(sprite("mapBN-on-light2.png"), -1)
        .atFraction(0.5f, opened ? 0.675f : 0.5f)
        .run(act::forever(act::sequence(act::fadeTo(0.3f, 255), act::delay(0.02f), act::fadeTo(0.3f, 60))));
}

void addStars(Node& button, ChapterStars stars) {
    constexpr float kFirst = 0.29f, kPitch = 0.195f, kY = 0.17f;
    for (const float x : {0.29f, 0.48f, 0.68f}) button.add(sprite("mapBN-star-off.png")).atFraction(x, kY);
    // After the loop `x` is one pitch past the last full star, where a partial star belongs: two
    // full stars leave it at 0.29 + 2 * 0.195 = 0.68.
    float x = kFirst;
    for (int star = 0; star < stars.full; ++star, x += kPitch) button.add(sprite("mapBN-star.png")).atFraction(x, kY);
    if (stars.part == ChapterStars::Part::None) return;
    button.add(sprite(stars.part == ChapterStars::Part::Third ? "mapBN-star1I3.png" : "mapBN-star1I2.png"))
        .atFraction(stars.full == 0 ? 0.295f : x, kY);
}

Ptr<MenuItem> chapterButton(ChapterState state, const Json& layout, Callback tapped) {
    const bool opened = state == ChapterState::Opened;
    // A locked chapter gets no callback, so `tapped` is dropped. The others are silent because
    // mapSelectBtn plays the sound itself, and only while chapters react.
    auto item = state == ChapterState::Locked
                    ? make<MenuItem>(sprite("mapBN-lock.png"), nullptr, nullptr, nullptr)
                    : silentButton(opened ? layout["pic_Name"].toString() : "mapBN_on.png", std::move(tapped));
    addCaption(*item, boldLabel(localName(layout, "sss"), 14))
        .at(item->width() / 2, item->height() / 2 + (opened ? 17 : 0));
    return item;
}

}  // namespace

void MapLayer::interfaceTemp(mapDelegate* owner, int mapSet) {
    owner_ = weakOwner(owner);
    Sprite& map = *add(sprite(format("chapte0{}-map1136.png", mapSet)), 2).at(visible().centre());
    addAwardsButton();
    if (!noticeHeld_) announceDeckSlot();
    show_scrollMap(map, mapSet);
}

// The flags are read when a tap arrives, so they can change after the map is built; the buttons
// look the same either way.
void MapLayer::setButtonsActive(bool chapters, bool awards) {
    chaptersActive_ = chapters;
    awardsActive_ = awards;
}

void MapLayer::addAwardsButton() {
    const auto addAcvivty = [this] {
        if (awardsActive_ && owner_) owner_->GoAcvivty();
    };
    MenuItem& awards = *addMenu(*this, 4)
                            .add(silentButton("main-bonus.png", addAcvivty, "main-bonus.png"))
                            .anchor(1, 1)
                            .at(visible().right() - 170, visible().top() - 100);
    const Hero& player = hero();
    awards.setEnabled(player.level >= kAwardsLevel);

    // With nothing waiting there is neither a badge nor a wobble.
    const int waiting = player.dayAwards + player.achievementAwards + player.taskAwards;
    if (waiting <= 0) return;
    Sprite& badge = *awards.add(sprite("NUMbar.png"), 1).at(awards.width() / 2 + 20, 82);
    badge.add(boldLabel(std::to_string(waiting), 24)).centred();
    awards.run(wobble());
}

void MapLayer::releaseDeckSlotNotice() {
    if (!noticeHeld_) return;
    // Cleared first, so a second release does nothing. Whether the notice is still due is worked
    // out now, not when it was held back.
    noticeHeld_ = false;
    announceDeckSlot();
}

void MapLayer::announceDeckSlot() {
    using namespace tutorial;
    const int level = hero().level;
    // The notice is due at a listed level above the last one remembered, and only while the deck
    // has a free place. At level 20 with 10 remembered and 5 cards of 6 it appears; with 20
    // remembered it does not.
    if (std::ranges::count(kDeckSlotLevels, level) == 0 || level <= settings().getInt(kDeckNoticeLevel) ||
        hero().deckLimit <= std::ssize(hero().deck)) {
        return;
    }
    // At level 5 the notice waits for the card-draw lesson, and at level 10 it is dropped once
    // that level's deck lesson is done.
    if ((level == kCardDrawLevel && !done(kCardDraw)) || (level == kTowerLevel && done(kDeckAtLevel10))) return;

    // Both answers store the level, so the player is asked once for each level; the flush writes
    // it out at once.
    const auto remember = [level] {
        settings().setInt(kDeckNoticeLevel, level);
        settings().flush();
    };
    // At levels 5 and 10 the "no" choice is disabled; it becomes available from level 20.
    ask({.message = text("Msg_kcjs"),
         .yes =
             [this, remember] {
                 remember();
                 hero().setpush(SceneType::ChapterMap);
                 if (owner_) owner_->GoCardEide();
             },
         .no =
             [remember] {
                 log("返回按钮1");
                 remember();
             },
         .noEnabled = level > kTowerLevel});
}

void MapLayer::show_scrollMap(Node& map, int mapSet) {
    const std::vector<Chapter> chapters = loadChapters(mapSet);
    const Json layouts = loadPropertyList("MapBtn_1.plist")[format("Map_{}", mapSet)];
    const Progress progress = Progress::ofHero();
    Menu& menu = addMenu(map, 3);
    // The shorter of the two lists sets the bound. Layout keys count from 1 and the vector from 0,
    // hence `number - 1`. Empty chapters are skipped because front() and back() need a stage.
    for (int number = 1; number <= std::min<int>(layouts.size(), chapters.size()); ++number) {
        const Chapter& stages = chapters[number - 1];
        if (stages.empty()) continue;
        const Json& layout = layouts[format("bigBtn_{}", number)];
        const ChapterState state = MapUnlock(stages.front().number, progress.easy);
        const bool opened = state == ChapterState::Opened;
        MenuItem& item = *menu.add(chapterButton(state, layout, [this, number] { mapSelectBtn(number); }))
                              .at(parsePoint(layout["Pic_Pot_1136"].toString()));
        // The glow marks the chapter that holds the next easy stage, even when it already counts
        // as opened: stages 4 to 9 glow while progress is 4 to 9.
        if (state != ChapterState::Locked && progress.easy <= stages.back().number) addGlow(*item.normal(), opened);
        if (opened) addStars(item, getBtnStar(stages, progress));
    }
}

void MapLayer::mapSelectBtn(int chapter) {
    if (!chaptersActive_) return;
    playButtonSound();
    // Stored in the profile before the owner is told.
    hero().chapter = chapter;
    if (owner_) owner_->addMapPointsLayer(chapter);
}

}  // namespace game
