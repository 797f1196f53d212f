/*
 * Checks how the hero takes in a login reply and keeps decks, equipment, training, items and loans
 * consistent afterwards. The login reply is the base of nearly every test: worn equipment adds 50
 * life and 8 attack, and the expected numbers follow from that. The loan tests swap a friend's
 * card into the deck and make sure the player's own card comes back with everything it gained
 * meanwhile.
 */
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "tests/foundation/model/ModelTest.h"

namespace game {
namespace {

class HeroTest : public ModelTest {
protected:
    // One piece of equipment is worn and one is not. The unworn piece has values of 999, so adding
    // it by mistake would be obvious. The empty bor entry means that no card is on loan.
    static Json loginReply() {
        return json(R"({
            "heroinfo": {"id": "12", "level": "9", "hp": "1000", "figthCards": "4", "invitcode": "AB"},
            "first": true, "task": "5", "award": {"day": "1", "ach": "2", "task": "3"},
            "equip": [{"id": "1", "pic_id": "3", "hp": "50", "atk": "8", "status": "1", "up": "777"},
                      {"id": "2", "pic_id": "3", "hp": "999", "atk": "999", "status": "0"}],
            "mater": [{"id": "1", "pic_id": "5", "num": "2"}],
            "reel": [{"id": "6", "pic_id": "8"}],
            "grooms": [{"groomid": "1", "listid": "5", "num": "3"}],
            "allcard": {
                "fight": [{"id": "31", "list_id": "9", "life": "100", "atk": "40", "hp_2": "1", "atk_4": "2"},
                          {"id": "32", "list_id": "10", "life": "200", "atk": "60"}],
                "free": [{"id": "33", "list_id": "11", "life": "90", "atk": "30"}],
                "expcards": [{"id": "34", "list_id": "200", "life": "1", "atk": "1", "born": "-1"}],
                "consume": [{"list": "9"}], "bor": {}}})");
    }

    static void logInWithLoan() {
        Json reply = loginReply();
        // The second fighter is marked as replaced by a loan, and bor describes the card that
        // replaces it. The deck is put together first because it reads the cards from the reply
        // that the next line edits.
        Json deck = Json::array({reply["allcard"]["fight"][0], Json(reply["allcard"]["fight"][1]).set("re", "1")});
        reply.edit("allcard").set("fight", deck).set("bor", json(R"({"list_id": "137", "hp": "500", "time": "60"})"));
        hero().loadLoginReply(reply);
    }
};

TEST_F(HeroTest, LoginAddsWornEquipmentAndTrainingToFightersOnly) {
    hero().loadLoginReply(loginReply());
    // Loading the same reply again must replace the state. If it added to it, equipment and
    // training would count twice.
    hero().loadLoginReply(loginReply());

    EXPECT_TRUE(hero().isLoggedIn());
    EXPECT_EQ(std::tuple(hero().deckLimit, hero().mapSweepLimit, hero().taskAwards), std::tuple(4, 5, 3));
    const Card& card = *hero().findCard("31");
    // Life is 100 + 50 from the worn piece + 4 from training, and attack is 40 + 8 + 8. The base
    // values below are those before both additions.
    EXPECT_EQ(std::tuple(card.hp, card.orgLife, card.atk, card.orgAttack), std::tuple(154, 154, 56, 56));
    EXPECT_EQ(std::tuple(hero().baseLife(card), hero().baseAttack(card)), std::tuple(100, 40));
    // An experience card gains nothing from equipment and keeps its 1 life.
    EXPECT_EQ(hero().findCard("34")->hp, 1);
    // The hero's own 1000 life is added to 154 and 250 from the two fighters, which gives 1404.
    // Attack is 56 + 68 = 124.
    EXPECT_EQ(hero().getTotalHP(), "1404");
    EXPECT_EQ(hero().getTotalATK(), "124");
    EXPECT_EQ(hero().earlyDeck.size(), 2);

    const Equipment& piece = *hero().findEquipment("1");
    // The reply's upgrade price of 777 takes precedence over the 100 in the table, while the
    // required level comes from the table.
    EXPECT_EQ(std::tuple(piece.savedWorn, piece.upGold, piece.need_level), std::tuple(true, 777, 4));
    const DrawingData& drawing = *hero().drawings.at(0);
    EXPECT_EQ(drawing.getreelpicName(), downloadPath("Reel-2.png"));
    EXPECT_EQ(drawing.materials[0].num, 4);
    EXPECT_TRUE(drawing.materials[1].isEmpty());
}

TEST_F(HeroTest, KeepsNoEarlyDeckFromLevelTen) {
    Json reply = loginReply();
    reply.edit("heroinfo").set("level", "10");
    hero().loadLoginReply(reply);
    EXPECT_TRUE(hero().earlyDeck.isNull());
}

TEST_F(HeroTest, WinningsJoinWhatIsHeld) {
    hero().loadLoginReply(loginReply());
    // Card 7 has 70 life in the catalogue and gains the worn 50 on joining. The experience card
    // won next stays at 1 and does not appear in the bag.
    EXPECT_EQ(hero().collectCard("40", "7", true)->orgLife, 120);
    EXPECT_EQ(hero().winCard("41", "200", true)->hp, 1);
    hero().markCollected("9");
    EXPECT_THAT(listIds(hero().bag), ElementsAre("11", "7"));
    EXPECT_THAT(hero().collected, ElementsAre("9", "7"));
    EXPECT_EQ(hero().removeCard("41")->list_id, "200");
    EXPECT_EQ(hero().removeCard("41"), nullptr);

    hero().winMaterial("1", "5", 3);
    // A material with a new id becomes an entry of its own, so the first one stays at 2 + 3 = 5.
    // Training items are merged by list number instead, whatever their id, giving 3 + 4 = 7.
    hero().winMaterial("2", "5", 1);
    hero().winGroom("other", "5", 4);
    EXPECT_EQ(hero().materials.size(), 2u);
    EXPECT_EQ(hero().findMaterial("5")->num, 5);
    EXPECT_EQ(hero().findTrainingItem(5)->count, 7);
}

TEST_F(HeroTest, ABorrowedCardTakesThePlaceAndIdOfTheOwnCard) {
    logInWithLoan();
    EXPECT_THAT(listIds(hero().deck), ElementsAre("9", "137"));
    // The borrowed card answers to the id of the card it replaces, and its 500 life gains the worn
    // 50. The own card 10 waits in the borrowed list.
    EXPECT_EQ(hero().findCard("32")->orgLife, 550);
    EXPECT_THAT(listIds(hero().borrowed), ElementsAre("10"));
    EXPECT_EQ(hero().loanSeconds, 60);
    EXPECT_THAT(listIds(CardGeneralMethod::getCardsCopyFromFightCards(false)), ElementsAre("9"));
}

TEST_F(HeroTest, AnEndedLoanLeavesNoTrace) {
    logInWithLoan();
    // Worn equipment that grows during the loan strengthens the card set aside too, or it would come back weaker.
    const int life = hero().borrowed.front()->hp;
    hero().addToCardStats(10, 0);
    hero().setFriendsBorrowCardStatusNormal();
    // Ending a loan that has already ended must change nothing.
    hero().setFriendsBorrowCardStatusNormal();
    EXPECT_THAT(listIds(hero().deck), ElementsAre("9", "10"));
    // The card set aside had 200 + 50 life and grew by 10 during the loan, so it returns with 260.
    EXPECT_EQ(hero().deck[1]->hp, life + 10);
    EXPECT_FALSE(hero().deck[1]->re);
    EXPECT_EQ(hero().deck[1]->orgLife, 260);
    EXPECT_TRUE(hero().borrowed.empty());
}

TEST_F(HeroTest, ANewLoanNeverLosesAnOwnCard) {
    logInWithLoan();
    // The place is already on loan, so the own card 10 has to stay set aside and not be lost
    // together with the borrowed 137.
    hero().borrowCard(make<Card>("7"), *hero().deck[1]);
    EXPECT_THAT(listIds(hero().deck), ElementsAre("9", "7"));
    // A loan in the other place ends the first one, which brings 10 back before 9 is set aside.
    hero().borrowCard(make<Card>("11"), *hero().deck[0]);
    EXPECT_THAT(listIds(hero().deck), ElementsAre("11", "10"));
    hero().setOrgFightingCard();
    EXPECT_THAT(listIds(hero().deck), ElementsAre("9", "10"));
}

TEST_F(HeroTest, ABorrowedCardGainsTheWornEquipmentOnly) {
    logInWithLoan();
    const Ptr<Card> friendCard = Card::withStats("7", 20, 300, 70, 0);
    // The friend's training must not count: the results are 300 + 50 and 70 + 8, from the hero's
    // equipment alone.
    friendCard->attackTraining[0] = 2;
    friendCard->lifeTraining[1] = 1;
    hero().borrowCard(friendCard, *hero().deck[0]);
    const Card& borrowed = *hero().deck[0];
    EXPECT_EQ(borrowed.list_id, "7");
    EXPECT_EQ(std::tuple(borrowed.hp, borrowed.atk, borrowed.orgLife, borrowed.orgAttack),
              std::tuple(350, 78, 350, 78));
}

TEST_F(HeroTest, TheBackStackHoldsEachScreenOnce) {
    // ChapterMap is entered twice but comes back once, after Tower. An empty stack answers Home
    // however often it is asked.
    for (const SceneType screen : {SceneType::ChapterMap, SceneType::Tower, SceneType::ChapterMap}) {
        hero().setpush(screen);
    }
    EXPECT_EQ(hero().getpop(false), SceneType::Tower);
    EXPECT_EQ(hero().getpop(true), SceneType::ChapterMap);
    EXPECT_EQ(hero().getpop(true), SceneType::Home);
    EXPECT_EQ(hero().getpop(true), SceneType::Home);
    hero().setPushCeal();
    hero().setpush(SceneType::Home);
    EXPECT_THAT(hero().screenStack, ElementsAre(SceneType::Home));
}

}  // namespace
}  // namespace game
