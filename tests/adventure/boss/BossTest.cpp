/*
 * Plays the world boss through the client's screens and compares them with hero(), the client's
 * copy of the player, and with the realm's records. Whether the realm is changed before or after
 * the screen opens decides what the client knows. Some tests alter hero() alone to provoke a
 * refusal by the client, others close the socket or replace the realm's answers.
 */
#include "tests/adventure/boss/BossTest.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "tests/support/SecondPlayer.h"

namespace game {
namespace {

using realm::Currency;

class Boss : public BossTest {
protected:
    /// Makes this the next roll of 0 to 99.
    static void loadRoll(int roll) {
        // Tries seeds from 0 upward. Nothing but a match ends the loop, so the roll must lie
        // within 0 to 99.
        for (std::uint64_t seed = 0;; ++seed) {
            sharedRandom().seed(seed);
            // The comparison has used up the roll, so the same seed is set again to bring it back.
            // Another draw from sharedRandom() before the tap under test would take it.
            if (GeneralMethod::myRandomNum(100) == roll) return sharedRandom().seed(seed);
        }
    }
    /// From now on the realm answers every request with this.
    void answerWith(const realm::Reply& inner) {
        // The handler outlives this call, so it holds its own copy of the reply, which it pushes
        // over the chat to whichever player asked.
        realm.transact([&](realm::World& world) {
            const_cast<realm::Rules&>(world.rules).command("worldBoss", [inner](realm::Command& command) {
                command.world.chat.push(command.player.id, "worldBoss", inner);
            });
        });
    }
    support::Query ranking() { return player.picture("boss-Lbg.png"); }
};

TEST_F(Boss, TwoClientsInspireFightAndRankAgainstTheSameBoss) {
    strengthenDeck(3000, 6000);
    const realm::Credentials annsAccount = realm.createPlayer("Ann");
    realm.withPlayer(annsAccount.playerId, [](realm::Player& her) {
        her.setLevel(kReadyLevel);
        her.guided = true;
        for (realm::Card& card : her.cards) card.life = 1500, card.attack = 6000;
    });
    startAtBoss();
    const int lifeBefore = SocktChat::share().worldBoss().bossHP;

    support::SecondPlayer ann(realm, annsAccount);
    for (const char* step :
         {"tap picture main-bossBN.png", "until picture boss-fbg.png", "tap label 20", "wait 1", "tap label 2000",
          "wait 1", "tap picture MBN-PVP-21.png", "until text L_zdzd", "wait 6", "tap text L_zdzd", "wait 60",
          "until picture MBN-back-14.png", "wait 2", "tap picture MBN-back-14.png", "until picture boss-fbg.png"}) {
        ann.run(step);
    }

    player.tap(gemButton());
    // A roll of 10 still wins the gold inspiration, while 11 loses it in
    // InspirationsCostWhatTheySay.
    loadRoll(10);
    player.tap(goldButton());
    EXPECT_TRUE(player.seesLabel("20%"));
    tapFight();
    player.until<GameLayer>();
    // Two inspirations of 10% each: 6000 + 20% = 7200.
    EXPECT_EQ(GameLayer::showLayer()->battle().player.deck.front()->atk, 7200);
    fightItOut();
    backToBoss();
    EXPECT_TRUE(player.seesLabel("20%"));
    EXPECT_FALSE(gemButton().enabled() || goldButton().enabled());
    expectBalancesAgree();

    ann.run("wait 15");
    realm.withPlayer(annsAccount.playerId, [&](realm::Player& her) {
        const realm::Boss boss(her.world);
        const std::int64_t hers = boss.damageBy(her.id), mine = boss.damageBy(hero().id);
        // Both must have done damage, or the sum below would also hold with a fight lost. The
        // boss's life has to fall by exactly both amounts, so neither result may overwrite the
        // other.
        EXPECT_GT(std::min(hers, mine), 0);
        EXPECT_EQ(boss.life(), lifeBefore - hers - mine);
        EXPECT_TRUE(player.seesLabel(format("{}/", boss.life())));
        EXPECT_NE(ranking().text().find(format("{}.|Ann|{}", boss.rankOf(her.id), hers)), std::string::npos)
            << ranking().text();
        EXPECT_TRUE(ann.sees(hero().nickname) && ann.sees(std::to_string(mine)) &&
                    ann.sees(format("{}/", boss.life())));
        // She had 100 gems, paid 20 for the inspiration and has 10 more after the fight: the 90
        // awaited below.
        EXPECT_EQ(her.gems(), 100 - 20 + 10);
        EXPECT_TRUE(ann.sees(CommaNumber::addCommaToNumber(her.gold())));
        EXPECT_NO_THROW(ann.run("until label 90"));
    });
}

TEST_F(Boss, TheDecksTotalsReadLikeTheGoldBesideThem) {
    strengthenDeck(1500, 2500);
    startAtBoss();
    const std::size_t cards = hero().deck.size();
    ASSERT_GT(cards, 0U);
    // Each card's life counts with the hero's level added: 3 cards at level 30 give 3 * 1530 =
    // 4590. Attack gets no such addition: 3 * 2500 = 7500.
    const std::int64_t life = static_cast<std::int64_t>(cards) * (1500 + hero().level);
    EXPECT_TRUE(player.seesLabel(CommaNumber::addCommaToNumber(static_cast<std::int64_t>(cards) * 2500)))
        << player.screen();
    EXPECT_TRUE(player.seesLabel(CommaNumber::addCommaToNumber(life))) << player.screen();
}

TEST_F(Boss, TheHomeButtonFollowsItsFallAndReturn) {
    woundBoss(100);
    startAtBoss();
    player.tap(gemButton());
    tapFight();
    fightItOut();
    backToBoss();
    // 20 paid and 10 gained as in a fight that the boss survives, and 50 more because it fell.
    EXPECT_EQ(hero().gems, 100 - 20 + 10 + 50);
    expectBalancesAgree();
    EXPECT_TRUE(player.seesLabel("0.00%"));
    EXPECT_FALSE(settings().getBool("gems_boss") || gemButton().enabled() || goldButton().enabled());
    tapFight();
    acknowledge("Msg_hdyjjs");
    tapCooldown();
    acknowledge("Msg_hdyjjs");
    goBack();

    player.skip(realm::Boss::kAftermath);
    // openBoss() would wait for a screen that must not come: during the absence the button answers
    // with a message at home.
    player.tapPicture("main-bossBN.png");
    player.wait(0.5);
    acknowledge("B_boss");
    EXPECT_TRUE(isAtHome());

    player.skip(realm::Boss::kAbsence);
    openBoss();
    EXPECT_TRUE(player.seesLabel("0%") && gemButton().enabled());
    EXPECT_TRUE(ranking().text().ends_with(hero().nickname + "|0")) << "an own row below the computer-run players";
    EXPECT_GE(player.count(player.labelContaining(".").in(ranking())), 6);
}

TEST_F(Boss, InspirationsCostWhatTheySay) {
    setBalance(Currency::Gold, 5999);
    setBalance(Currency::Gems, 20);
    startAtBoss();
    // The failed try costs its 2000 all the same: 5999 - 2000 = 3999, and the bonus stays at 0%.
    loadRoll(11);
    player.tap(goldButton());
    EXPECT_TRUE(player.seesText("B_gwsb") && player.seesLabel("3999") && player.seesLabel("0%"));
    player.wait(15);
    EXPECT_EQ(SocktChat::share().worldBoss().golda, 0);

    // One short of the price, and in the client's copy alone. The realm still has 3999 gold and 20
    // gems, so both figures must be put back before the balances are compared.
    hero().gold = 1999;
    player.tap(goldButton());
    EXPECT_TRUE(player.seesText("B_jbbz"));
    hero().gold = 3999;
    hero().gems = 19;
    player.tap(gemButton());
    EXPECT_TRUE(player.seesText("s_TipsGem"));
    player.tapText("L_qx");

    hero().gems = 20;
    player.tap(gemButton());
    EXPECT_TRUE(player.seesText("B_gwcg") && player.seesLabel("10%"));
    EXPECT_EQ(hero().gems, 0);
    expectBalancesAgree();
}

TEST_F(Boss, TheCooldownRunsOutOrIsPaidOff) {
    setBalance(Currency::Gems, 10);
    startAtHome();
    // Set after the login, so that 01:30 is still to come when the screen opens.
    rest(100);
    openBoss();
    player.until(player.label("01:30"));
    tapCooldown();
    acknowledge("B_Tips6");
    EXPECT_TRUE(player.seesLabel("00:00"));
    EXPECT_EQ(hero().gems, 0);
    expectBalancesAgree();
    tapCooldown();
    acknowledge("B_Tips5");
    goBack();

    // Without gems the 8 seconds can't be bought off, but once the countdown reads 00:00 the fight
    // starts without payment.
    rest(8);
    openBoss();
    tapFight();
    EXPECT_TRUE(player.seesText("s_TipsGem"));
    player.tapText("L_qx");
    player.until(player.label("00:00"));
    tapFight();
    player.until<GameLayer>();
}

TEST_F(Boss, BothWaysToTheShopLeadHome) {
    setBalance(Currency::Gems, 9);
    startAtBoss();
    player.tap(gemButton());
    acknowledge("s_TipsGem");
    EXPECT_TRUE(shows("ShopLayer"));
    player.wait(8);
    goBack();
    EXPECT_TRUE(isAtHome());

    openBoss();
    player.tapPicture("gem_BN.png");
    player.wait(8);
    EXPECT_TRUE(shows("ShopLayer") && !shows("BossBoard"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(Boss, NothingIsSpentWithoutTheSocket) {
    rest(100);
    startAtBoss();
    SocktChat::share().closeSocket();
    player.tap(gemButton());
    acknowledge("B_boss_1");
    // This roll would win, so luck can't be the reason that the bonus stays at 0%.
    loadRoll(0);
    player.tap(goldButton());
    acknowledge("B_boss_1");
    tapCooldown();
    acknowledge("B_Tips6");
    acknowledge("B_boss_1");
    EXPECT_TRUE(player.seesLabel("0%") && !player.seesLabel("00:00"));
    EXPECT_FALSE(settings().getBool("gems_boss") || settings().getBool("gold_boss"));
    expectBalancesAgree();

    tapFight();
    acknowledge("B_boss_1");
    EXPECT_TRUE(shows("LoginScene"));
}

TEST_F(Boss, ARefusedFightGivesTheScreenBack) {
    startAtBoss();
    // Set after the screen has opened, so the client still takes the player for ready. It sends
    // the request, and the refusal comes from the realm.
    rest(100);
    tapFight();
    EXPECT_FALSE(isBlocked());
    acknowledge("B_refused");
    EXPECT_TRUE(gemButton().enabled());

    woundBoss(0);
    tapFight();
    EXPECT_FALSE(isBlocked());
    acknowledge("B_Tips5");
    player.until(player.label("0.00%"), 8);
}

TEST_F(Boss, OnlyTheFightsOwnAnswerStartsIt) {
    startAtBoss();
    // Asks for information to make the realm push the reply, so that it arrives without a tap on
    // the fight button.
    const auto prompt = [this](const realm::Reply& inner) {
        answerWith(inner);
        SocktChat::share().sendWorldBoss(BossRequest::Information);
        player.wait(0.3);
    };
    const realm::Reply granted{
        {"type", "2"}, {"bossHP", 900}, {"bossName", 200}, {"bossPicName", "dare_pic.png"}, {"time_date", true}};
    prompt(granted);  // Leaves a permission behind.

    // Neither a reply of type "0" nor one of plain text may fall back on the permission left
    // behind.
    for (const realm::Reply& refusal : {realm::Reply{{"type", "0"}}, realm::Reply("nonsense")}) {
        answerWith(refusal);
        tapFight();
        EXPECT_FALSE(isBlocked());
        acknowledge("B_refused");
    }

    // Mere information does not answer the fight request: the screen stays blocked until its time
    // runs out.
    answerWith({{"type", "1"}, {"bossHP", 800}, {"bossName", 200}});
    tapFight();
    player.skip(31);
    EXPECT_FALSE(isBlocked());
    acknowledge("B_boss_1");
    tapFight();
    player.wait(3);
    EXPECT_TRUE(isBlocked() && player.sees<WorldBoss>());
    // Now a fight is being waited for, so the same reply starts it. The opponent's 900 life comes
    // from this reply, not from the 800 in the information.
    prompt(granted);
    player.until<GameLayer>();
    EXPECT_EQ(enemy().deck.front()->hp, 900);
}

TEST_F(Boss, MissingOrEmptyInformationIsHarmless) {
    startAtHome();
    SocktChat::share().closeSocket();
    const auto enter = [this] {
        director().replaceScene(WorldBoss::scene());
        player.wait(0.1);
    };
    enter();
    // Brackets the time limit: at 29 seconds the screen is still blocked, at 31 it has given up.
    player.skip(29);
    EXPECT_TRUE(isBlocked());
    player.skip(2);
    acknowledge("B_boss_1");
    EXPECT_FALSE(isBlocked());

    enter();
    answerWith({{"type", "0"}});
    SocktChat::share().linkSockt();  // The request goes out once it can.
    player.wait(1);
    EXPECT_FALSE(isBlocked() || shows("BossBoard"));
    tapFight();
    acknowledge("Msg_hdyjjs");

    // Just four fields arrive, and 5 life reads as 0.00%. The screen must still open and let the
    // player leave.
    answerWith({{"type", "1"}, {"bossHP", 5}, {"bossName", 200}, {"bossPicName", "boss-vorgath.png"}});
    enter();
    EXPECT_TRUE(player.seesLabel("0.00%"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

}  // namespace
}  // namespace game
