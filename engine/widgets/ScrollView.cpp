/*
 * Scrolls content by moving a container inside a clipped view. Dragging, the wheel and the
 * scheduled glides all place the container through moveContainer(), which then notifies the
 * callback and the followers. While a finger is down its speed is measured; when it lifts, the
 * content either coasts on at that speed or settles with a short slide to a place of rest.
 * setOffset() and slideTo() stop a glide under way before they act.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDeadZone = 10;
constexpr float kWheelStep = 60;
/// Beyond its limits the content follows only this share of the finger's movement.
constexpr float kOverdrag = 0.4f;
constexpr float kSettleSeconds = 0.2f;
/// The finger's speed is averaged over about this long.
constexpr float kSpeedMemory = 0.04f;
constexpr float kFastest = 4000;
constexpr float kSlowest = 40;
/// Coasting slows by a factor of e this many times a second.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondLimits = 45;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Ptr<Node> container) : direction_(direction) {
    Node::setSize(viewSize);
    setContainer(std::move(container));
    setSwallow(Swallow::No);
    Node::setTouchEnabled(true);
}

void ScrollView::setContainer(Ptr<Node> container) {
    dismiss(container_);
    // Never null, since the content size and the offset are read from it.
    container_ = container ? std::move(container) : make<Node>();
    add(container_).anchor(0, 0);
    tellFollowers();
}

void ScrollView::setContentSize(Size size) {
    container_->setSize(size);
    tellFollowers();
}

void ScrollView::setSize(Size size) {
    Layer::setSize(size);
    tellFollowers();
}

Point ScrollView::minOffset() const { return {width() - contentSize().width, height() - contentSize().height}; }

Point ScrollView::withinLimits(Point offset) const {
    const Point least = minOffset();
    // The nesting decides where small content rests, as its least offset is positive. In x the
    // outer min gives 0, the left edge; in y the outer max gives the least offset, the top.
    // Content 100 high in a view of 300 rests at y = 200.
    if (direction_ != Direction::Vertical) offset.x = std::min(std::max(offset.x, least.x), 0.f);
    if (direction_ != Direction::Horizontal) offset.y = std::max(std::min(offset.y, 0.f), least.y);
    return offset;
}

Point ScrollView::atRest(Point offset) const {
    offset = withinLimits(offset);
    if (restStep_ <= 0) return offset;
    // Counted from the top left, which the content shows first; the far end is a place of rest too.
    const auto onStep = [step = restStep_](float travelled, float travel) {
        if (travel <= 0) return travelled;
        const float stepped = std::round(travelled / step) * step;
        // With a step of 50 and a travel of 120, 105 goes to 100, but 115 is nearer the far end
        // and goes to 120. With a travel of 130, 128 would round to 150, past the end, and goes to
        // 130.
        return stepped > travel || travel - travelled < std::abs(travelled - stepped) ? travel : stepped;
    };
    const Point least = minOffset();
    // Scrolling down raises y from its least value to 0, while scrolling right lowers x from 0.
    // Hence the different signs.
    if (direction_ != Direction::Horizontal) offset.y = least.y + onStep(offset.y - least.y, -least.y);
    if (direction_ != Direction::Vertical) offset.x = -onStep(-offset.x, -least.x);
    return offset;
}

void ScrollView::setOffset(Point offset) {
    stopGliding();
    moveContainer(offset);
}

void ScrollView::slideTo(Point offset, float seconds) {
    if (seconds <= 0) return setOffset(offset);
    stopGliding();
    // Replacing the whole record also sets its elapsed time back to zero.
    slide_ = {this->offset(), offset, seconds};
    schedule(&ScrollView::slide);
}

void ScrollView::moveContainer(Point offset) {
    container_->setPosition(bounces_ ? offset : withinLimits(offset));
    didScroll();
}

void ScrollView::didScroll() {
    // A copy is called, as the callback may set another through onScroll().
    if (const auto callback = scrolled_) callback();
    tellFollowers();
}

void ScrollView::tellFollowers() const {
    // A follower may add another, which hears of the next change.
    for (const auto& callback : std::vector(followers_)) callback();
}

// The finger and the wheel

void ScrollView::setTouchEnabled(bool enabled) {
    Node::setTouchEnabled(enabled);
    // The call is virtual, so a subclass drops its own state of the touch too.
    if (!enabled && dragging_) touchCancelled({});
}

bool ScrollView::isExposedAt(Point world) const { return isShown() && contains(world) && !isClippedAt(world); }

bool ScrollView::touchBegan(const Touch& touch) {
    if (!isExposedAt(touch.location)) return false;
    // A touch may halt the content between two steps or beyond a limit. endGesture() then settles
    // it even if the finger never moved.
    interrupted_ = stopGliding();
    dragging_ = true;
    moved_ = false;
    velocity_ = unmeasured_ = {};
    schedule(&ScrollView::measureSpeed);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!dragging_) return;
    const Point finger = toLocal(touch.location);
    // Once left, the dead zone no longer counts for this touch, even if the finger returns to its
    // start.
    moved_ = moved_ || leavesDeadZone(finger - toLocal(touch.start));
    if (!moved_) return;

    const Point step = alongAxes(finger - toLocal(touch.previous));
    unmeasured_ = unmeasured_ + step;
    const Point rest = withinLimits(offset());
    // Takes the resistance off the present offset, adds the finger's step, and puts the resistance
    // back on the sum. Content 20 beyond a limit stands for 20 / 0.4 = 50 of finger travel; 10
    // more make 60, shown as 24. So the content is back at the limit just when the finger has
    // undone its way.
    const Point unresisted = rest + (offset() - rest) * (1 / kOverdrag) + step;
    const Point limited = withinLimits(unresisted);
    setOffset(limited + (unresisted - limited) * kOverdrag);
}

void ScrollView::touchEnded(const Touch&) {
    if (dragging_) endGesture();
}

void ScrollView::touchCancelled(const Touch&) {
    if (!dragging_) return;
    velocity_ = {};
    endGesture();
}

bool ScrollView::wheelTurned(Point location, float steps) {
    if (!isExposedAt(location)) return false;
    if (steps == 0) return true;
    const float distance = steps * (restStep_ > 0 ? restStep_ : kWheelStep);
    const Point step = direction_ == Direction::Horizontal ? Point(distance, 0) : Point(0, -distance);
    // Counting from a place of rest lets a notch move by a whole step even when the content stands
    // between two.
    const Point from = atRest(offset());
    const Point target = atRest(from + step);
    // At an end the target is where the content already rests, so nothing is notified and a slide
    // back from beyond the limit goes on undisturbed.
    if (target != withinLimits(offset())) setOffset(target);
    return true;
}

Point ScrollView::alongAxes(Point movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

bool ScrollView::leavesDeadZone(Point travel) const {
    // A finger that goes mostly across the view is lifting something out of it. Out of a row, even a slant lifts.
    const Point along = alongAxes(travel);
    const float weightAcross = direction_ == Direction::Horizontal ? 2 : 1;
    // A finger 30 along and 20 across scrolls a column, as 30 > 20, but not a row, as 30 < 2 * 20.
    // When both axes scroll, nothing lies across and only the dead zone counts.
    return along.length() > std::max(kDeadZone, weightAcross * (travel - along).length());
}

void ScrollView::measureSpeed(float elapsed) {
    if (elapsed <= 0) return;
    const Point latest = std::exchange(unmeasured_, {}) * (1 / elapsed);
    // The old speed keeps a share that shrinks with the time passed, about 37% after 0.04 seconds.
    // A finger that pauses before it lifts thus leaves little speed to coast with.
    velocity_ = latest + (velocity_ - latest) * std::exp(-elapsed / kSpeedMemory);
    if (const float speed = velocity_.length(); speed > kFastest) velocity_ = velocity_ * (kFastest / speed);
}

void ScrollView::endGesture() {
    unschedule(&ScrollView::measureSpeed);
    dragging_ = false;
    // Content already beyond a limit doesn't coast but slides back at once.
    if (velocity_.length() >= kSlowest && withinLimits(offset()) == offset()) {
        schedule(&ScrollView::coast);
    } else if (moved_ || interrupted_) {
        settle();
    }
}

// Gliding: what the content does by itself

void ScrollView::coast(float elapsed) {
    const bool beyondLimits = withinLimits(offset()) != offset();
    // Past a limit the content brakes much harder, so it overshoots a little before settle()
    // brings it back.
    velocity_ = velocity_ * std::exp(-elapsed * (beyondLimits ? kFrictionBeyondLimits : kFriction));
    const Point next = offset() + velocity_ * elapsed;
    if (velocity_.length() < kSlowest) return settle();
    // Without bouncing, content held at its limit would go on coasting in place until its speed
    // ran out.
    if (!bounces_ && withinLimits(next) == offset()) return settle();
    moveContainer(next);
}

void ScrollView::slide(float elapsed) {
    slide_.elapsed += elapsed;
    const float left = 1 - slide_.elapsed / slide_.seconds;
    // Ends exactly on the target, and setOffset() also unschedules this method.
    if (left <= 0) return setOffset(slide_.to);
    // Squaring makes the slide fast at first and gentle at the end: after half the time only a
    // quarter of the way is left.
    moveContainer(slide_.to + (slide_.from - slide_.to) * (left * left));
}

void ScrollView::settle() {
    stopGliding();
    if (const Point rest = atRest(offset()); rest != offset()) slideTo(rest, kSettleSeconds);
}

bool ScrollView::stopGliding() {
    const bool wasGliding = isScheduled(&ScrollView::coast) || isScheduled(&ScrollView::slide);
    unschedule(&ScrollView::coast);
    unschedule(&ScrollView::slide);
    return wasGliding;
}

}  // namespace engine
