/*
 * Turns the login reply into the player's profile. Numbers go through a table of names and fields,
 * and lists through one template that replaces the old records. The loaders depend on each other:
 * the level decides whether the deck is remembered, worn equipment enters the card stats, and a
 * loan needs the cards in place. The state itself and the card arithmetic are inherited from
 * HeroData.
 */
#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

constexpr int kLastEarlyLevel = 9;

// Pairs a member of "heroinfo" with the field that takes it, so a new number needs only a row
// here. "hp" appears twice on purpose: the reply gives one value, and both current and full life
// start from it.
constexpr std::pair<std::string_view, int HeroData::*> kHeroInfoNumbers[] = {
    {"id", &HeroData::id},
    {"level", &HeroData::level},
    {"totalExp", &HeroData::totalExp},
    {"needExp", &HeroData::needExp},
    {"maxExp", &HeroData::maxExp},
    {"gems", &HeroData::gems},
    {"gold", &HeroData::gold},
    {"ticket", &HeroData::tickets},
    {"stone", &HeroData::stones},
    {"curstamina", &HeroData::stamina},
    {"additionalstamina", &HeroData::extraStamina},
    {"staminaTimes", &HeroData::staminaTimes},
    {"figthCards", &HeroData::deckLimit},
    {"freeCards", &HeroData::bagLimit},
    {"cost", &HeroData::costLimit},
    {"hp", &HeroData::life},
    {"hp", &HeroData::maxLife},
    {"taskNum", &HeroData::taskNum},
    {"task2Num", &HeroData::task2Num},
    {"task3Num", &HeroData::task3Num},
    {"vipCurExp", &HeroData::vipCurExp},
    {"viplevel", &HeroData::vipLevel},
    {"vipNeedExp", &HeroData::vipNeedExp},
    {"totalpvp", &HeroData::ladderBattles},
    {"winpvp", &HeroData::ladderWins},
    {"rank", &HeroData::rank},
    {"gender", &HeroData::gender},
    {"friend_gift", &HeroData::friendGifts},
    {"m_r", &HeroData::mapSweeps},
    {"t_r", &HeroData::towerSweeps},
};

// Drops the old records before reading the new ones, so loading twice gives no duplicates. Raw
// pointers to old records must not be kept across a refill.
template <class Record, class Reader>
void refill(std::vector<Record>& records, const Json& list, Reader read) {
    records.clear();
    for (const Json& entry : list.items()) records.push_back(read(entry));
}

// The profile holds base values, so the bonuses are added right after reading. As the cards are
// new, each gets them exactly once: base life 100 with 20 from worn equipment and 5 from training
// becomes 125.
void refillWithBonuses(const HeroData& owner, CardList& cards, const Json& list) {
    refill(cards, list, Card::fromProfileJson);
    for (Card* card : cards) owner.setBaseStats(*card, card->hp, card->atk);
}

}  // namespace

void Hero::loadLoginReply(const Json& reply) {
    // Comes first because setFightCardsFromJson reads `level`.
    setHeroDataFromJson(reply["heroinfo"]);
    firstPurchase = reply["first"].asBool();
    event = reply["event"].asBool();
    towerSweepLimit = reply["tower"].toInt();
    mapSweepLimit = reply["task"].toInt();
    giftState = reply["gift"].toInt();
    guide = reply["guid"].toInt();
    nicknameChanges = reply["nametime"].toInt();
    usedInvitation = reply["use"].toString();
    towerReset = 1;  // Not free until the award counters say so.
    setAwardCounts(reply["award"]);

    // Must precede the cards, or their stats would be built from the equipment of the previous
    // load.
    setEquipment(reply["equip"]);
    setCailiao(reply["mater"]);
    setTuzhi(reply["reel"]);
    setTrain(reply["grooms"]);

    const Json& cards = reply["allcard"];
    // Clears the old loan here because setFriendsBorrowCardJson returns early when the reply has
    // none, which would leave the last card and time standing.
    borrowed.clear();
    loanSeconds = -1;
    setFreeCardsFromJson(cards["free"]);
    setFightCardsFromJson(cards["fight"]);
    setExpCardsFromJson(cards["expcards"]);
    setAlreadyCardsFromJson(cards["consume"]);
    // Comes last, since it looks for the marked card in the freshly loaded deck and bag.
    setFriendsBorrowCardJson(cards["bor"]);
}

void Hero::setAwardCounts(const Json& award) {
    dayAwards = award["day"].toInt();
    achievementAwards = award["ach"].toInt();
    taskAwards = award["task"].toInt();
}

void Hero::setHeroDataFromJson(const Json& heroInfo) {
    // Each row writes through a pointer to member, so all fields in the table are overwritten on
    // every call.
    for (const auto& [key, field] : kHeroInfoNumbers) this->*field = heroInfo[key].toInt();
    nickname = heroInfo["nickname"].toString();
    headPicName = heroInfo["headPicName"].toString();
    invitationCode = heroInfo["invitcode"].toString();
    invitations = heroInfo["invitnum"].toString();
    log("{}------等级", level);
}

void Hero::setEquipment(const Json& list) { refill(equipment, list, Equipment::fromJson); }

void Hero::setCailiao(const Json& list) {
    refill(materials, list, [](const Json& entry) {
        // Here the instance id goes before the picture id, while DrawingData takes them the other
        // way round. Both are strings, so the compiler would not notice a swap.
        return make<Material>(entry["id"].toString(), entry["pic_id"].toString(), entry["num"].toInt());
    });
}

void Hero::setTuzhi(const Json& list) {
    refill(drawings, list,
           [](const Json& entry) { return make<DrawingData>(entry["pic_id"].toString(), entry["id"].toString()); });
}

void Hero::setTrain(const Json& list) {
    refill(trainingItems, list, [](const Json& entry) {
        return make<TowerDatea>(entry["groomid"].toString(), entry["listid"].toString(), entry["num"].toInt());
    });
}

void Hero::setFreeCardsFromJson(const Json& list) { refillWithBonuses(*this, bag, list); }

void Hero::setFightCardsFromJson(const Json& list) {
    // Keeps the raw list, without bonuses, at level 9 and below. From level 10 on `earlyDeck` is
    // left as it was.
    if (level <= kLastEarlyLevel) earlyDeck = list;
    refillWithBonuses(*this, deck, list);
}

// Needs no bonus step, because setBaseStats adds nothing to experience cards.
void Hero::setExpCardsFromJson(const Json& list) { refill(experienceCards, list, Card::fromProfileJson); }

void Hero::setAlreadyCardsFromJson(const Json& list) {
    refill(collected, list, [](const Json& entry) { return entry["list"].toString(); });
}

void Hero::setFriendsBorrowCardJson(const Json& loan) {
    if (loan.empty()) return;
    loanSeconds = loan["time"].toInt();
    const Ptr<Card> card = Card::fromJson(loan);
    setBaseStats(*card, card->hp, card->atk);
    // The friend's card waits in `borrowed` only until the next call, which exchanges it for the
    // own card marked `re`.
    borrowed = {card};
    setFriendAddFightingCard();
}

void Hero::setFriendsBorrowCardStatusNormal() {
    // setOrgFightingCard swaps the cards back but leaves the time alone, so it is reset here.
    loanSeconds = -1;
    setOrgFightingCard();
}

}  // namespace game
