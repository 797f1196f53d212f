/*
 * Checks cards, the tables behind them and the opponents and friends that bring cards along, all
 * against the small configuration of ModelTest. Expected numbers come from that configuration, so
 * a change there shows up here. Several tests copy a card and then change one side, since a battle
 * works on copies that must not reach back into the player's own cards.
 */
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/FriendsData.h"
#include "tests/foundation/model/ModelTest.h"

namespace game {
namespace {

using CardTest = ModelTest;

TEST_F(CardTest, TakesItsKindFromTheCatalogue) {
    Card card("9");
    EXPECT_EQ(std::tuple(card.race, card.star, card.type, card.orgLife, card.orgAttack),
              std::tuple(Race::Protoss, 2, 3, 100, 50));
    // The third slot has skill 0 but keeps its unlock level of 10, so a slot is stored even when
    // it holds no skill.
    EXPECT_THAT(card.skills, ElementsAre(SkillSlot{19}, SkillSlot{35, 5}, SkillSlot{0, 10}));
    EXPECT_FALSE(card.isSkillUnlocked(1));
    EXPECT_EQ(card.getCost(true), 4);

    // Being reborn once unlocks the slot that asks for level 10. It also adds 2 to the cost for a
    // two-star card, giving 4 + 2 = 6, and passing false leaves that addition out.
    card.born = 1;
    EXPECT_TRUE(card.isSkillUnlocked(2));
    EXPECT_EQ(card.getCost(true), 6);
    EXPECT_EQ(card.getCost(false), 4);

    EXPECT_EQ(Card("200").born, kBornExperienceCard);
    EXPECT_EQ(Card("200").getCost(true), 3);
    EXPECT_EQ(Card("unknown"), Card());
}

// A battle copy takes over markers and statuses but neither the re flag nor the training, so its
// training life is 0 where the source has 8. The two still compare equal, which means that
// equality does not look at those parts and they need checks of their own.
TEST_F(CardTest, ABattleCopyIsIndependentAndKeepsItsOwnMarks) {
    Card source("9");
    source.re = true;
    source.setTrainingLevel(4, 1);
    source.set(Marker::Evaded);
    source.add(StatusList::Control, {Status::Shock, 1, true, 1});

    Card copy("10");
    copy.add(StatusList::Protection, {Status::Sneak});
    copy.copyCard(source);
    // Changing the copy's status to 9 rounds must leave the source's at 1, which fails if both
    // share one list.
    copy.find(StatusList::Control, Status::Shock)->rounds = 9;

    EXPECT_EQ(copy, source);
    EXPECT_TRUE(copy.has(Marker::Evaded));
    EXPECT_FALSE(copy.has(StatusList::Protection));
    EXPECT_FALSE(copy.re);
    EXPECT_EQ(copy.getTotalHP(), 0);
    EXPECT_EQ(source.getTotalHP(), 8);
    EXPECT_EQ(source.statuses(StatusList::Control)[0].rounds, 1);

    // The copy dropped the statuses it had of its own, not only hid them.
    copy.add(StatusList::Protection, {Status::Shelter});
    EXPECT_EQ(copy.statuses(StatusList::Protection), Statuses{{Status::Shelter}});
}

TEST_F(CardTest, ABattleCopyMadeInOneStepIsANewCardCopiedInto) {
    Card source("9");
    source.bor = source.re = source.ready = source.inGraveyard = true;
    source.shieldCharges = 2;
    source.extraLife = 5;
    source.setTrainingLevel(4, 1);
    source.set(Marker::Evaded);
    source.add(StatusList::Control, {Status::Shock, 1, true, 1});

    Card copied;
    copied.copyCard(source);
    const Card made(source, Card::BattleCopy{});
    // Equality ignores part of a card, so the fields that a copy might treat differently are
    // compared one by one.
    const auto state = [](const Card& card) {
        return std::tuple(card.bor, card.re, card.inGraveyard, card.shieldCharges, card.extraLife, card.getTotalHP(),
                          card.has(Marker::Evaded), card.statuses(StatusList::Control), card.orgLife, card.orgAttack);
    };
    EXPECT_EQ(made, copied);
    EXPECT_EQ(state(made), state(copied));
}

/// Every list of the card, whether it was ever changed or not.
std::array<Statuses, kStatusListCount> allLists(const Card& card) {
    std::array<Statuses, kStatusListCount> lists;
    // The lists are read by number, which also covers those that a card has never stored anything
    // in.
    for (int list = 0; list < kStatusListCount; ++list) lists[list] = card.statuses(static_cast<StatusList>(list));
    return lists;
}

// Pairs each of the four holdings with each other and with itself, 16 cases in all. An assigned
// card must lose what it held before, and a constructed one must start with the source's lists.
TEST_F(CardTest, CopiesCarryEveryListWhicheverListsEitherCardHeld) {
    using Counts = std::vector<std::pair<StatusList, int>>;
    // None, one status, more than a list holds in place, and two lists apart.
    const std::vector<Counts> holdings = {{},
                                          {{StatusList::Control, 1}},
                                          {{StatusList::Control, 3}},
                                          {{StatusList::Protection, 1}, {StatusList::LethalWound, 2}}};
    const auto holding = [](const Counts& counts) {
        Card card;
        for (const auto& [list, count] : counts) {
            // The running number makes the statuses of one list differ, so a list with repeated or
            // swapped entries can be told from the right one.
            for (int status = 0; status < count; ++status) card.add(list, {Status::Shock, 0.5f, false, status, 7});
        }
        return card;
    };
    for (const Counts& from : holdings) {
        for (const Counts& onto : holdings) {
            const Card source = holding(from);
            Card assigned = holding(onto);
            assigned.copyStatus(source);
            Card made(source);
            EXPECT_EQ(allLists(assigned), allLists(source)) << from.size() << " lists onto " << onto.size();
            EXPECT_EQ(allLists(made), allLists(source)) << from.size() << " lists";

            // Both copies then gain a status in one list and clear another. The source must still
            // match this snapshot, whether its lists were empty, small or large.
            const auto before = allLists(source);
            for (Card* copy : {&assigned, &made}) {
                copy->add(StatusList::Control, {Status::Cold});
                copy->clearStatuses(StatusList::LethalWound);
            }
            EXPECT_EQ(allLists(source), before);
        }
    }
}

TEST_F(CardTest, TablesAnswerZeroOutsideTheirRange) {
    const CardProfile& catalogue = CardProfile::share();
    EXPECT_EQ(catalogue.getUpgradeExp(2, 1, 0, true), 25);
    EXPECT_EQ(catalogue.getUpgradeExp(2, 0, -1, false), 500);
    // The cases leave the table by a level too high, a negative level, a star without a row and a
    // rebirth count without a row.
    for (const auto& [star, level, born] : {std::tuple(2, 11, 0), {2, -1, 0}, {0, 0, 0}, {2, 0, 2}}) {
        EXPECT_EQ(catalogue.getUpgradeExp(star, level, born, true), 0);
    }
    EXPECT_EQ(catalogue.getUpgradeGold(2, 0), 1.5f);
    EXPECT_EQ(catalogue.getCardMaxLevel(2, -1), 0);
    EXPECT_EQ(catalogue.getCardAddCost(6, 1), 0);
    // One level of item 5 is worth 12, so three levels give 36.
    EXPECT_EQ(GroomsPro::share().getProByTypeAndLevel(5, 1, 3), 36);
    EXPECT_EQ(GroomsPro::share().getMaxGroomByType(5), 40);
}

TEST_F(CardTest, TheAlbumRunsByRaceStarAndNumber) {
    // Race comes first, so 7 with race 3 is last. Within race 1, the one-star 11 precedes the
    // two-star cards, and 9 precedes 10 because numbers are compared, not text. Cards 137, which
    // has no show entry, and 200, which has race 0, are left out.
    EXPECT_THAT(CardProfile::share().albumOrder(), ElementsAre("11", "9", "10", "7"));
}

TEST_F(CardTest, UndeliveredPicturesFallBackToTheFirstCard) {
    CardProfile& catalogue = CardProfile::share();
    EXPECT_FALSE(catalogue.setCardDonwloadFinish());
    // The delivered list decides which pictures count as present. Numbers are padded to three
    // digits, and 9 is not listed, so it gets the picture of card 1.
    deliver("FileName.plist", R"({"CardID": ["7", "137"]})");
    EXPECT_TRUE(catalogue.setCardDonwloadFinish());
    EXPECT_EQ(catalogue.getCardFrontPic("7", false), downloadPath("cards-007.png"));
    EXPECT_EQ(catalogue.getCardFrontPic("137", true), downloadPath("cards-137-m.png"));
    EXPECT_EQ(catalogue.getCardSimplePic("9"), downloadPath("cards-001_s.png"));
}

TEST_F(CardTest, OnlyPlainNamesReachTheDownloadFolder) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of each literal, so the last name includes its zero byte and
    // the letter after it. Passed as a plain C string it would end after the two dots and repeat
    // an earlier case.
    for (const std::string_view name : {""sv, "."sv, ".."sv, "../user.cookie"sv, "/etc/x"sv, "a\\b"sv, "..\0x"sv}) {
        EXPECT_FALSE(isPlainFileName(name)) << name;
        EXPECT_FALSE(files::exists(downloadPath(name))) << name;
        EXPECT_THAT(downloadPath(name), testing::Not(testing::HasSubstr("..")));
    }
    // Two dots inside a longer name are allowed; only a name consisting of them is refused.
    EXPECT_EQ(downloadPath("a..b.png"), files::writablePath() + "CardResource/a..b.png");
}

TEST_F(CardTest, TiesAreBrokenByDescendingNameInBothDirections) {
    using namespace CardGeneralMethod;
    CardList cards = {Card::withStats("10", 0, 1, 5, 0), Card::withStats("137", 0, 1, 9, 0),
                      Card::withStats("9", 0, 1, 5, 1)};
    cardsOrderbyType(cards, CardSortKey::Attack, false);
    // Names are compared as text, so 9 ranks above 10 and comes first in both directions, while
    // 137 with attack 9 moves from front to back.
    EXPECT_THAT(listIds(cards), ElementsAre("137", "9", "10"));
    cardsOrderbyType(cards, CardSortKey::Attack, true);
    EXPECT_THAT(listIds(cards), ElementsAre("9", "10", "137"));
    cardsOrderbyType(cards, CardSortKey::Cost, true);  // The reborn 9 costs 6, like 137.
    EXPECT_THAT(listIds(cards), ElementsAre("10", "9", "137"));
    EXPECT_THAT(listIds(screeningCardsByStar(cards, {2, 5})), ElementsAre("10", "9"));
}

// A stage sends life and attack under cardsArray, a player sends hp and atk under card. Numbers in
// the reply replace the catalogue's, so card 9 has 111 life here, not 100. The second reply also
// replaces the deck instead of adding to it.
TEST_F(CardTest, OpponentsComeInTwoWireForms) {
    enemy().fillFromStageReply(json(R"({"name": "Ogre", "life": "900", "more": [{"list_id": "7"}],
        "cardsArray": [{"list_id": "9", "level": "3", "life": "111", "attack": "22", "born": "1"}]})"));
    EXPECT_EQ(enemy().maxLife, 900);
    EXPECT_THAT(enemy().extraCards, ElementsAre("7"));
    const Ptr<Card> card = enemy().deck.at(0);
    EXPECT_EQ(std::tuple(card->level, card->orgLife, card->orgAttack, card->born), std::tuple(3, 111, 22, 1));

    enemy().fillFromPlayerReply(json(R"({"hp": "700", "card": [{"list_id": "10", "hp": "5", "atk": "6"}]})"));
    EXPECT_EQ(enemy().life, 700);
    ASSERT_THAT(listIds(enemy().deck), ElementsAre("10"));
    EXPECT_EQ(enemy().deck[0]->orgAttack, 6);
}

TEST_F(CardTest, AFriendLendsACardOnlyWhenTheEntryHasOne) {
    EXPECT_EQ(FriendsData::fromJson(json(R"({"card": {}})"))->lentCard, nullptr);
    const Ptr<Card> lent =
        FriendsData::fromJson(json(R"({"card": {"id": "4", "list_id": "9", "hp": "150"}})"))->lentCard;
    // The 150 from the reply becomes the current life, while the original life stays at the
    // catalogue's 100.
    EXPECT_EQ(std::tuple(lent->id, lent->hp, lent->orgLife), std::tuple("4", 150, 100));
}

}  // namespace
}  // namespace game
