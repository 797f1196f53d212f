// The tree and a node's life in it. Any hook may change the tree, so every walk goes over a copy of the children.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/ActionRunner.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Children = std::vector<Ptr<Node>>;

// The child must be in the list, since a failed search is not caught. The returned pointer keeps
// the node alive after its entry is erased.
Ptr<Node> take(Children& children, const Node* child) {
    const auto found = std::find(children.rbegin(), children.rend(), child);
    Ptr<Node> taken = std::move(*found);
    // A reverse iterator's base lies one place further on, so stepping once first makes it point
    // at the found entry itself.
    children.erase(std::next(found).base());
    return taken;
}

// Needs the list sorted by z, and keeps it so. A child with z 0 joining 0, 0, 1 lands at index 2,
// in front of its equals.
void insertLastOfItsZ(Children& children, Ptr<Node> child) {
    const auto place = std::ranges::upper_bound(children, child->zOrder(), {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may live on through other pointers and must not keep a link to a destroyed parent.
    for (const Ptr<Node>& child : children_) child->parent_ = nullptr;
}

// The tree

void Node::addChild(Ptr<Node> child) {
    if (!child) return;
    while (child->parent_) child->detach();
    // Clears the mark of an earlier clean-up, so that the next removal calls the clean-up hook
    // again.
    child->revive();
    child->parent_ = this;
    insertLastOfItsZ(children_, child);
    // Entering comes last, because the hooks may look at the parent and the siblings.
    if (running_) child->enter();
}

void Node::removeFromParent() { leaveParent(Removal::CleanUp); }
void Node::detach() { leaveParent(Removal::KeepActivity); }

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (const Ptr<Node>& child : Children(children_.rbegin(), children_.rend())) {
        // The hook of one child may have removed or moved another that is still in the copy.
        if (child->parent_ == this) child->removeFromParent();
    }
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    // The new z is stored before the node is put back, as the insertion reads it. An unchanged z
    // leaves the order among equals alone.
    if (std::exchange(z_, z) != z && parent_) insertLastOfItsZ(parent_->children_, take(parent_->children_, this));
}

void Node::sendToBack() {
    if (!parent_) return;
    Children& siblings = parent_->children_;
    Ptr<Node> self = take(siblings, this);
    siblings.insert(std::ranges::lower_bound(siblings, z_, {}, &Node::zOrder), std::move(self));
}

void Node::leaveParent(Removal removal) {
    if (!parent_) return;
    // The parent's list may hold the last other reference, so this one keeps the node alive to the
    // end of the function.
    const Ptr<Node> self = this;
    // The hooks still see the parent. One that removes the node again only cuts the link early.
    if (!std::exchange(leaving_, true)) {
        exit();
        if (removal == Removal::CleanUp) cleanup();
    }
    // If a hook removes the node again, the inner call skips the hooks, clears the mark and
    // unlinks. The outer call then finds the mark cleared and does not unlink a second time, even
    // if the node has a new parent by now.
    if (std::exchange(leaving_, false)) unlink();
}

void Node::unlink() {
    if (parent_) EventScope::keep(take(std::exchange(parent_, nullptr)->children_, this));
}

// Entering and leaving the running scene

void Node::enter() {
    if (std::exchange(running_, true)) return;
    cleanedUp_ = false;
    // Before the children, so that at equal priority a layer's menus are asked first.
    if (touchEnabled_) registerForTouches();
    updateActivity();
    for (const Ptr<Node>& child : Children(children_)) {
        // Both conditions are checked anew for each child, since the hooks of the one before may
        // have taken this node out of the scene or moved the next child.
        if (running_ && child->parent_ == this) child->enter();
    }
    // Children come first, so onEnter finds them entered. The mark keeps the hook from running
    // twice when a child's hook takes the node out and puts it back.
    if (running_ && !std::exchange(entered_, true)) onEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false)) return;
    stopListening();
    updateActivity();
    for (const Ptr<Node>& child : Children(children_)) {
        if (!running_ && child->parent_ == this) child->exit();
    }
    // Runs only if onEnter did: a node taken out while its children were still entering gets
    // neither hook.
    if (!running_ && std::exchange(entered_, false)) onExit();
}

void Node::cleanup() {
    // The hook runs once until the node is revived or entered again; the rest of the clean-up is
    // repeated on each call.
    if (!std::exchange(cleanedUp_, true)) onCleanup();
    for (const Ptr<Node>& child : Children(children_)) {
        if (child->parent_ == this) child->cleanup();
    }
    // Stopping comes after the hooks, so that actions and timers which they start on this node end
    // as well.
    stopListening();
    stopAllActions();
    unscheduleAll();
}

void Node::revive() {
    // Goes down only through nodes marked as cleaned up, and leaves a branch at the first one that
    // is not.
    if (!std::exchange(cleanedUp_, false)) return;
    for (const Ptr<Node>& child : children_) child->revive();
}

// Actions and timers

void Node::run(Action action, int tag) {
    if (!actions_) {
        actions_ = make<ActionRunner>(*this);
        // A new runner is inactive, and updateActivity may have passed before it existed, so it is
        // given the present state here.
        actions_->setActive(running_ && !paused_);
    }
    actions_->run(std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (actions_) actions_->stop(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stopAll();
}

int Node::runningActions() const { return actions_ ? actions_->count() : 0; }

void Node::schedule(const char* name, float interval, std::function<void()> callback) {
    scheduleTimer(name, interval, [callback = std::move(callback)](float) { callback(); });
}

void Node::scheduleTimer(TimerKey key, float interval, Scheduler::Callback callback) {
    Scheduler::main().schedule(this, std::move(key), interval, std::move(callback));
    // Must be set before updateActivity, which skips the scheduler for a node without timers.
    hasTimers_ = true;
    // A timer added outside the running scene or during a pause has to be held back at once.
    if (!running_ || paused_) updateActivity();
}

void Node::scheduleOnce(TimerKey key, float delay, std::function<void()> callback) {
    Scheduler::main().scheduleOnce(this, std::move(key), delay,
                                   [callback = std::move(callback)](float) { callback(); });
    hasTimers_ = true;
    if (!running_ || paused_) updateActivity();
}

void Node::unschedule(const TimerKey& key) { Scheduler::main().unschedule(this, key); }

void Node::unscheduleAll() {
    // The mark means that there may be timers: it stays set when single ones are unscheduled and
    // only spares needless calls.
    if (std::exchange(hasTimers_, false)) Scheduler::main().unscheduleAll(this);
}

bool Node::isScheduled(const TimerKey& key) const { return Scheduler::main().isScheduled(this, key); }

void Node::pause() {
    paused_ = true;
    updateActivity();
}

void Node::resume() {
    paused_ = false;
    updateActivity();
}

void Node::updateActivity() {
    const bool active = running_ && !paused_;
    // The one place where being in the scene and not being paused are combined, so each change of
    // either has to end here.
    if (hasTimers_) Scheduler::main().setPaused(this, !active);
    if (actions_) actions_->setActive(active);
}

// Touches

void Node::listenForTouches(int priority, Swallow swallow) {
    touchPriority_ = priority;
    swallow_ = swallow;
    registerForTouches();
}

void Node::stopListening() {
    // A node can outlive the director, which is then not asked.
    if (std::exchange(listening_, false) && Director::existing()) director().touches().remove(this);
}

void Node::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) stopListening();
    if (enabled && running_ && !listening_) registerForTouches();
}

void Node::setTouchPriority(int priority) {
    touchPriority_ = priority;
    // Registering again hands the new priority to the dispatcher; a node that is not listening
    // just keeps it for later.
    if (listening_) registerForTouches();
}

void Node::setSwallow(Swallow swallow) {
    swallow_ = swallow;
    if (listening_) registerForTouches();
}

void Node::registerForTouches() {
    listening_ = true;
    director().touches().add(this, touchPriority_, swallow_);
}

}  // namespace engine
