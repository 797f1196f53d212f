// The base of every queued effect. It reports once, when all that it waits for is done.
#pragma once

#include "Classes/battle/rules/Effect.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// What effects need to know about the action they show.
struct Staging {
    bool opponentActs = false;
    bool boss = false;
};

class ParentAnt : public Node {
public:
    ParentAnt(const Effect& record, Staging staging);

    /// `finished` is called on a later frame, never from here.
    void start(Callback finished);

protected:
    virtual void show() = 0;

    /// Keeps the effect from reporting until the returned function has been called, once.
    Callback hold();
    /// Effects time their pictures themselves, so a card that leaves the board cannot stall the battle.
    void holdFor(float seconds);
    /// Runs the action on the node and holds for as long as it takes.
    void await(Node& node, Action action);
    /// Plays the record's particle kind, if it has one, and holds for it.
    void playParticle(Node* from, Node* to = nullptr);

    /// Null for no card, or for one without a sprite.
    static Node* spriteOf(const Card* card);

    const Effect record_;
    const Staging staging_;
    /// Never null: an effect that has nobody to play on plays on a node outside the scene.
    const Ptr<Node> actorSprite_;
    const Ptr<Node> targetSprite_;

private:
    void reportWhenDone();

    int holds_ = 0;
    Callback finished_;
};

}  // namespace game
