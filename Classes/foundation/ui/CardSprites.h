// Draws a card: its face, its information side and its small icon. Every call makes a new sprite.
#pragma once

#include "Classes/foundation/model/Card.h"
#include "engine/scene/Sprite.h"

namespace game {

enum class CostBadge : bool { Hidden, Shown };
enum class Face : bool { Large, Medium };

namespace CardFrontSprite {

inline constexpr int TagCardSpriteCost = 13;
inline constexpr int kLifeTag = 230002;
inline constexpr int kAttackTag = 230003;

Ptr<Sprite> getSprite(const Card& card, CostBadge cost, Face face, float scale);
void refreshLife(Node& face, int value);
void refreshAtk(Node& face, int value);
/// A large face drawn without its badge has none to show.
void showCost(Node& face);
void removeCost(Node& face);

}  // namespace CardFrontSprite

namespace CardBackSprite {
Ptr<Sprite> getSprite(const Card& card, float scale);
}

namespace CardSimpleSprite {

inline constexpr int kLifeTag = 1;
inline constexpr int kAttackTag = 2;
inline constexpr int kLevelTag = 3;

Ptr<Sprite> getSprite(const Card& card, float scale);

}  // namespace CardSimpleSprite

// The short forms. They are not members of Card, since the model knows no nodes.
inline Ptr<Sprite> getFrontSprite(const Card& card, CostBadge cost = CostBadge::Shown, Face face = Face::Medium,
                                  float scale = 1) {
    return CardFrontSprite::getSprite(card, cost, face, scale);
}
inline Ptr<Sprite> getBackSprite(const Card& card, float scale = 1) { return CardBackSprite::getSprite(card, scale); }
inline Ptr<Sprite> getSimpleSprite(const Card& card, float scale = 1) {
    return CardSimpleSprite::getSprite(card, scale);
}

}  // namespace game
