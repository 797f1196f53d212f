/*
 * Fills the shared opponent from either of two reply shapes, with the common part read first and
 * the cards appended after it.
 */
#include "Classes/foundation/model/Enemy.h"

namespace game {

void Enemy::fillIdentity(const Json& source, int fullLife) {
    name = source["name"].toString();
    // Overwrites any picture set earlier, so a caller that chooses its own must do so after the
    // fill.
    picture = source["pic"].toString();
    level = source["level"].toInt();
    life = maxLife = fullLife;
    equipmentLife = source["eqhp"].toString();
    equipmentAttack = source["eqatk"].toString();
    // Both callers append to the deck, so the last opponent's cards must go first.
    clearFightingCards();
}

void Enemy::fillFromStageReply(const Json& stage) {
    fillIdentity(stage, stage["life"].toInt());
    // Stage cards carry their stats under "life" and "attack", hence the two extra names.
    for (const Json& entry : stage["cardsArray"].items()) deck.push_back(Card::fromJson(entry, "life", "attack"));
    extraCards.clear();
    for (const Json& entry : stage["more"].items()) extraCards.push_back(entry["list_id"].toString());
}

void Enemy::fillFromPlayerReply(const Json& player) {
    fillIdentity(player, player["hp"].toInt());
    for (const Json& entry : player["card"].items()) deck.push_back(Card::fromJson(entry));
}

}  // namespace game
