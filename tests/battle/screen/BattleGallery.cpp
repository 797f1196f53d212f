/*
 * Drives battles to chosen moments and takes named screenshots of them, without judging the
 * pictures itself. A test prepares both sides, adjusts decks, progress or tutorial marks where
 * needed, enters a battle and plays or skips until the moment to show. The order matters:
 * prepare() overwrites the profile and the opponent, so changes follow it, and a server reply must
 * be queued before the battle's end asks for it. Many result screens are taken after a pause that
 * lets them come to rest.
 */
#include <string>
#include <utility>

#include "Classes/foundation/net/ServerList.h"
#include "tests/battle/screen/BattleTest.h"

namespace game {
namespace {

class BattleGallery : public BattleTest {
protected:
    void shotAtRest(std::string_view name) {
        player.wait(1.2);
        player.shot(name);
    }
};

TEST_F(BattleGallery, Board) {
    prepare(Odds::Win);
    hero().deck = deckOf({"1", "21", "35", "48", "60", "72", "88", "92", "104", "120", "2", "3"}, 2400, 310);
    enemy().deck = deckOf({"5", "26", "37", "55", "66", "89", "95", "101", "110", "137", "4", "7"}, 1150, 280);
    for (const CardList* deck : {&hero().deck, &enemy().deck}) {
        for (Card* card : *deck) card->cost = 3;
    }
    GameScene::_sceneProfile = 1;
    enterStage();
    untilOwnTurn();
    player.shot("battle-opening");
    playCard();
    playCard(2);
    player.tapText("L_speed");
    player.wait(0.2);
    player.shot("battle-speed-tip");
    // With the two cards played above, these fill the field's five places.
    for (int card = 0; card < 3; ++card) playCard();
    player.tapText("L_kszd");
    untilOwnTurn();
    player.shot("battle-full-board");
    player.tapText("L_zdzd");
    player.until([] { return battle().opponent.graveyard.size() > 1 && !battle().player.graveyard.empty(); },
                 "losses on both sides", kLongBattle);
    shotAtRest("battle-losses");
}

TEST_F(BattleGallery, Guide) {
    prepare(Odds::Win);
    // Level one, the first stage and an unfinished tutorial bring up the guide; prepare() has set
    // a later stage, so this comes after it.
    hero().level = hero().taskNum = 1;
    tutorial::mark(tutorial::kFirstBattle, false);
    enterStage();
    // Some languages take longer to type than others, so the screen waits for the guide's last word.
    const support::Query bubble = player.picture("NF-Gtextbg.png");
    player.until([&] { return player.sees(bubble) && !bubble.text().empty(); }, "the guide's first word");
    // Ends when two looks 0.2 seconds apart find the same words, or when the bubble is gone.
    // `typed` starts empty, so the first look at a bubble with words leads to at least one wait.
    for (std::string typed; player.sees(bubble) && std::exchange(typed, bubble.text()) != typed;) player.wait(0.2);
    player.shot("battle-guide-opening");
    player.wait(6);
    player.shot("battle-guide-drag");
    playCard();
    player.shot("battle-guide-end-turn");
}

TEST_F(BattleGallery, StageWon) {
    prepare(Odds::Win);
    ServerList::share().code = true;
    // Both parts are bare members without braces; winStage wraps them into one object.
    winStage(levelUpTo(33) + "," + kAllGoods);
    player.shot("battle-level-up");
    player.tapText("L_back");
    shotAtRest("battle-goods");
}

TEST_F(BattleGallery, NoGoods) {
    prepare(Odds::Win);
    winStage();
    shotAtRest("battle-no-goods");

    realm.answerNext("pvpfinish_.php", kLadderReply);
    // The stage battle was fought with the old cards, so the opponent is built afresh from the
    // stored reply.
    enemy().fillFromStageReply(enemy().reply);
    enter(BattleMode::Ladder, SceneType::Ladder);
    skipBattle();
    shotAtRest("battle-ladder-won");
}

TEST_F(BattleGallery, Details) {
    prepare(Odds::Win);
    enterStage();
    untilOwnTurn();
    player.tap(battle().player.hand[0]->atkSprite.get());
    player.shot("battle-card-details");
    player.tap({560, 20});
    player.tap(enemy().portrait.get());
    player.shot("battle-hero-details");
}

TEST_F(BattleGallery, TowerCondition) {
    prepare(Odds::Win);
    for (const auto& [reply, name] :
         {std::pair(R"({"result":"2"})", "battle-tower-unmet"), std::pair(R"({"result":"5"})", "battle-tower-lost")}) {
        hero().towerTopFloor = 1;
        // Refilled before the condition is set and the extra cards are cleared, so the refill
        // cannot undo them.
        enemy().fillFromStageReply(enemy().reply);
        enemy().condition = 24;
        enemy().extraCards.clear();
        realm.answerNext("towerAward.php", reply);
        enter(BattleMode::Tower, SceneType::Tower);
        skipBattle();
        shotAtRest(name);
    }
}

TEST_F(BattleGallery, StageLost) {
    prepare(Odds::Lose);
    enterStage();
    skipBattle();
    player.shot("battle-defeat");
}

TEST_F(BattleGallery, Tower) {
    prepare(Odds::Win);
    hero().towerTopFloor = 1;
    realm.answerNext("towerAward.php", kFloorWon);
    enter(BattleMode::Tower, SceneType::Tower);
    untilOwnTurn();
    player.shot("battle-tower");
    // Without a reply the victory banner stays up long enough for its shot; releasing the reply
    // lets the result follow.
    player.holdReplies();
    skipBattle();
    player.shot("battle-victory");
    player.releaseReplies();
    shotAtRest("battle-tower-won");
}

TEST_F(BattleGallery, Ladder) {
    prepare(Odds::Lose);
    realm.answerNext("pvpfinish_.php", kLadderReply);
    enter(BattleMode::Ladder, SceneType::Ladder);
    untilOwnTurn();
    player.shot("battle-ladder");
    skipBattle();
    shotAtRest("battle-ladder-lost");
}

TEST_F(BattleGallery, Boss) {
    prepare(Odds::Lose);
    enterBoss(realm::Reply{{"type", "3"}, {"nowawardsGold", "2500"}, {"now_awardsGem", "12"}});
    untilOwnTurn();
    playCard();
    player.shot("battle-boss");
    skipBattle();
    shotAtRest("battle-boss-result");
}

TEST_F(BattleGallery, Sweep) {
    prepare(Odds::Win);
    // The reply states the gold after the sweep, not the gain, hence the sum.
    enterSweep(BattleMode::TowerSweep, format(R"({{"gold":"{}"}})", hero().gold + 1200));
    shotAtRest("battle-sweep");
}

}  // namespace
}  // namespace game
