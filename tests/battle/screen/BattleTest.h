// Starts battles as the other screens do, with decks of the test's own.
#pragma once

#include <initializer_list>

#include "Classes/battle/result/GameOver.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/BattleGate.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/battle/scene/GameScene.h"
#include "Classes/foundation/model/Enemy.h"
#include "realm/Api.h"
#include "tests/support/GameTest.h"

namespace game {

class BattleTest : public support::GameTest {
protected:
    enum class Odds { Win, Lose };

    static constexpr int kMission = 4;
    static constexpr double kLongBattle = 900;

    // Malformed text makes value() throw, so a typing error in a test's reply shows at once.
    static Json json(std::string_view text) { return Json::parse(text).value(); }

    static CardList deckOf(std::initializer_list<const char*> listIds, int life, int attack) {
        CardList deck;
        for (const char* listId : listIds) {
            deck.push_back(Card::withStats(listId, 3, life, attack, 0));
            // Numbered after the push, so ids run from "1" in deck order and two cards of the same
            // kind stay distinct: deckOf({"7", "7"}, ...) gives the ids "1" and "2".
            deck.back()->id = std::to_string(deck.size());
        }
        return deck;
    }

    /// Logs in and prepares three cheap cards on each side, of which one side's are far stronger.
    void prepare(Odds odds) {
        startAtHome();
        const bool win = odds == Odds::Win;
        // One stage past kMission, 5 against 4, so the stage counts as won before and may be
        // skipped.
        hero().taskNum = kMission + 1;
        hero().deck = deckOf({"1", "2", "3"}, win ? 5000 : 50, win ? 3000 : 5);
        const Json card =
            Json::object({{"list_id", "4"}, {"life", win ? "50" : "5000"}, {"attack", win ? "5" : "900"}});
        // The reply stays stored in the enemy, so a test that fights twice can fill the opponent
        // again from it.
        enemy().reply = json(R"({"name":"Grimjaw","pic":"headpic04.png","level":"30","life":"2000",
                                 "more":[{"list_id":"88"},{"list_id":"60"}]})")
                            .set("cardsArray", Json::array({card, card, card}));
        enemy().fillFromStageReply(enemy().reply);
        enemy().id = "77";
    }

    // The static settings come first, since the scene is made inside the gate's callback. The gate
    // is a local, so this waits for the new scene before returning and destroying it.
    void enter(BattleMode mode, SceneType starter) {
        hero().setpush(starter);
        GameScene::atkType = mode;
        GameScene::_missionId = kMission;
        GameScene::MapID = GameScene::_pointsType = GameScene::curLayers = 1;
        GameScene::_isNormal = true;
        GameScene::_isHelpAtion = false;
        BattleGate gate;
        // Held weakly, so that waiting here does not keep the old scene alive.
        const Weak<Scene> before = director().runningScene();
        gate.preload(*before, [] { director().replaceScene(GameScene::scene()); });
        // The opponent is prepared already, so what is left to wait for are the sheets.
        gate.dataReady();
        player.until([&] { return director().runningScene() != before; }, "the battle scene");
    }

    void enterStage() { enter(BattleMode::Stage, SceneType::ChapterMap); }

    void enterSweep(BattleMode mode, std::string_view reply) {
        GameScene::_json = json(reply);
        enter(mode, mode == BattleMode::TowerSweep ? SceneType::Tower : SceneType::ChapterMap);
    }

    /// Against a boss that cannot be beaten. The realm gives this answer to the damage report, or none if it is empty.
    void enterBoss(std::optional<realm::Reply> answer, int bossLife = 400000) {
        realm.transact([answer](realm::World& world) {
            // In place of the realm's own boss, which answers only for a fight that it has granted.
            const_cast<realm::Rules&>(world.rules).command("worldBoss", [answer](realm::Command& command) {
                // Both lambdas capture the answer by value, because the command runs when the
                // fight is reported, after this function has returned.
                if (answer) command.world.chat.push(command.player.id, "worldBoss", *answer);
            });
            world.chat.pushToAll("worldBoss", {{"type", "1"}, {"bossName", "200"}});
        });
        enemy().deck = {Card::withStats("200", 100, bossLife, 9000, 0)};
        enemy().life = bossLife;
        enter(BattleMode::WorldBoss, SceneType::Home);
    }

    // Valid only while a battle's layer is shown; the reference goes with the layer.
    static const Battle& battle() { return GameLayer::showLayer()->battle(); }

    // Returns also when the battle is over, so a caller that needs the turn must know that the
    // battle goes on. The pause afterwards lets the board settle.
    void untilOwnTurn() {
        player.until([] { return GameLayer::showLayer()->awaitsPlayer() || battle().over; }, "the player's turn");
        player.wait(1.6);
    }

    void skipBattle() {
        untilOwnTurn();
        player.tapText("L_szsj");
        player.wait(0.7);
    }

    // handIndex counts in the hand as it is now and must lie within it: after a card has left,
    // playing index 0 again takes the next one.
    void playCard(int handIndex = 0) {
        player.drag(battle().player.hand[handIndex]->atkSprite.get(), {520, 330});
        untilOwnTurn();
    }

    void goBack() { player.tapPicture("MBN-back-14.png"); }

    /// A won stage's reply: 500 gold and 30 experience more than the profile has, and whatever `extras` holds.
    static Json stageReward(std::string_view extras = "{}") {
        Json reply = json(R"({"result":"2","missID":"12","miss2ID":"6","miss3ID":"3","curSt":"40","addSt":"2"})");
        // Totals, not gains: a profile with 1000 gold gets "1500".
        reply.set("gold", std::to_string(hero().gold + 500)).set("experience", std::to_string(hero().totalExp + 30));
        const Json more = json(extras);
        // Set last, so a member in `extras` replaces one of the same name above.
        for (const auto& [name, value] : more.members()) reply.set(name, value);
        return reply;
    }

    // Gives a bare member for winStage's extras, not a whole object; doubled braces are format's
    // way to write one.
    static std::string levelUpTo(int level) {
        return format(R"("isUpgrade":{{"level":"{}","fightingBagCount":"10","freeBagCount":"200","life":"19000",
                         "cost":"150","upGold":"100","maxExp":"9000","needExp":"700"}})",
                      level);
    }

    // The reply is built before the battle, from the gold and experience the profile has at that
    // moment. Empty extras become "{}".
    void winStage(const std::string& extras = {}) {
        realm.answerNext("taskreward_.php", stageReward("{" + extras + "}").dump());
        enterStage();
        skipBattle();
    }

    static constexpr const char* kAllGoods = R"("stone":"3","gift":"9",
        "isHaveNewCards":[{"cardId":"901","list_id":"21"},{"cardId":"902","list_id":"92"},
                          {"cardId":"903","list_id":"21"},{"cardId":"904","list_id":"151"}],
        "ma":[{"maid":"71","listid":"5","num":"2","newinsert":"1"},{"maid":"71","listid":"5","num":"4","newinsert":"0"}],
        "reel":[{"reelid":"81","listid":"2"},{"reelid":"82","listid":"2"}])";
    static constexpr const char* kFloorWon = R"({"result":"2","gold":"33000","gems":"120","curSt":"9","addSt":"0",
        "towerinfo":{"finish":["1"],"max":"7","reset":"1","win":"7"},
        "groom":[{"groomid":"5","listid":"2","num":"3"},{"groomid":"6","listid":"7","num":"1"}]})";
    static constexpr const char* kLadderReply = R"({"result":"2","wingold":"300","wingems":"2","herogold":"4321",
        "more":[{"list_id":"88"}]})";
};

}  // namespace game
