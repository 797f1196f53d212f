/*
 * Drives the arena through the real client against a simulated realm, from the menu that may
 * refuse entry to the season's end. A test first arranges the player's counters and balances, then
 * opens the arena, acts by tapping texts and pictures, and finally compares labels, the hero's
 * balances, the shared arena layer's state and the requests the realm received. The order matters:
 * counters are set before the arena is opened, and canned replies are queued before the tap that
 * asks for them. Battles are decided in advance by rigging the deck, so that results and rewards
 * are predictable.
 */
#include <algorithm>
#include <array>

#include "Classes/arena/season/ArenaPopMenu.h"
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

using realm::Currency;

// Reads the arena through its shared layer, so state() is called only once a test has opened the
// arena.
class Arena : public PvpTest {
protected:
    static const tagPlayerInfoStruct& state() { return ArenaLayer::shareArenaLayer()->player().state(); }
    // Index 0 pays in gold and index 1 in gems; the free entry is a text button and is not found
    // here.
    support::Query payButton(int index) { return player.picture("Spvp-bn02*.png").nth(index); }
    // The search is limited to the popup because the arena behind it uses the same picture for its
    // own buttons, which useButton() finds.
    support::Query popupHorn(int index) {
        return player.picture("levelup-BN.png").in(player.the<ArenaPopMenu>()).nth(index);
    }
    bool holds(const char* key, int count) { return player.seesLabel(text(key) + std::to_string(count)); }
    // Stores the end of the tiredness as a moment on the realm's clock, so it runs down while a
    // test waits or skips time.
    void tire(int seconds) {
        arrange([seconds](realm::Player& me) { me.counter("arena.tiredUntil") = me.world.now() + seconds; });
    }
    // Works only while the day's free entry is unused. The short wait leaves the popup's countdown
    // barely begun, which the tests that interrupt it rely on.
    void enterFree() {
        tapRow("PVP-23");
        player.tapText("P_mrmf");
        player.wait(0.2);
    }
};

TEST(ArenaTiers, FollowTheLevel) {
    // The pairs sit on the edges of the tiers: 19 is still tier 0 and 20 is tier 1, 49 is tier 3
    // and 50 is tier 4, and level 80 shows that tier 4 is the last.
    const std::pair<int, int> cases[] = {{1, 0}, {19, 0}, {20, 1}, {49, 3}, {50, 4}, {80, 4}};
    for (const auto& [level, tier] : cases) EXPECT_EQ(static_cast<int>(getDifficultTypeOfLevel(level)), tier) << level;
}

TEST_F(Arena, TheMenuRefusesLowLevelsAndAClosedArena) {
    startAtLevel(9);
    openArena();
    acknowledge("Msg_yxdjd");
    // The refusal is made by the client alone, before anything is sent.
    EXPECT_EQ(realm.requestCount("arenaInfo.php"), 0);
    hero().level = 10;
    // The wait is given in whole minutes, rounded down but never below one: 3599 seconds show as
    // 59 and 0 seconds as 1.
    for (const auto& [seconds, minutes] : {std::pair{0, 1}, {3599, 59}}) {
        realm.answerNext("arenaInfo.php", Json::object({{"result", 578}, {"nextTime", seconds}}).dump());
        player.tapText("P_jdc");
        EXPECT_TRUE(player.seesLabel(format("{}:{}{}", text("P_jlxc"), minutes, text("P_fz"))));
        player.tapText("L_define");
    }
}

TEST_F(Arena, AFreeRunIsWonToItsEndAndTheSeasonPaysOut) {
    // Two unbeatable cards leave columns open, through which a wide deck can still wear the hero down.
    arrange([](realm::Player& me) {
        std::vector<realm::Id> fighters;
        for (const realm::Card& card : me.cards) {
            if (!card.kind->isExperience()) fighters.push_back(card.id);
        }
        me.setDeck(fighters);
    });
    startAtArena();
    rig(Odds::Win);
    enterFree();
    untilArenaResult();
    // enterFree() brought the first win, so each pass checks the result of the win before it and
    // then fights once more. Wins 1 to 5 are checked here, and the fight at the end of the fifth
    // pass is the sixth win, whose result is read after the loop.
    for (int wins = 1; wins < 6; ++wins) {
        EXPECT_TRUE(player.seesText("P_gxhs")) << player.screen();
        leaveResult();
        EXPECT_EQ(state().allWinTimes, wins);
        EXPECT_TRUE(player.seesText("Msg_jxjd"));
        fightOn(Odds::Win);
    }
    EXPECT_TRUE(player.seesText("P_gx6s"));
    EXPECT_TRUE(player.seesLabel("9000"));
    // Three of the six chests may be opened, and the result cannot be confirmed until they are.
    // The count falls from 6 to 4 at the checks and stands at 3 after the loop, when one more tap
    // only brings a message.
    for (int left = 6; left > 3; --left) {
        EXPECT_EQ(chests().count(), left);
        EXPECT_FALSE(player.text("L_define").enabled());
        openChest();
    }
    player.tap(chests());
    acknowledge("P_bxbxw");
    leaveResult();
    EXPECT_EQ(state().fightState, FightState::Tired);
    EXPECT_GT(state().rankScore, 90);
    goBack();

    // Taken after the run's own rewards, so that the growth checked below can only come from the
    // season's payout.
    const int gold = hero().gold;
    // A day later the season is over, and opening the arena again pays it out and starts the score
    // from 0.
    player.setClock(player.now() + realm::kDay);
    openArena();
    EXPECT_GT(hero().gold, gold);
    EXPECT_EQ(state().rankScore, 0);
    expectProfileOfFreshLogin();
}

TEST_F(Arena, LostRunsAreEnteredForGoldAndForGemsAfterMedicine) {
    // Marks the free entry as used, so that the popup asks for payment.
    setToday("arena.freeEntries", 1);
    startAtArena();
    // Both balances are read once, so the later checks add up: 9 gems for the second entry and 5
    // more for the medicine make 14.
    const int gold = hero().gold;
    const int gems = hero().gems;
    rig(Odds::Lose);
    tapRow("PVP-23");
    player.tap(payButton(0));
    EXPECT_EQ(hero().gold, gold - 4000);
    untilArenaResult();
    EXPECT_TRUE(player.seesText("L_zdsbCards"));
    leaveResult();

    // The lost run leaves the hero tired, so the row first offers the held medicine. Once that is
    // accepted the count is 0 and the entry popup follows without another tap on the row.
    tapRow("PVP-23");
    acknowledge("P_syhlys");
    EXPECT_TRUE(holds("P_hlys", 0));
    EXPECT_EQ(state().tiredRemainTime, 0);
    player.tap(payButton(1));
    EXPECT_EQ(hero().gems, gems - 9);
    untilArenaResult();
    leaveResult();

    // No medicine is left by now, so the same button offers to buy one.
    player.tap(useButton(2));
    const int tiredness = state().tiredRemainTime;
    // Without a count above zero the comparison below would prove nothing.
    ASSERT_GT(tiredness, 0);
    acknowledge("P_gmhlys");
    EXPECT_EQ(hero().gems, gems - 14);
    EXPECT_EQ(state().tiredRemainTime, tiredness) << "only a medicine that was held clears the count";
    EXPECT_TRUE(player.seesText("P_wpl"));
    EXPECT_FALSE(player.sees<ArenaPopMenu>());
    expectProfileOfFreshLogin();
}

TEST_F(Arena, TheEntryShowsWhatMayBePaid) {
    setToday("arena.freeEntries", 1);
    startAtHome();
    // Gold is accepted for two entries a day and greyed out after that. The gem price starts at 9,
    // doubles to 18 after one entry and is still 18 after three.
    const struct {
        int goldEntries, gemEntries;
        bool gold;
        const char* gems;
    } cases[] = {{0, 0, true, "9"}, {1, 1, true, "18"}, {2, 0, false, "9"}, {2, 3, false, "18"}};
    for (const auto& row : cases) {
        // The counters change while the arena is closed, so that opening it in this pass brings
        // the new values to the popup.
        setToday("arena.goldEntries", row.goldEntries);
        setToday("arena.gemEntries", row.gemEntries);
        openArena();
        tapRow("PVP-23");
        EXPECT_FALSE(player.seesText("P_mrmf"));
        EXPECT_EQ(player.label("4000").enabled(), row.gold);
        EXPECT_TRUE(player.sees(player.label(row.gems).in(player.the<ArenaPopMenu>())));
        player.tapPicture("main-HUO-closeBN.png");
        goBack();
    }

    // A tier that the tickets do not price keeps the standing prices.
    openArena();
    // Tier 5 lies one beyond the tiers that levels lead to, so the popup falls back on 5000 gold
    // and 10 gems.
    PvPScene::sharePvPScene()->add(ArenaPopMenu::create(ArenaLayer::shareArenaLayer()->player(), PayState::GoldOrGems,
                                                        static_cast<DifficultyType>(5)),
                                   PvPScene::kPopupZ);
    player.wait(0.1);
    EXPECT_TRUE(player.sees(player.label("5000").in(player.the<ArenaPopMenu>())));
    EXPECT_TRUE(player.sees(player.label("10").in(player.the<ArenaPopMenu>())));
}

TEST_F(Arena, AnEmptyPurseLeadsToTheShopAndBack) {
    setToday("arena.freeEntries", 1);
    setBalance(Currency::Gold, 0);
    setBalance(Currency::Gems, 0);
    startAtArena();
    tapRow("PVP-23");
    player.tap(payButton(0));
    // A lack of gold is only announced and leaves the popup open, so the gem button can be tapped
    // next. A lack of gems leads to the shop and closes the popup.
    acknowledge("P_jbbz");
    player.tap(payButton(1));
    acknowledge("P_buyTips4");
    EXPECT_TRUE(shows("ShopLayer"));
    EXPECT_FALSE(player.sees<ArenaPopMenu>());
    goBack();

    player.tap(useButton(1));
    // The first message is the offer of the horn and the second the lack of gems, found only after
    // the offer was accepted.
    acknowledge("P_gmwzhj");
    acknowledge("P_buyTips4");
    EXPECT_TRUE(shows("ShopLayer"));
}

TEST_F(Arena, HornsHoldUpTheCountdown) {
    startAtArena();
    enterFree();
    // This horn is not held, so a purchase is offered. The five seconds under the offer must not
    // count: only the 0.2 seconds in enterFree() and the second after declining do, which leaves
    // the 2 on show.
    player.tap(popupHorn(1));
    player.wait(5);
    EXPECT_TRUE(player.seesText("P_gmwzhj"));
    player.tapText("L_qx");
    player.wait(1);
    EXPECT_TRUE(player.seesLabel("2"));

    // Using the held horn takes it away and disables the other one, and the battle then begins
    // without a further tap.
    player.tap(popupHorn(0));
    EXPECT_TRUE(player.heard("useHorn.wav"));
    EXPECT_FALSE(popupHorn(1).enabled());
    EXPECT_TRUE(holds("P_yyhj", 0));
    player.until(player.ofClass("GameScene"), 6);
}

TEST_F(Arena, ClosingTheCountdownKeepsTheRunPaid) {
    startAtArena();
    enterFree();
    // Closing the popup stops the countdown, so five seconds later there is still no battle. The
    // entry remains paid, and the next tap on the row sends the search request, type 13, without
    // asking for payment again.
    player.tapPicture("main-HUO-closeBN.png");
    player.wait(5);
    EXPECT_TRUE(player.seesText("Msg_jxjd"));
    tapRow("PVP-23");
    EXPECT_EQ(realm.lastBody("arenaInfo.php"), "DeviceID=test&requestType=13");
}

TEST_F(Arena, WithAHornAnEntryGoesStraightToTheSearch) {
    startAtArena();
    // None is held, so the button buys and uses one, which is good for 30 battles.
    player.tap(useButton(1));
    acknowledge("P_gmwzhj");
    EXPECT_TRUE(player.seesLabel("30" + text("P_j")));
    player.wait(2.1);
    EXPECT_TRUE(player.seesLabel("11:59:58")) << player.screen();
    enterFree();
    // The request is already out 0.2 seconds after the tap, which leaves no room for a countdown.
    EXPECT_EQ(realm.lastBody("arenaInfo.php"), "DeviceID=test&requestType=13");
}

TEST_F(Arena, TheKingHornsBattlesAreDeclinedInRussian) {
    player.host.country = "RU";
    // Russian picks the form by the last digit, except in the teens: 21 takes the form for one, 22
    // the form for two to four, 25 the general form, and 12 also the general form although it ends
    // in 2.
    for (const auto& [battles, key] : {std::pair(21, "P_j_1"), {22, "P_j_2_4"}, {25, "P_j"}, {12, "P_j"}}) {
        arrange([count = battles](realm::Player& me) {
            me.counter("arena.horn") = 2;
            me.counter("arena.kingHornBattles") = count;
            me.counter("arena.kingHornUntil") = me.world.now() + realm::kHour;
        });
        startAtArena();
        EXPECT_TRUE(player.seesLabel(std::to_string(battles) + text(key))) << battles << player.screen();
        // Ends the session, so that the next pass logs in with its own counters.
        player.quit();
    }
}

TEST_F(Arena, TheClocksAskTheServerOnceWhenTheyRunOut) {
    startAtHome();
    // The tiredness ends after 5 seconds and the horn after 8, so the two clocks run out at
    // different times within the wait below.
    tire(5);
    arrange([](realm::Player& me) {
        me.counter("arena.horn") = me.counter("arena.kingHornBattles") = 2;
        me.counter("arena.kingHornUntil") = me.world.now() + 8;
    });
    openArena();
    EXPECT_TRUE(useButton(2).enabled());
    EXPECT_FALSE(useButton(0).enabled());
    player.wait(12);
    // One request for opening the arena and one for each clock. The wait goes on for four seconds
    // after the second clock, long enough for a repeated request to show up.
    EXPECT_EQ(realm.requestCount("arenaInfo.php"), 3);
    EXPECT_TRUE(player.seesText("P_wpl"));
    EXPECT_TRUE(player.seesText("P_wsyhj"));
    EXPECT_TRUE(useButton(0).enabled());
}

TEST_F(Arena, TheSeasonsEndSendsThePlayerHome) {
    // The season ends twelve hours after the test's starting time, so this leaves one minute of
    // it.
    player.setClock(player.now() + 12 * realm::kHour - 60);
    startAtArena();
    player.skip(60);
    acknowledge("P_jdcgb");
    EXPECT_TRUE(isAtHome());
    openArena();
    EXPECT_TRUE(player.seesText("P_jlxc"));
}

TEST_F(Arena, AnEntryCountdownThatOutlivesTheSeasonStartsNoSearch) {
    player.setClock(player.now() + 12 * realm::kHour - 60);
    startAtArena();
    // Two seconds of the season are left, less than the entry countdown needs.
    player.skip(state().arenaRemainTime - 2);
    enterFree();
    ASSERT_TRUE(player.sees<ArenaPopMenu>());
    player.wait(4);
    // The popup must not send the search after the season has closed beneath it.
    EXPECT_NE(realm.lastBody("arenaInfo.php"), "DeviceID=test&requestType=13");
    acknowledge("P_jdcgb");
    EXPECT_TRUE(isAtHome());
}

TEST_F(Arena, AFailedSearchClosesItsPopup) {
    // A run in progress makes the row start the search at once, without the entry popup.
    beInRun(1);
    startAtArena();
    for (const int code : {-1, -2, 119}) {
        realm.answerNext("arenaInfo.php", Json::object({{"result", code}}).dump());
        tapRow("PVP-23");
        EXPECT_FALSE(shows("ArenaFindingPopMenu")) << code;
        acknowledge("F_wlbgl");
    }
    // A reply that cannot be parsed has its own message, and confirming it is enough to reach the
    // battle. After the codes above the row has to be tapped again.
    realm.answerNext("arenaInfo.php", "broken");
    tapRow("PVP-23");
    acknowledge("F_wlbgl_cs");
    player.until(player.ofClass("GameScene"));
}

TEST_F(Arena, AReplyAfterLeavingIsIgnored) {
    startAtHome();
    // The tiredness runs out while replies are held, so the request it causes is still unanswered
    // when the player leaves.
    tire(4);
    openArena();
    player.holdReplies();
    player.wait(5);
    goBack();
    player.releaseReplies();
    player.wait(1);
    // Shows that the request really was sent; otherwise there would be no late reply to ignore.
    EXPECT_EQ(realm.lastBody("arenaInfo.php"), "DeviceID=test&requestType=8");
    EXPECT_TRUE(isAtHome());
}

TEST_F(Arena, TheRankingOpensOnThePlayersPage) {
    startAtArena();
    tapRow("PVPrank-08");
    EXPECT_FALSE(player.seesPicture("Spvp-Mbg.png"));
    // The button of the page on show is disabled. The player's page is the one up to 40, which
    // begins at rank 21.
    EXPECT_FALSE(player.label(text("P_q") + "40").enabled());
    EXPECT_TRUE(player.seesLabel("21"));
    player.tapLabel(text("P_q") + "100");
    // The page up to 100 has no rows, so the test moves to the first page to find a player to tap.
    EXPECT_FALSE(player.seesPicture("Spvp-RANKBG.png"));
    player.tapLabel(text("P_q") + "20");
    player.tap(player.picture("headpic*.png").nth(0));
    EXPECT_TRUE(shows("UserInfo_Layer"));
    goBack();
    EXPECT_FALSE(shows("UserInfo_Layer"));
    EXPECT_TRUE(shows("ArenaRankLayer"));
    goBack();
    EXPECT_TRUE(player.seesPicture("Spvp-Mbg.png"));
    // Neither the ranking nor the player's card may leave an entry of its own on the stack.
    EXPECT_EQ(hero().screenStack, (Stack{SceneType::Home, SceneType::Arena}));
}

TEST_F(Arena, TheRewardsListOnlyWhatIsGiven) {
    startAtArena();
    // Each row gives only its last rank, and its first follows from the row before: ranks 1, 3, 10
    // and 50 become 1, 2 to 3, 4 to 10 and 11 to 50.
    realm.answerNext("arenaInfo.php", R"({"result":25,"awardArray":[{"rank":1,"list_id":"44"},
        {"rank":3,"gems":7},{"rank":10,"gold":5,"kingHorn":2,"ticket":1},
        {"rank":50,"gold":50000,"gems":200,"heroicHorn":3,"kingHorn":1,"activity":4,"ticket":2}]})");
    player.tapText("P_bqjl");
    const std::string gems = format("No.2~No.3：{}7    ", text("P_gem"));
    EXPECT_TRUE(player.seesLabel(gems)) << player.screen();
    EXPECT_TRUE(player.seesLabel(format("No.4~No.10：{}5    {}2{}    {}1{}    ", text("P_gold"), text("P_wzhj"),
                                        text("P_g"), text("P_yxq"), text("P_z"))));
    // The longest row keeps its font and breaks inside the paper, only after a prize's number.
    const auto& longest = static_cast<const engine::Label&>(player.labelContaining("No.11~No.50：").node());
    const auto& shortest = static_cast<const engine::Label&>(player.label(gems).node());
    EXPECT_EQ(longest.style().size, shortest.style().size);
    EXPECT_GT(longest.height(), 1.5f * shortest.height());
    EXPECT_LT(longest.worldBounds().right(), player.picture("Srank-battleLOG.png")->worldBounds().right());
    const std::vector<std::string> lines = split(longest.text(), '\n');
    ASSERT_GT(lines.size(), 1U);
    // A prize ends in its number, or in its unit where the language writes one after it.
    const auto endsAPrize = [](const std::string& line) {
        // Trailing spaces are dropped first. For a line of spaces alone the search finds nothing,
        // and adding one wraps to 0, which gives an empty string.
        const std::string shown = line.substr(0, line.find_last_not_of(' ') + 1);
        if (!shown.empty() && std::isdigit(static_cast<unsigned char>(shown.back()))) return true;
        return std::ranges::any_of(std::array{"P_g", "P_z"}, [&](const char* key) {
            const std::string unit = text(key);
            const std::string word = unit.substr(0, unit.find_last_not_of(' ') + 1);
            return !word.empty() && shown.ends_with(word);
        });
    };
    // The last line is left out of the first check, since no break follows it.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        EXPECT_TRUE(endsAPrize(lines[line])) << lines[line];
        // What follows a break is indented, apart from the next row.
        EXPECT_TRUE(lines[line + 1].starts_with(' ')) << lines[line + 1];
    }
    player.tap(player.card("44"));
    EXPECT_TRUE(shows("CardInfo"));
    player.tap({20, 320});
    player.tapText("L_define");

    // An empty list still opens the popup, only without rows.
    realm.answerNext("arenaInfo.php", R"({"result":25,"awardArray":[]})");
    player.tapText("P_bqjl");
    EXPECT_TRUE(shows("RulePopMenu"));
    EXPECT_FALSE(player.seesLabel("No1:"));
}

}  // namespace
}  // namespace game
