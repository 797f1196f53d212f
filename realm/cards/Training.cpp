#include "realm/cards/Training.h"

#include "realm/Api.h"

namespace realm {
namespace {

constexpr int kAtLimit = 5;
constexpr int kTooFewLiquids = 6;
constexpr int kFailed = 7;

/// Kinds 1 to 4 raise life, 5 to 8 attack.
int& trainingLevel(Card& card, int kind) {
    return (kind <= Card::kTrainingSteps ? card.lifeTraining : card.attackTraining)[(kind - 1) % Card::kTrainingSteps];
}

/// A player has one stack of each kind, so "listid" says all that "groomid" could.
Reply train(Request& request) {
    constexpr int kMostLiquids = 1'000'000;
    Player& player = request.player();
    Card& card = player.card(request.id("cardid"));
    require(!card.kind->isExperience() && !card.replaced);
    const int kind = request.integer("listid", 1, 2 * Card::kTrainingSteps);
    const int count = request.integer("num", 1, kMostLiquids);

    const engine::Json& chances = request.world.catalogue.config()["pro"][std::to_string(kind)];
    int& level = trainingLevel(card, kind);
    require(level < chances["maxgroom"].toInt(), kAtLimit);
    player.takeTrainingItem({kind, count}, kTooFewLiquids);
    // The tutorial ends with a success, and its pupil may have no second liquid.
    if (player.guided && !request.world.chance(count * chances[std::to_string(level)].toInt())) return answer(kFailed);

    ++level;
    player.guided = true;
    player.report(Event::CardTrained);
    return ok({{"cardid", card.id}, {"listid", kind}, {"groomtime", level}, {"atk", card.attack}, {"hp", card.life}});
}

}  // namespace

void installTraining(Rules& rules) { rules.endpoint("groomCard_.php", train); }

}  // namespace realm
