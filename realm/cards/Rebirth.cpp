/*
 * Lets a card absorb a twin of the same kind and start again from level 0, with the catalogue's
 * strength plus a random share of what it had. The handler checks both cards, consumes the twin,
 * takes the gold, and then rewrites the card in place. Setting `born` to 1 makes this possible
 * once for each card.
 */
#include "realm/cards/Rebirth.h"

#include "realm/Api.h"

namespace realm {
namespace {

constexpr int kLeastLevel = 10;
constexpr int kLeastStars = 3;

constexpr int kTooLittleGold = 1;
constexpr int kNoSession = -1;
constexpr int kSuperseded = -2;
constexpr int kWrongCards = -3;

/// The catalogue's value and a share of what the card had: in single precision, as the client's preview counts.
int afterRebirth(World& world, int catalogueValue, int value, const Growth& kept) {
    // Cut off to whole points: catalogue value 100, former value 300 and shares 0.25 and 0.5 give
    // bounds of 175 and 250.
    const auto with = [&](double share) {
        return static_cast<int>(catalogueValue + value * static_cast<float>(share));
    };
    return world.random.between(with(kept.least), with(kept.most));
}

Reply rebirth(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    Card& card = player.card(request.id("shouldRebornId"));
    const Card& twin = player.card(request.id("beSwallowId"));
    require(card.level >= kLeastLevel && card.kind->stars >= kLeastStars && card.born == 0 && !card.replaced);
    require(twin.id != card.id && twin.kind == card.kind && twin.born == 0);
    player.consumeCard(twin.id);

    // Looked up while `born` is still 0, so the price and the shares are those of a card not yet
    // reborn.
    const Grade grade = world.catalogue.grade(card.kind->stars, card.born);
    player.spend(Currency::Gold, grade.rebirthGold, kTooLittleGold);
    // Taken before life, attack and the training levels are overwritten below.
    const Strength before = card.trained();
    card.life = afterRebirth(world, card.kind->life, before.life, grade.rebirthLife);
    card.attack = afterRebirth(world, card.kind->attack, before.attack, grade.rebirthAttack);
    card.born = 1;
    card.level = card.experience = 0;
    card.lifeTraining = card.attackTraining = {};
    player.report(Event::CardReborn);
    return ok({{"rebornTimes", Reply::integer(card.born)},
               {"cardHp", Reply::integer(card.life)},
               {"cardAtk", Reply::integer(card.attack)},
               {"cardNewCost", Reply::integer(deckCost(world.catalogue, card))}});
}

}  // namespace

void installRebirth(Rules& rules) {
    Endpoint& endpoint = rules.endpoint("cardReborn_.php", rebirth);
    endpoint.integerResult = true;
    endpoint.noSession = kNoSession;
    endpoint.superseded = kSuperseded;
    endpoint.refused = kWrongCards;
}

}  // namespace realm
