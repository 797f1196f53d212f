// The opponent of the next battle, filled by the screen that starts it.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/Card.h"

namespace engine {
class Node;
}

namespace game {

class Enemy : public Singleton<Enemy> {
public:
    /// From a stage or tower reply: "name", "pic", "level", "life", "eqhp", "eqatk", "cardsArray" and "more".
    /// The caller sets `reply` for a stage, and `condition` and `picture` for a floor.
    void fillFromStageReply(const Json& stage);
    /// From a ladder or arena reply: "name", "pic", "level", "hp", "eqhp", "eqatk" and "card".
    void fillFromPlayerReply(const Json& player);

    void clearFightingCards() { deck.clear(); }
    void resetLife() { life = maxLife; }

    std::string id;  ///< Of a ladder opponent.
    std::string name;
    std::string picture = "headpic01.png";
    int level = 0;
    int life = 0;
    int maxLife = 0;
    int condition = 0;            ///< A tower floor's win condition.
    std::string equipmentLife;    ///< "eqhp"
    std::string equipmentAttack;  ///< "eqatk"
    CardList deck;
    std::vector<std::string> extraCards;  ///< The catalogue ids of "more".
    Json reply;                           ///< A stage's whole reply, so that it can be fought again.
    Weak<Node> portrait;                  ///< On the battle screen.

private:
    void fillIdentity(const Json& source, int fullLife);
};

inline Enemy& enemy() { return Enemy::share(); }

}  // namespace game
