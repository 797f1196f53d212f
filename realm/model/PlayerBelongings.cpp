// The part of Player that keeps cards, equipment, drawings, materials and training items.
#include <algorithm>
#include <utility>

#include "realm/core/World.h"
#include "realm/model/Player.h"

namespace realm {
namespace {

constexpr int kTrainingKinds = 2 * Card::kTrainingSteps;

Id newThingId(World& world) { return world.nextNumber("things"); }

// Finds a thing by its id or refuses with the caller's code. The reference points into the list
// itself, so it lasts until that thing is removed, whatever else is added.
template <class Thing>
Thing& held(std::list<Thing>& things, Id id, int codeWhenMissing) {
    const auto found = std::ranges::find(things, id, &Thing::id);
    require(found != things.end(), codeWhenMissing);
    return *found;
}

// An unknown id passes silently here, so the callers look the thing up first to have it refused.
template <class Thing>
void discard(std::list<Thing>& things, Id id) {
    things.remove_if([id](const Thing& thing) { return thing.id == id; });
}

int countIn(const std::list<Stack>& stacks, int kind) {
    const auto found = std::ranges::find(stacks, kind, &Stack::kind);
    return found == stacks.end() ? 0 : found->count;
}

// Keeps one stack for each kind. Adding 2 to a stack of 3 makes 5 under the same id, and a new id
// is drawn only when the kind is not there yet.
Stack& addTo(World& world, std::list<Stack>& stacks, Amount amount) {
    require(amount.count > 0);
    const auto found = std::ranges::find(stacks, amount.kind, &Stack::kind);
    if (found == stacks.end()) return stacks.emplace_back(Stack{newThingId(world), amount.kind, amount.count});
    found->count += amount.count;
    return *found;
}

void takeFrom(std::list<Stack>& stacks, Amount amount, int codeWhenShort) {
    require(amount.count > 0);
    // A missing stack counts as 0 and the amount is above 0, so passing this check also proves
    // that the search below finds a stack. Nothing is taken when there is too little.
    require(countIn(stacks, amount.kind) >= amount.count, codeWhenShort);
    const auto stack = std::ranges::find(stacks, amount.kind, &Stack::kind);
    stack->count -= amount.count;
    // Erasing the empty stack ends any reference to it that a caller got from material() or
    // trainingItem().
    if (stack->count == 0) stacks.erase(stack);
}

}  // namespace

Card& Player::card(Id cardId, int codeWhenMissing) { return held(cards, cardId, codeWhenMissing); }

Card& Player::addCard(int kind, int cardLevel) { return addCard(makeCard(world.catalogue, kind, cardLevel)); }

Card& Player::addCard(Card model) {
    // The model's own id and deck place are overwritten, so a copy of a card already held may
    // serve as the model. Its other fields are kept.
    model.id = newThingId(world);
    model.deckSlot = 0;
    Card& added = cards.emplace_back(model);
    album.insert(added.kind->id);
    // Reported once the card is in the list and the album, so listeners find it in both.
    report(Event::CardGained, {.subject = added.kind->id});
    return added;
}

void Player::removeCard(Id cardId, int codeWhenRefused) {
    const Card& leaving = card(cardId, codeWhenRefused);
    require(!leaving.inDeck() && !leaving.replaced, codeWhenRefused);
    discard(cards, cardId);
}

std::vector<const Card*> Player::deck() const {
    std::vector<const Card*> chosen;
    for (const Card& each : cards) {
        if (each.inDeck()) chosen.push_back(&each);
    }
    std::ranges::sort(chosen, {}, &Card::deckSlot);
    return chosen;
}

void Player::setDeck(const std::vector<Id>& cardIds, int codeWhenRefused) {
    const auto cost = [this] {
        int total = 0;
        // The client counts the borrowed card in the place of a replaced one, and checks that itself.
        for (const Card* each : deck()) total += each->replaced ? 0 : deckCost(world.catalogue, *each);
        return total;
    };
    // A rebirth or the end of a loan can push a deck over the limit. Such a deck may still be thinned out.
    const int allowedCost = std::max(benefits().costLimit, cost());

    require(std::ssize(cardIds) <= benefits().deckSlots, codeWhenRefused);
    // Clearing every slot first lets a card keep its place in the new deck, and makes inDeck()
    // below mean that the list has named the card already. An empty list therefore empties the
    // deck.
    for (Card& each : cards) each.deckSlot = 0;
    int slot = 0;
    for (const Id cardId : cardIds) {
        Card& chosen = card(cardId, codeWhenRefused);
        require(!chosen.inDeck() && !chosen.kind->isExperience(), codeWhenRefused);
        // Slots count from 1 in the order of the list, since 0 marks a card in the bag.
        chosen.deckSlot = ++slot;
    }
    require(cost() <= allowedCost, codeWhenRefused);
}

void Player::consumeCard(Id cardId, int codeWhenRefused) {
    // Setting the slot to 0 gets the card past the deck check in removeCard(), which still refuses
    // a replaced card. The old slot is kept to close the gap: when slot 2 of 4 leaves, 3 becomes 2
    // and 4 becomes 3.
    const int slot = std::exchange(card(cardId, codeWhenRefused).deckSlot, 0);
    for (Card& each : cards) {
        if (slot != 0 && each.deckSlot > slot) --each.deckSlot;
    }
    removeCard(cardId, codeWhenRefused);
}

int Player::bagCount() const { return static_cast<int>(std::ranges::count(cards, 0, &Card::deckSlot)); }

Strength Player::strengthOf(const Card& card) const {
    const Strength own = card.trained();
    // The worn bonus goes to each card in full, not shared out. Pieces worth 10 life add 50 to the
    // deckStrength() of five cards.
    const Strength bonus = wornBonus();
    return {own.life + bonus.life, own.attack + bonus.attack};
}

Strength Player::deckStrength() const {
    Strength total;
    for (const Card* each : deck()) {
        const Strength strength = strengthOf(*each);
        total.life += strength.life;
        total.attack += strength.attack;
    }
    return total;
}

Equipment& Player::piece(Id pieceId, int codeWhenMissing) { return held(equipment, pieceId, codeWhenMissing); }

Equipment& Player::addEquipment(int kind) {
    // The piece points to its kind in the catalogue instead of copying it, so the catalogue must
    // outlive the player.
    return equipment.emplace_back(Equipment{newThingId(world), &world.catalogue.equipment(kind)});
}

void Player::removeEquipment(Id pieceId, int codeWhenRefused) {
    require(!piece(pieceId, codeWhenRefused).worn, codeWhenRefused);
    discard(equipment, pieceId);
}

void Player::wear(const std::vector<Id>& pieceIds, int codeWhenRefused) {
    for (Equipment& each : equipment) each.worn = false;
    std::set<int> filledSlots;
    for (const Id pieceId : pieceIds) {
        Equipment& chosen = piece(pieceId, codeWhenRefused);
        // The insertion fails when the slot is filled already, which catches both two pieces for
        // one slot and the same id given twice.
        require(chosen.kind->neededLevel <= level && filledSlots.insert(chosen.kind->slot).second, codeWhenRefused);
        chosen.worn = true;
    }
}

Strength Player::wornBonus() const {
    Strength bonus;
    for (const Equipment& each : equipment) {
        if (!each.worn) continue;
        bonus.life += each.life();
        bonus.attack += each.attack();
    }
    return bonus;
}

Drawing& Player::drawing(Id drawingId, int codeWhenMissing) { return held(drawings, drawingId, codeWhenMissing); }

Drawing& Player::addDrawing(int kind) {
    return drawings.emplace_back(Drawing{newThingId(world), &world.catalogue.drawing(kind)});
}

void Player::removeDrawing(Id drawingId) { discard(drawings, drawing(drawingId).id); }

Stack& Player::material(Id stackId, int codeWhenMissing) { return held(materials, stackId, codeWhenMissing); }

int Player::materialCount(int kind) const { return countIn(materials, kind); }

Stack& Player::addMaterial(Amount amount) {
    // A stack holds just the number of its kind, so an unknown material has to be stopped here,
    // before it is stored.
    require(world.catalogue.allMaterials.contains(amount.kind));
    return addTo(world, materials, amount);
}

void Player::takeMaterial(Amount amount, int codeWhenShort) { takeFrom(materials, amount, codeWhenShort); }

Stack& Player::trainingItem(Id stackId, int codeWhenMissing) { return held(trainingItems, stackId, codeWhenMissing); }

int Player::trainingItemCount(int kind) const { return countIn(trainingItems, kind); }

Stack& Player::addTrainingItem(Amount amount) {
    // Kinds count from 1, so 0 is refused as well as anything above the last kind.
    require(amount.kind >= 1 && amount.kind <= kTrainingKinds);
    return addTo(world, trainingItems, amount);
}

void Player::takeTrainingItem(Amount amount, int codeWhenShort) { takeFrom(trainingItems, amount, codeWhenShort); }

}  // namespace realm
