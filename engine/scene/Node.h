// A thing in the scene tree: its place, its children, its timers and actions, and its share of the touches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"

namespace engine {

class ActionRunner;
class Canvas;
template <class T>
class Placed;

class Node : public TouchHandler {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // The tree

    /// Adds a child and returns it for placing: `add(sprite("a.png"), 2).anchor(0, 0).at(10, 20)`. Takes any pointer.
    template <class Pointer>
    auto add(const Pointer& child) {
        addChild(&*child);
        return Placed(&*child);
    }
    template <class Pointer>
    auto add(const Pointer& child, int z) {
        child->setZOrder(z);
        return add(child);
    }
    template <class Pointer>
    auto add(const Pointer& child, int z, int tag) {
        child->setTag(tag);
        return add(child, z);
    }
    /// A child that has a parent is detached from it first.
    virtual void addChild(Ptr<Node> child);
    /// Removes with clean-up, which ends timers and actions. The node lives until the current event has been handled.
    void removeFromParent();
    /// Removes without clean-up: timers and actions go on when the node is added again.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return z_; }
    void setZOrder(int z);
    /// Puts the node behind its siblings of the same z.
    void sendToBack();
    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // Place and look

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// Layers and menus are placed by their bottom-left corner; they still scale and turn about their anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    /// The size before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the upright axis through the anchor, children included: edge-on at 90 degrees.
    float flip() const { return flip_; }
    void setFlip(float degrees) { flip_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    /// The tint; its alpha is the opacity.
    Colour colour() const { return colour_; }
    /// Leaves the opacity as it is.
    void setColour(Colour tint) { colour_ = {tint.r, tint.g, tint.b, colour_.a}; }
    int opacity() const { return colour_.a; }
    void setOpacity(int opacity);
    /// Makes the opacity apply to everything below the node too.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    /// For a node that is its parent's picture: the parent's tint and opacity apply to it.
    void setTintedByParent(bool tinted) { tintedByParent_ = tinted; }

    /// The rectangle that the node covers in its parent.
    Rect bounds() const;
    Rect worldBounds() const;
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// Local points count from the node's bottom-left corner.
    Point toWorld(Point local) const;
    Point toLocal(Point world) const;
    /// Whether a world point lies on the node.
    bool contains(Point world) const;
    /// Whether a world point is cut off by a scroll view above the node.
    bool isClippedAt(Point world) const;
    /// A node that clips shows its children only inside its own size.
    virtual bool clipsChildren() const { return false; }

    // Actions and timers. They start when the node enters the running scene and end with its clean-up.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    int runningActions() const;

    /// Calls a member function, with or without the elapsed seconds, every `interval` (0: every frame).
    template <class T, class... Elapsed>
    void schedule(void (T::*method)(Elapsed...), float interval = 0) {
        scheduleTimer(method, interval, [self = static_cast<T*>(this), method]([[maybe_unused]] float elapsed) {
            (self->*method)(static_cast<Elapsed>(elapsed)...);
        });
    }
    void schedule(const char* name, float interval, std::function<void()> callback);
    template <class T>
    void scheduleOnce(void (T::*method)(), float delay) {
        scheduleOnce(method, delay, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    void scheduleOnce(TimerKey key, float delay, std::function<void()> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;
    /// Stops the node's own timers and actions, not its children's.
    void pause();
    void resume();

    // Touches. Override TouchHandler's functions. A node is served only while it is in the running scene.

    /// Registers now, ahead of everything that has this priority so far, until the node leaves the scene.
    void listenForTouches(int priority, Swallow swallow = Swallow::Yes);
    void stopListening();
    /// While enabled, the node registers each time it enters the scene (and now, if it is there): menus and views.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallow(Swallow swallow);
    bool readyForTouches() const override { return running_; }
    bool blocksWheel() const override { return isShown(); }

    /// Draws the node and its children.
    void visit(Canvas& canvas);

protected:
    // Hooks. The tree does its own work around them, so an override calls its base only when that is a widget.

    /// The node and its children have entered the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The node, or an ancestor, is being removed for good.
    virtual void onCleanup() {}
    /// Draws the node itself, in its own space.
    virtual void draw(Canvas&) {}

private:
    friend class Director;
    enum class Removal { KeepActivity, CleanUp };

    void enter();
    void exit();
    void cleanup();
    void revive();
    void leaveParent(Removal removal);
    void unlink();
    void registerForTouches();
    void updateActivity();
    void scheduleTimer(TimerKey key, float interval, Scheduler::Callback callback);

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    Ptr<ActionRunner> actions_;
    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float flip_ = 0;
    Colour colour_;
    int z_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::Yes;
    bool touchEnabled_ = false;
    bool listening_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool entered_ = false;  // onEnter has been called, so onExit is due.
    bool leaving_ = false;
    bool cleanedUp_ = false;
    bool hasTimers_ = false;
    bool paused_ = false;
    bool placedByCorner_ = false;
    bool cascadeOpacity_ = false;
    bool tintedByParent_ = false;
};

/// A node being placed: chained setters that keep its type. It converts to a plain, strong or weak pointer.
template <class T>
class Placed {
public:
    explicit Placed(T* node) : node_(node) {}

    Placed at(Point position) const { return node_->setPosition(position), *this; }
    Placed at(double x, double y) const { return at({x, y}); }
    /// At fractions of the parent's size.
    Placed atFraction(float fx, float fy) const { return at(node_->parent()->size().at(fx, fy)); }
    Placed centred() const { return atFraction(0.5f, 0.5f); }
    Placed anchor(float x, float y) const { return node_->setAnchor({x, y}), *this; }
    Placed z(int z) const { return node_->setZOrder(z), *this; }
    Placed tag(int tag) const { return node_->setTag(tag), *this; }
    Placed scale(float scale) const { return node_->setScale(scale), *this; }
    Placed rotation(float degrees) const { return node_->setRotation(degrees), *this; }
    Placed colour(Colour tint) const { return node_->setColour(tint), *this; }
    Placed opacity(int opacity) const { return node_->setOpacity(opacity), *this; }
    Placed visible(bool visible) const { return node_->setVisible(visible), *this; }
    Placed run(Action action) const { return node_->run(std::move(action)), *this; }

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    T& operator*() const { return *node_; }
    operator T*() const { return node_; }

private:
    T* node_;
};

/// Removes the node that a member points to, if there is one, and forgets it.
template <class Pointer>
void dismiss(Pointer& member) {
    const Ptr<Node> node = static_cast<Node*>(member.get());
    member = nullptr;
    if (node) node->removeFromParent();
}

}  // namespace engine
