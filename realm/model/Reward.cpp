/*
 * Turns a table's JSON object into a Reward and applies a Reward to a player. Experience goes in
 * first, then the currencies, then the things, and what the player's add methods return is
 * gathered in a Granted. Currencies leave no trace there, since the result screen reads the
 * player's new totals instead.
 */
#include "realm/model/Reward.h"

#include "realm/model/Player.h"

namespace realm {
namespace {

std::vector<int> readKinds(const engine::Json& list) {
    std::vector<int> kinds;
    for (const engine::Json& item : list.items()) kinds.push_back(item.toInt());
    return kinds;
}

std::vector<Amount> readAmounts(const engine::Json& list) {
    std::vector<Amount> amounts;
    // An item's two elements fill Amount's members in order, so the table's [3, 2] becomes {3, 2}.
    for (const engine::Json& item : list.items()) amounts.push_back({item[0].toInt(), item[1].toInt()});
    return amounts;
}

// The stack is taken as it stands after the addition: adding 2 to nothing leaves 2, which equals
// the amount and is fresh; adding 2 to 3 leaves 5 and is not.
Granted::Pieces added(const Stack& stack, Amount amount) { return {stack.id, amount, stack.count == amount.count}; }

}  // namespace

Reward Reward::fromJson(const engine::Json& json) {
    return {.gold = json["gold"].toInt(),
            .gems = json["gems"].toInt(),
            .stone = json["stone"].toInt(),
            .tickets = json["tickets"].toInt(),
            .friendGifts = json["friendGifts"].toInt(),
            .stamina = json["stamina"].toInt(),
            .experience = json["experience"].toInt(),
            .cards = readKinds(json["cards"]),
            .equipment = readKinds(json["equipment"]),
            .drawings = readKinds(json["drawings"]),
            .materials = readAmounts(json["materials"]),
            .trainingItems = readAmounts(json["trainingItems"])};
}

Granted grant(Player& player, const Reward& reward) {
    Granted granted{.levelGained = player.gainExperience(reward.experience)};
    player.earn(Currency::Gold, reward.gold);
    player.earn(Currency::Gems, reward.gems);
    player.earn(Currency::Stone, reward.stone);
    player.earn(Currency::Tickets, reward.tickets);
    player.earn(Currency::FriendGifts, reward.friendGifts);
    player.earn(Currency::Stamina, reward.stamina);
    // A kind that is listed twice is added twice, and both results are kept.
    for (const int kind : reward.cards) granted.cards.push_back(player.addCard(kind));
    for (const int kind : reward.equipment) granted.equipment.push_back(player.addEquipment(kind));
    for (const int kind : reward.drawings) granted.drawings.push_back(player.addDrawing(kind));
    for (const Amount amount : reward.materials) granted.materials.push_back(added(player.addMaterial(amount), amount));
    for (const Amount amount : reward.trainingItems) {
        granted.trainingItems.push_back(added(player.addTrainingItem(amount), amount));
    }
    return granted;
}

}  // namespace realm
