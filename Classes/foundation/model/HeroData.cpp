/*
 * Keeps the player's holdings consistent between replies: balances, cards, items, loans and the
 * way back through the screens. Small templates search and sum the lists, and most of the methods
 * rest on them. Card stats are stored with their bonuses included, so whoever changes worn
 * equipment must also adjust the cards. During a loan the friend's card sits in the deck or bag
 * under the own card's id, while the own card waits in `borrowed`.
 */
#include "Classes/foundation/model/HeroData.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace game {
namespace {

/// The list's entry for the first record that fits, or null.
template <class List, class Predicate>
auto* findEntry(List& records, Predicate fits) {
    // The result points at the list's own slot, so a caller can replace the card held there. It is
    // invalid once the list grows or shrinks.
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return fits(*record); });
    return found == records.end() ? nullptr : &*found;
}

template <class Record, class Predicate>
Record* findRecord(const std::vector<Ptr<Record>>& records, Predicate fits) {
    const Ptr<Record>* entry = findEntry(records, fits);
    return entry ? entry->get() : nullptr;
}

// The deck is searched before the bag, so a match in the deck wins. Experience cards are left out.
template <class Predicate>
Ptr<Card>* findInDeckOrBag(HeroData& hero, Predicate fits) {
    Ptr<Card>* entry = findEntry(hero.deck, fits);
    return entry ? entry : findEntry(hero.bag, fits);
}

// Captures only a view, so the id's text must outlive the predicate.
auto hasId(std::string_view instanceId) {
    return [instanceId](const auto& record) { return record.id == instanceId; };
}

template <class List, class Value>
int sumOver(const List& records, Value value) {
    int sum = 0;
    // std::invoke accepts a lambda as well as a pointer to a member such as `&Card::orgLife`.
    for (const auto& record : records) sum += std::invoke(value, *record);
    return sum;
}

void addSaturating(int& balance, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and then cut to the int range:
    // 2147483600 plus 100 gives 2147483647 instead of wrapping to a negative balance.
    balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, Limits::min(), Limits::max()));
}

}  // namespace

HeroData::~HeroData() { log("~HeroData()"); }

void HeroData::setLife(int value) {
    life = value;
    log("{}------KKK", life);
}

void HeroData::winGold(int amount) { addSaturating(gold, amount); }

void HeroData::winGems(int amount) { addSaturating(gems, amount); }

Card* HeroData::winCard(std::string_view instanceId, std::string_view listId, bool addEquipmentBonus) {
    const Ptr<Card> card = make<Card>(listId, addEquipmentBonus);
    card->id = instanceId;
    (card->isExperienceCard() ? experienceCards : bag).push_back(card);
    // The raw pointer stays valid after `card` goes out of scope because the list holds a
    // reference too.
    return card;
}

Card* HeroData::collectCard(std::string_view instanceId, std::string_view listId, bool addEquipmentBonus) {
    markCollected(listId);
    return winCard(instanceId, listId, addEquipmentBonus);
}

void HeroData::markCollected(std::string_view listId) {
    if (!hasCollected(listId)) collected.emplace_back(listId);
}

bool HeroData::hasCollected(std::string_view listId) const {
    return std::ranges::find(collected, listId) != collected.end();
}

void HeroData::winMaterial(std::string_view instanceId, std::string_view picId, int count) {
    // Both ids must match. The same picture under another instance id starts a record of its own,
    // and findMaterial then returns the first of them.
    const auto same = [&](const MaterialData& held) { return held.id == instanceId && held.pic_id == picId; };
    if (MaterialData* held = findRecord(materials, same)) {
        held->num += count;
    } else {
        materials.push_back(make<MaterialData>(instanceId, picId, count));
    }
}

void HeroData::winDrawing(std::string_view instanceId, std::string_view picId) {
    drawings.push_back(make<DrawingData>(picId, instanceId));
}

void HeroData::winGroom(std::string_view groomId, std::string_view listId, int count) {
    if (TowerDatea* held = findTrainingItem(toInt(listId))) {
        // A record that was used up stays in the list, while the server has started a new one.
        if (held->count == 0) held->groomid = groomId;
        // A used-up record takes the new id and goes from 0 to 3 when 3 are won. One that still
        // holds 2 keeps its id and goes to 5.
        held->count += count;
    } else {
        trainingItems.push_back(make<TowerDatea>(groomId, listId, count));
    }
}

// Does not look in `borrowed`, so during a loan the shared id leads to the friend's card and not
// to the own card set aside.
Card* HeroData::findCard(std::string_view instanceId) const {
    for (const CardList* cards : {&deck, &bag, &experienceCards}) {
        if (Card* card = findRecord(*cards, hasId(instanceId))) return card;
    }
    return nullptr;
}

Ptr<Card> HeroData::removeCard(std::string_view instanceId) {
    // Holding a reference keeps the card alive while the lists let go of it, so the caller can
    // still use it. The result is null when the id is not held, and the lists stay as they were.
    Ptr<Card> card = findCard(instanceId);
    for (CardList* cards : {&deck, &bag, &experienceCards}) std::erase(*cards, card);
    return card;
}

Equipment* HeroData::findEquipment(std::string_view instanceId) const {
    return findRecord(equipment, hasId(instanceId));
}

MaterialData* HeroData::findMaterial(std::string_view picId) const {
    return findRecord(materials, [&](const MaterialData& held) { return held.pic_id == picId; });
}

MaterialData* HeroData::findMaterialById(std::string_view instanceId) const {
    return findRecord(materials, hasId(instanceId));
}

TowerDatea* HeroData::findTrainingItem(int kind) const {
    return findRecord(trainingItems, [&](const TowerDatea& held) { return held.kind() == kind; });
}

int HeroData::getEquipeAddHp() const {
    return sumOver(equipment, [](const Equipment& piece) { return piece.worn ? piece.hp : 0; });
}

int HeroData::getEquipeAddAtk() const {
    return sumOver(equipment, [](const Equipment& piece) { return piece.worn ? piece.atk : 0; });
}

// The inverse of setBaseStats: a life of 125 with 20 from equipment and 5 from training gives 100.
// This holds only while the worn equipment is the same as when the bonus was added.
int HeroData::baseLife(const Card& card) const {
    return card.isExperienceCard() ? card.hp : card.hp - getEquipeAddHp() - card.getTotalHP();
}

int HeroData::baseAttack(const Card& card) const {
    return card.isExperienceCard() ? card.atk : card.atk - getEquipeAddAtk() - card.getTotalATK();
}

// Expects base values. Passing a card's current stats a second time would add the bonuses twice.
void HeroData::setBaseStats(Card& card, int baseLife, int baseAttack) const {
    if (card.isExperienceCard()) {
        card.setStats(baseLife, baseAttack);
    } else {
        card.setStats(baseLife + getEquipeAddHp() + card.getTotalHP(),
                      baseAttack + getEquipeAddAtk() + card.getTotalATK());
    }
}

void HeroData::addToCardStats(int lifeChange, int attackChange) {
    // The card set aside in `borrowed` is included so that it returns with the right stats when
    // the loan ends. If worn life rises from 20 to 30, a card at 125 must become 135 for baseLife
    // to still give 100.
    for (const CardList* cards : {&deck, &bag, &borrowed}) {
        for (Card* card : *cards) card->setStats(card->hp + lifeChange, card->atk + attackChange);
    }
}

int HeroData::deckCost() const {
    return sumOver(deck, [](const Card& card) { return card.getCost(true); });
}

std::string HeroData::getTotalATK() const { return std::to_string(sumOver(deck, &Card::orgAttack)); }

// Two cards with `orgLife` 100 and 200 and a player with `maxLife` 50 give "350".
std::string HeroData::getTotalHP() const { return std::to_string(sumOver(deck, &Card::orgLife) + maxLife); }

void HeroData::setFriendAddFightingCard() {
    Ptr<Card>* place = findInDeckOrBag(*this, [](const Card& card) { return card.re; });
    if (!place || borrowed.empty()) return;
    // The friend's card takes over the own card's id before the swap. That shared id is how
    // setOrgFightingCard finds the place again.
    borrowed.front()->id = (*place)->id;
    std::swap(*place, borrowed.front());
}

void HeroData::setOrgFightingCard() {
    if (borrowed.empty()) return;
    // This reference keeps the own card alive once `borrowed` is cleared.
    const Ptr<Card> ownCard = borrowed.front();
    borrowed.clear();
    ownCard->re = false;
    // Assigning to the slot drops the friend's card from the list and keeps the position in it.
    if (Ptr<Card>* place = findInDeckOrBag(*this, hasId(ownCard->id))) *place = ownCard;
}

void HeroData::borrowCard(Ptr<Card> friendCard, Card& ownCard) {
    // The chosen card may be the previous friend's card, so it is found again by the id that it shares.
    const std::string placeId = ownCard.id;
    setOrgFightingCard();
    Card* replaced = findCard(placeId);
    if (!replaced) return;
    // The mark must be set before setFriendAddFightingCard runs, which finds the place by it.
    replaced->re = true;
    // A friend's card gains only the worn equipment: a training record that it may carry is not the borrower's.
    friendCard->setStats(friendCard->hp + getEquipeAddHp(), friendCard->atk + getEquipeAddAtk());
    borrowed = {std::move(friendCard)};
    setFriendAddFightingCard();
}

bool HeroData::isBorrowedSlot(const Card& card) const {
    // The own card is known by its mark and the friend's by the shared id. Without a loan the
    // answer is false, even for a marked card.
    return !borrowed.empty() && (card.re || card.id == borrowed.front()->id);
}

void HeroData::setpush(SceneType screen) {
    // A screen is thus on the stack at most once, and pushing one that lies deeper does not bring
    // it to the top.
    if (std::ranges::find(screenStack, screen) == screenStack.end()) screenStack.push_back(screen);
}

SceneType HeroData::getpop(bool pop) {
    // With three screens on the stack, popping removes the third and returns the second. Without
    // popping the third is returned and the stack is unchanged.
    if (pop) getCealpop();
    const SceneType top = screenStack.empty() ? SceneType::Home : screenStack.back();
    log("{}------返回到哪个层", static_cast<int>(top));
    return top;
}

void HeroData::getCealpop() {
    if (!screenStack.empty()) screenStack.pop_back();
}

void HeroData::setPushCeal() { screenStack = {SceneType::Home}; }

int HeroData::getArenaTickets(int tier, int kind) const {
    // The JSON is keyed by decimal strings: tier 2 paid in gold is read from ["2"]["1"]["amount"].
    return arenaTickets[std::to_string(tier)][std::to_string(kind)]["amount"].toInt();
}

}  // namespace game
