// The fingers on the screen, and the dispatcher that offers each to handlers by priority.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// All points are world points.
struct Touch {
    Point location;
    Point previous;
    Point start;
    /// The finger, the same from its press to its lift. The number of a lifted finger may come back for another.
    int finger = 0;

    Point delta() const { return location - previous; }
};

/// Whether a claimed touch is kept from the handlers that come later.
enum class Swallow : bool { No, Yes };

class TouchHandler : public Ref {
public:
    /// True claims the touch: its moves and its end, or its cancellation, then come here.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// The mouse wheel turned over `location`, upwards when positive. True when it was used.
    virtual bool wheelTurned(Point /*location*/, float /*steps*/) { return false; }
    /// Whether a swallowing handler keeps the wheel from those that come later, as a modal layer must.
    virtual bool blocksWheel() const { return true; }
    /// A handler that is not ready keeps its place in the order but is passed over.
    virtual bool readyForTouches() const { return true; }
    /// Most handlers follow one finger at a time. While such a handler holds a finger, another one passes it by
    /// unheard, and goes no further when the handler swallows: a screen that is dragging or a modal pop-up keeps it.
    virtual bool followsEveryFinger() const { return false; }
};

/// Lowest priority first; at equal priority the newest registration first. Each finger is offered on its own.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    /// Adding a handler again replaces its registration. Handlers are held weakly.
    void add(TouchHandler* handler, int priority, Swallow swallow);
    /// A touch that the handler has claimed is cancelled at the next touch event, never from inside this call.
    void remove(const TouchHandler* handler);
    bool contains(const TouchHandler* handler) const;
    /// Disabling cancels the gesture under way.
    void setEnabled(bool enabled);

    /// A finger that is pressed again without having been lifted first has its gesture cancelled.
    void began(Point location, int finger = 0);
    void moved(Point location, int finger = 0);
    void ended(Point location, int finger = 0);
    void cancelled(int finger);
    /// Every finger's gesture.
    void cancelled();
    /// Only while no finger is claimed.
    void wheel(Point location, float steps);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
