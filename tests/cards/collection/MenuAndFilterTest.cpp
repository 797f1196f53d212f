/*
 * Drives the card menu and the card filter by taps on the screen and checks what reaches their
 * owner. One Owner is the delegate of both: the menu calls it when a screen is to open, the filter
 * hands it the picked cards and the ticked stars on confirmation. The menu tests set the hero's
 * level, stage, VIP level and tutorial flags, then compare the initials that one pass over the
 * rows leaves.
 */
#include "Classes/cards/filter/CardSelect.h"
#include "Classes/cards/menu/CardMenuLayer.h"
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

/// Notes what the menu and the filter ask of their owner.
struct Owner : Ref, CardMenuLayerDelegate, CardSelectLayerDeletage {
    void addCardEdit() override { opened += 'E'; }
    void addCardUp() override { opened += 'U'; }
    void addCardRoome() override { opened += 'T'; }
    void addCardReborn() override { opened += 'R'; }
    void addCardSell() override { opened += 'S'; }
    void removeCardSelect(const CardList& result, const std::vector<int>& ticked) override {
        cards = result;
        stars = ticked;
    }

    std::string opened;
    CardList cards;
    std::vector<int> stars;
};

class CardMenu : public CardsTest {
protected:
    /// Taps all five rows of a new menu, and gives the initials of the screens that open.
    std::string tapAllRows() {
        const auto owner = make<Owner>();
        const auto menu = CardMenuLayer::create();
        menu->init(owner);
        director().replaceScene(sceneOf(menu));
        player.settle();
        for (const char* key : {"L_kpbj", "L_kpsj", "L_kppy", "L_kpzs", "L_kpcs"}) {
            player.tapText(key);
            // A capital comes from the delegate, a small letter from a refusal on the screen, so
            // the string also shows that a closed row gave its reason. A row that does nothing
            // adds no letter.
            if (player.seesText("Msg_tgsjmrhkf_1")) owner->opened += 'r';
            if (player.seesText("levelLimit10")) owner->opened += 's';
            if (shows("AlertBox")) player.tapText("L_define");
        }
        return owner->opened;
    }
};

TEST_F(CardMenu, GatesItsRows) {
    using namespace tutorial;
    // Stage 60 with VIP 5 still refuses rebirth (r), while stage 61 or VIP 6 opens it; level 9
    // refuses the sale (s) and level 10 opens it. An unfinished lesson that fits the level leaves
    // one row open and the others silent, but the lesson of level 3 no longer binds at level 4.
    const struct {
        int level, stage, vip;
        std::vector<std::string_view> unfinished;
        const char* opened;
    } cases[] = {
        {9, 60, 5, {}, "EUTrs"},
        {10, 61, 0, {}, "EUTRS"},
        {10, 1, 6, {}, "EUTRS"},
        {1, 2, 0, {kDeckAtLevel1}, "E"},
        {3, 9, 0, {kDeckAtLevel3}, "E"},
        {4, 9, 0, {kDeckAtLevel3}, "EUTrs"},
        {5, 9, 0, {kDeckAtLevel5}, "E"},
        {6, 9, 0, {kCardUpgrade}, "U"},
        {10, 9, 0, {kDeckAtLevel10}, "E"},
        {12, 9, 0, {kTraining}, "T"},
        // Training is taught only to one who has had the deck's lesson of level ten.
        {12, 9, 0, {kTraining, kDeckAtLevel10}, "EUTrS"},
    };
    startAtHome();
    hero().guide = 0;
    for (const auto& each : cases) {
        hero().level = each.level;
        hero().taskNum = each.stage;
        hero().vipLevel = each.vip;
        for (const std::string_view flag : each.unfinished) mark(flag, false);
        // The tower's flag is unfinished in just the case whose list is exactly kDeckAtLevel10.
        // The last case names kTraining as well, so the vectors differ and the tower stays done.
        mark(kTower, each.unfinished != std::vector{kDeckAtLevel10});
        EXPECT_EQ(tapAllRows(), each.opened) << "level " << each.level << " " << each.unfinished.size();
        // The flags outlast this round, so they go back to done for the next case.
        for (const std::string_view flag : each.unfinished) mark(flag);
    }
}

TEST_F(CardMenu, TheLessonOfLevelTenEndsThatOfUpgrading) {
    startAtLevel(10);
    tutorial::mark(tutorial::kDeckAtLevel10, false);
    tutorial::mark(tutorial::kCardUpgrade, false);
    tutorial::mark(tutorial::kTower, false);
    tapAllRows();
    EXPECT_TRUE(tutorial::done(tutorial::kCardUpgrade));
}

using Filter = CardsTest;

TEST_F(Filter, PicksAndSortsByMode) {
    // The bag starts with one star ticked. In the fourth case 3 is ticked, 1 unticked and 2
    // ticked, and the stars come back in the order of ticking, {3, 2}.
    const struct {
        FilterMode mode;
        std::vector<const char*> taps;
        Kinds cards;
        std::vector<int> stars;
    } cases[] = {
        {FilterMode::Deck, {}, {5}, {1}},
        {FilterMode::Bag, {}, {3, 1, 2}, {1}},
        {FilterMode::Bag, {"L_xj1"}, {}, {}},
        {FilterMode::Bag, {"L_xj3", "L_xj1", "L_xj2", "L_xj", "L_sxpl"}, {19, 9}, {3, 2}},
        // Cards 1 and 2 have the same life, and keep their order both ways.
        {FilterMode::Bag, {"L_life", "L_life"}, {1, 2, 3}, {1}},
        {FilterMode::Bag, {"L_life", "L_sxpl"}, {3, 1, 2}, {1}},
        {FilterMode::GivenCards, {"L_life"}, {2, 1, 3}, {1}},
        {FilterMode::RebirthCandidates, {"L_xj1", "L_xj2", "L_level_"}, {19}, {3}},
        {FilterMode::RebirthMaterials, {"L_xj1", "L_xj", "Cost"}, {3, 2, 1, 9, 19}, {1, 2, 3, 4, 5}},
    };
    hold({5, 10}, {1, 2, 3, 9, 19});
    startAtHome();
    for (int number = 0; const auto& each : cases) {
        SCOPED_TRACE(format("case {}", ++number));
        const auto owner = make<Owner>();
        const auto panel = CardSelect::create();
        panel->setGivenCards(hero().bag);
        panel->init(owner, each.mode);
        director().replaceScene(sceneOf(panel));
        player.settle();
        for (const char* key : each.taps) player.tapText(key);
        // One lit mark for each ticked star and one more, which is there even when no star is
        // ticked.
        EXPECT_EQ(player.count(player.picture("filter-BN-1.png")), std::ssize(each.stars) + 1);
        player.tapText("L_define");
        EXPECT_EQ(kindsOf(owner->cards), each.cards);
        EXPECT_EQ(owner->stars, each.stars);
    }
}

}  // namespace
}  // namespace game
