// What the tests of the ladder and the arena share: the way there, and battles whose outcome is certain.
#pragma once

#include <algorithm>

#include "Classes/arena/hall/PvPScene.h"
#include "Classes/arena/result/ArenaGameOver.h"
#include "Classes/arena/season/ArenaLayer.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "realm/Api.h"
#include "tests/hub/HubTest.h"

namespace game {

// Holds only steps and arrangements. The navigation helpers build on one another, from openMenu()
// up to startAtArena(), and arrangements belong before the screen that shows them is opened.
class PvpTest : public HubTest {
protected:
    enum class Odds { Win, Lose };

    void openMenu() {
        tapRow("pub-04");
        player.untilText("P_tianti");
    }

    void openLadder() {
        openMenu();
        player.tapText("P_tianti");
        player.wait(0.4);
    }

    void openArena() {
        openMenu();
        player.tapText("P_jdc");
        player.wait(0.4);
    }

    void startAtLadder() {
        startAtHome();
        openLadder();
    }

    void startAtArena() {
        startAtHome();
        openArena();
    }

    // Sets a lasting counter, while setToday() sets one that is kept for the day.
    void setCounter(const std::string& name, std::int64_t value) {
        arrange([&](realm::Player& me) { me.counter(name) = value; });
    }

    void setToday(const std::string& name, std::int64_t value) {
        arrange([&](realm::Player& me) { me.daily(name) = value; });
    }

    void setBalance(realm::Currency currency, int amount) {
        arrange([&](realm::Player& me) { me.setBalance(currency, amount); });
    }

    /// Decides the next battle, on the client alone.
    static void rig(Odds odds) {
        // The same number serves for both of a card's stats. It changes the hero's cards in
        // memory, so it has to be called after login and before the battle starts.
        const int strength = odds == Odds::Win ? 500000 : 1;
        for (const Ptr<Card>& card : hero().deck) card->setStats(strength, strength);
    }

    void untilOwnTurn() {
        // The battle scene has to be there first, because the condition that follows asks its
        // layer.
        player.until(player.ofClass("GameScene"));
        player.until([] { return GameLayer::showLayer()->awaitsPlayer(); }, "the player's turn");
        player.wait(1.6);
    }

    void skipBattle() {
        untilOwnTurn();
        player.tapText("L_szsj");
        player.wait(1);
    }

    /// The start button, in a run that is paid for.
    void fightOn(Odds odds) {
        // The deck is rigged before the row is tapped, since that tap leads straight into the
        // search and the battle.
        rig(odds);
        tapRow("PVP-23");
        untilArenaResult();
    }

    void untilArenaResult() {
        skipBattle();
        player.until<ArenaGameOver>();
        player.wait(1.1);
    }

    void leaveResult() {
        player.tap(player.text("L_define").in(player.the<ArenaGameOver>()));
        player.wait(0.4);
    }

    /// Puts the player into a run with so many wins; before the arena is opened.
    void beInRun(int wins) {
        arrange([wins](realm::Player& me) {
            // Seasons are numbered by whole weeks of the realm's clock, so the run counts as
            // belonging to the current one. The free entry is marked as used along with it.
            me.counter("arena.season") = me.world.now() / (7 * realm::kDay);
            me.counter("arena.running") = me.daily("arena.freeEntries") = 1;
            me.counter("arena.wins") = wins;
        });
    }

    /// An answer to the next arena fight's report.
    void answerFight(std::string reply) { realm.answerNext("arenaOver_.php", std::move(reply)); }
    // An opened chest no longer shows this picture, so the count is that of the chests still
    // closed.
    support::Query chests() { return player.picture("Spvp-box.png"); }
    // Index 0 is the horn, 1 the king horn and 2 the medicine. The whole screen is searched, so
    // the order holds for the arena without a popup.
    support::Query useButton(int index) { return player.picture("levelup-BN.png").nth(index); }

    void openChest() {
        player.tap(chests().nth(0));
        player.wait(0.5);
        // A card as a prize opens its own view, which has to be closed before the next chest can
        // be tapped.
        if (shows("CardInfo")) player.tap({20, 320});
        player.wait(0.1);
    }

    // Shows that what the client worked out during play agrees with what the realm stored, by
    // comparing the hero before and after a new login.
    void expectProfileOfFreshLogin() {
        const auto belongings = [] {
            std::vector<std::string> all{format("{} gold, {} gems, rank {}, {} of {} won", hero().gold, hero().gems,
                                                hero().rank, hero().ladderWins, hero().ladderBattles)};
            for (const auto& card : hero().bag) all.push_back(format("card {} {}", card->id, card->name()));
            for (const auto& kind : hero().collected) all.push_back("album " + kind);
            for (const auto& item : hero().materials)
                all.push_back(format("material {} {} {}", item->id, item->pic_id, item->num));
            for (const auto& item : hero().drawings) all.push_back(format("drawing {} {}", item->id, item->pic_id));
            for (const auto& item : hero().trainingItems)
                all.push_back(format("liquid {} {}", item->groomid, item->count));
            // Sorted because the order of the belongings is not part of the comparison.
            std::ranges::sort(all);
            return all;
        };
        // Has to be taken before the restart, which replaces the hero's data with the realm's.
        const auto kept = belongings();
        player.restart();
        player.logIn();
        EXPECT_EQ(kept, belongings());
    }
};

}  // namespace game
