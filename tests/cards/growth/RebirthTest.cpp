/*
 * Plays the rebirth screen against the test realm: the left slot takes the card to be reborn, the
 * right slot a copy of the same kind, which is spent. The tests arrange the holdings, open the
 * screen, drag cards into the slots and press; then they compare what is shown and sent with what
 * the hero holds. Lost or refused replies have to be set up before the press that they are meant
 * for.
 */
#include "Classes/cards/rebirth/CardRebornManager.h"
#include "tests/cards/growth/GrowthTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "cardReborn_.php";
constexpr int kPrice = 12000;

class Rebirth : public GrowthTest {
protected:
    void placeBoth(int kind) {
        carry(inStrip(kind), leftSlot());
        // Placing the first card refills the row with its possible twins, so this looks the kind
        // up again and takes the first copy offered.
        carry(inStrip(kind).nth(0), rightSlot());
    }
    // Copies of one kind share a face, so the tests tell them apart by level, in the order of the
    // row.
    Kinds levelsInStrip() {
        Kinds levels;
        for (const Card* card : player.find<CardRow>()->cards()) levels.push_back(card->level);
        return levels;
    }
    /// The preview's ranges: attack first, then life.
    std::pair<int, int> range(int index) {
        // std::stoi stops at the first character that is no digit and skips leading spaces: "120 ~
        // 180" gives 120 from the whole line and 180 from the part after the "~".
        const std::string line = player.labelContaining(" ~ ").nth(index).text();
        return {std::stoi(line), std::stoi(line.substr(line.find('~') + 1))};
    }
};

TEST_F(Rebirth, KeepsItsPromiseEvenWhenTheReplyIsLost) {
    hold({{19, 2}, 1}, {{19, 10}});
    wearEquipment();
    arrange([this](realm::Player& me) { me.card(toInt(ids[19])).lifeTraining = {9, 9, 9, 9}; });
    openRebirth();
    const Ptr<Card> card = hero().findCard(ids[19]);
    // Copied now, because the rebirth takes this card out of the deck before the request is
    // compared.
    const std::string twin = hero().deck[0]->id;
    placeBoth(19);
    EXPECT_TRUE(player.seesLabel("12,000"));
    const auto [attack, life] = std::pair(range(0), range(1));
    const int bonus = hero().getEquipeAddHp();
    ASSERT_GT(bonus, 0);
    // The equipment's bonus is taken off before the 8% and added back whole. With a base of 100, a
    // current life of 530 and a bonus of 30, the lower end is 100 + 40 + 30 = 170.
    EXPECT_EQ(life.first, static_cast<int>(Card("19").hp + (card->hp - bonus) * 0.08) + bonus);

    const int refreshes = realm.requestCount("day_award_num.php");
    realm.loseNextReply(kEndpoint);
    pressRebirth();
    // Without a reply the card must stay as it was; it changes only after the request is repeated.
    EXPECT_EQ(card->born, 0);
    player.tapPicture("Login-BN01.png");
    EXPECT_EQ(realm.lastBody(kEndpoint), format("DeviceID=test&shouldRebornId={}&beSwallowId={}", card->id, twin));
    EXPECT_EQ(realm.requestCount("day_award_num.php"), refreshes + 2);
    EXPECT_TRUE(card->born == 1 && card->level == 0 && card->getTotalHP() == 0);
    EXPECT_THAT(card->atk, testing::AllOf(testing::Ge(attack.first), testing::Le(attack.second)));
    EXPECT_THAT(card->hp, testing::AllOf(testing::Ge(life.first), testing::Le(life.second)));
    EXPECT_EQ(kindsOf(hero().deck), Kinds{1});
    EXPECT_TRUE(player.seesLabel("38,000") && player.seesText("Zs_my10jk"));

    pressRebirth();
    player.tap(leftSlot());
    EXPECT_FALSE(shows("CardInfo")) << "deaf while the animation plays";
    // No further tap is made: the card's information must open by itself when the animation ends.
    player.until(player.ofClass("CardInfo"), 2.2);
    EXPECT_TRUE(player.heard("Strengthen_cardUp.mp3"));
    player.tap(leftSlot());
    EXPECT_TRUE(player.seesText("Zs_qfzsk") && !player.sees(face(19)) && !player.seesLabel("12,000"));
    // Counted over the whole test: the request whose reply was lost and its repeat. The press
    // during the animation must add none.
    EXPECT_EQ(realm.requestCount(kEndpoint), 2);
    expectRealmAgrees();
}

TEST_F(Rebirth, OffersOnlyWhatQualifies) {
    hold({{19, 10}}, {{20, 9}, {9, 10}, {21, 10, true}, {103, 10}, {40, 10}, {22, 10}, {19, 0, true}, {19, 3}});
    openRebirth();
    EXPECT_EQ(strip(), (Kinds{40, 22, 19, 103}));
    filter({});
    EXPECT_THAT(strip(), testing::UnorderedElementsAre(22, 19, 103));

    // Without this the plain copy at level 3 would be offered as a twin.
    borrow(19, 19);
    carry(inStrip(19), leftSlot());
    EXPECT_EQ(strip(), Kinds{}) << "neither itself, nor a reborn copy, nor a friend's";
    EXPECT_TRUE(player.seesText("Zs_mytmk"));
    pressRebirth();
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);
    EXPECT_EQ(CardRebornManager::setCardHaveReborn("0", 1, 5, 5), nullptr);
}

TEST_F(Rebirth, CardsAreExchangedInspectedAndTakenBack) {
    hold({{19, 10}}, {{19, 1}, {19, 5}, {19, 3}});
    openRebirth();
    carry(inStrip(19), rightSlot());
    EXPECT_TRUE(player.sees(inStrip(19)) && player.count(face(19)) == 1) << "the wrong slot";
    carry(inStrip(19), leftSlot());
    player.wait(0.5);
    EXPECT_FALSE(player.seesText("Zs_qfzsk")) << "the blink must not bring its tip back";
    EXPECT_EQ(levelsInStrip(), (Kinds{5, 3, 1}));
    carry(inStrip(19).nth(0), rightSlot());
    // The row held levels 5, 3, 1. Level 5 went to the slot and left 3, 1; now level 1 takes its
    // place, and 5 returns to the end of the row, not to its sorted place.
    carry(inStrip(19).nth(1), rightSlot());
    EXPECT_EQ(levelsInStrip(), (Kinds{3, 5}));

    player.tap(rightSlot());
    EXPECT_TRUE(shows("CardInfo"));
    player.tap(rightSlot());
    const Point strip = player.the<CardRow>().centre();
    player.drag(rightSlot(), strip);
    player.drag(leftSlot(), rightSlot());
    player.wait(0.2);
    EXPECT_EQ(player.count(face(19)), 4);
    EXPECT_FALSE(shows("CardInfo"));

    player.drag(leftSlot(), strip);
    EXPECT_EQ(levelsInStrip(), Kinds{10});
    EXPECT_EQ(player.count(face(19)), 1);
    EXPECT_TRUE(player.seesText("Zs_qfzsk") && !player.sees(player.labelContaining(" ~ ")));
}

TEST_F(Rebirth, RefusalsCostNothingAndLeaveTheCardsPlaced) {
    hold({{19, 10}}, {19});
    // One gold short of the price, so the first press is refused for want of gold.
    arrange([](realm::Player& me) { me.setBalance(realm::Currency::Gold, kPrice - 1); });
    openRebirth();
    const auto before = holdings();
    placeBoth(19);
    pressRebirth();
    acknowledge("B_jbbz");
    // The gold is still short, yet another message follows, so the realm's reply decides which
    // refusal is shown.
    realm.answerNext(kEndpoint, R"({"result":-3})");
    pressRebirth();
    acknowledge("Msg_hqxxsb");
    EXPECT_EQ(holdings(), before);

    realm.answerNext(kEndpoint, R"({"result":-2})");
    pressRebirth();
    EXPECT_TRUE(player.seesText("L_starGame"));
    player.logIn();
    EXPECT_EQ(holdings(), before);
}

TEST_F(Rebirth, TheRulesCoverTheFrameBarUntilClosed) {
    openRebirth();
    player.tapText("R_zsgz");
    // The back button lies under the rules here, so the tap must change nothing.
    player.tap(row("back-14"));
    EXPECT_TRUE(player.seesText("Card_zs6"));
    player.tapText("L_define");
    EXPECT_TRUE(!shows("CardRebornRule") && shows("CardReborn"));
}

}  // namespace
}  // namespace game
