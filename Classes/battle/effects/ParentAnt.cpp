/*
 * Keeps a count of open holds and reports when a scheduled check finds it at zero. `start` calls
 * the subclass's `show`, which opens holds through `holdFor`, `await` and `playParticle`; each is
 * released by a callback, and `reportWhenDone` then takes the effect off the scene.
 */
#include "Classes/battle/effects/ParentAnt.h"

#include "Classes/battle/effects/Particle.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

Node* portraitOf(SideId side) { return side == SideId::Player ? hero().portrait : enemy().portrait; }

Ptr<Node> orStandIn(Node* node) { return node ? Ptr<Node>(node) : make<Node>(); }

}  // namespace

ParentAnt::ParentAnt(const Effect& record, Staging staging)
    : record_(record),
      staging_(staging),
      actorSprite_(orStandIn(spriteOf(record.actor))),
      targetSprite_(orStandIn(record.portrait ? portraitOf(*record.portrait) : spriteOf(record.target))) {}

Node* ParentAnt::spriteOf(const Card* card) { return card ? card->atkSprite.get() : nullptr; }

void ParentAnt::start(Callback finished) {
    finished_ = std::move(finished);
    show();
    schedule(&ParentAnt::reportWhenDone);
}

Callback ParentAnt::hold() {
    ++holds_;
    return bound(this, [this] { --holds_; });
}

void ParentAnt::holdFor(float seconds) { run(act::sequence(act::delay(seconds), act::call(hold()))); }

void ParentAnt::await(Node& node, Action action) {
    // Read before the action is moved away on the next line.
    const float seconds = action.duration;
    node.run(std::move(action));
    holdFor(seconds);
}

void ParentAnt::playParticle(Node* from, Node* to) {
    const Callback done = hold();
    // `play` never calls back when it returns false, so the hold is released here or the effect
    // would never report.
    if (!Particle::share().play(record_.particle, from, to, done)) done();
}

void ParentAnt::reportWhenDone() {
    if (holds_ > 0) return;
    // Moved to a local because leaving the parent may destroy this node, and the callback must
    // still be callable afterwards.
    const Callback finished = std::move(finished_);
    removeFromParent();
    finished();
}

}  // namespace game
