// A clipped window on a larger container that the finger drags. Priority 0 by default; it never swallows.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class Direction { Horizontal, Vertical, Both };

/// Its own size is the view's; it is placed by its bottom-left corner. Content goes into `container()`.
class ScrollView : public Layer {
public:
    /// Without a container it makes an empty one. A given container keeps its size as the content size.
    ScrollView(Size viewSize, Direction direction, Ptr<Node> container = nullptr);

    Node* container() const { return container_; }
    void setContainer(Ptr<Node> container);
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size);
    void setSize(Size size) override;

    /// The container's position: (0, 0) shows its bottom left, and scrolling on makes it negative.
    Point offset() const { return container_->position(); }
    /// Notifies at once. Without bouncing the offset is kept within its limits.
    void setOffset(Point offset);
    void slideTo(Point offset, float seconds = 0.15f);
    /// The view's size less the content's. Content that is smaller than the view rests at the top left.
    Point minOffset() const;
    Point maxOffset() const { return {0, 0}; }
    void scrollToTop() { setOffset({offset().x, minOffset().y}); }

    /// On by default.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Lets the content come to rest after a gesture only where whole steps from its top left end at the view's edge,
    /// or at its far end, as a column of buttons does that shows no button halved; a notch of the wheel is then a
    /// step. An offset that is set is kept as it is. Zero, the default, rests anywhere.
    void setRestStep(float step) { restStep_ = step; }
    /// Called whenever the offset changes or is set.
    void onScroll(std::function<void()> callback) { scrolled_ = std::move(callback); }
    /// Called after that whenever the offset changes or is set, and whenever the view or its content changes size: for
    /// what stands over the view and follows it. There may be any number; each lasts as long as the view.
    void addFollower(std::function<void()> callback) { followers_.push_back(std::move(callback)); }
    bool isDragging() const { return dragging_; }
    /// Whether the current touch has left the dead zone.
    bool touchHasMoved() const { return moved_; }

    /// Switching it off ends a gesture under way.
    void setTouchEnabled(bool enabled) override;
    bool clipsChildren() const override { return true; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Point location, float steps) override;

protected:
    virtual void didScroll();
    Direction direction() const { return direction_; }
    /// Whether a world point lies on the view, and the view can be seen there.
    bool isExposedAt(Point world) const;
    /// The nearest offset at which the content rests. Only the axes that scroll are changed.
    Point withinLimits(Point offset) const;
    /// Where the content comes to rest from that offset: within the limits, and on a step when it has one.
    Point atRest(Point offset) const;

private:
    Point alongAxes(Point movement) const;
    bool leavesDeadZone(Point travel) const;
    void moveContainer(Point offset);
    void measureSpeed(float elapsed);
    void endGesture();
    void coast(float elapsed);
    void slide(float elapsed);
    void settle();
    bool stopGliding();
    void tellFollowers() const;

    struct Slide {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    Ptr<Node> container_;
    Direction direction_;
    std::function<void()> scrolled_;
    std::vector<std::function<void()>> followers_;
    Slide slide_;
    Point velocity_;
    Point unmeasured_;  // How far the finger has dragged since the speed was last measured.
    bool interrupted_ = false;
    float restStep_ = 0;
    bool bounces_ = true;
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace engine
