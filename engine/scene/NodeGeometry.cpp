// Where a node lies, and how it is drawn with its children.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

// Clamping comes before the narrowing to eight bits; otherwise 300 would wrap to 44.
void Node::setOpacity(int opacity) { colour_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

Rect Node::bounds() const { return toParentTransform().apply(Rect({}, size_)); }
Rect Node::worldBounds() const { return toWorldTransform().apply(Rect({}, size_)); }

Transform Node::toParentTransform() const {
    // The flip foreshortens the x axis: 60 degrees halves the width, and beyond 90 the cosine
    // turns negative, which mirrors the node.
    const float across = flip_ == 0 ? scaleX_ : scaleX_ * std::cos(flip_ * kRadiansPerDegree);
    Transform transform{across, 0, 0, scaleY_};
    if (rotation_ != 0) {
        const float cos = std::cos(rotation_ * kRadiansPerDegree);
        const float sin = std::sin(rotation_ * kRadiansPerDegree);
        transform = {across * cos, -across * sin, scaleY_ * sin, scaleY_ * cos};
    }
    // The pivot is transformed before tx and ty are set, so only scale, flip and rotation move it.
    // Size 100 by 40, anchor 0.5, scale 2 and position (200, 100) give pivot (50, 20), transformed
    // (100, 40), hence corner (100, 60), or (150, 80) when placed by corner.
    const Point pivot = size_.at(anchor_.x, anchor_.y);
    const Point corner = position_ + ((placedByCorner_ ? pivot : Point()) - transform.apply(pivot));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? toParentTransform().then(parent_->toWorldTransform()) : toParentTransform();
}

Point Node::toWorld(Point local) const { return toWorldTransform().apply(local); }
Point Node::toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }
bool Node::contains(Point world) const { return Rect({}, size_).contains(toLocal(world)); }

bool Node::isClippedAt(Point world) const {
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clipsChildren() && !above->contains(world)) return true;
    }
    return false;
}

void Node::visit(Canvas& canvas) {
    if (!visible_) return;
    Canvas::Pen& pen = canvas.pen();
    const Canvas::Pen outer = pen;
    pen.toWorld = toParentTransform().then(outer.toWorld);
    pen.colour = tintedByParent_ ? modulate(colour_, outer.colour) : colour_;
    // A cascading alpha moves into inheritedOpacity, and the pen's own alpha becomes 255 so that
    // it does not count twice. An alpha of 51 leaves a fifth of the outer opacity.
    if (cascadeOpacity_) {
        pen.inheritedOpacity = outer.inheritedOpacity * std::exchange(pen.colour.a, 255) / 255;
    }
    if (!clipsChildren() || canvas.clipTo(Rect({}, size_))) {
        // Needs children_ in ascending z: the first loop stops at the first child that is not
        // negative, and all later ones are drawn over the node.
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas);
        draw(canvas);
        for (; child != children_.end(); ++child) (*child)->visit(canvas);
    }
    pen = outer;
}

}  // namespace engine
