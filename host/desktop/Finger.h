// Turns the mouse into a finger.
#pragma once

#include "engine/core/Geometry.h"

namespace host {

/// A mouse reports a drag in steps of a point or two, but the screens lift a card only on one long move. So a
/// gesture's first move is held back until the pointer has travelled far enough; after that there is one a frame.
class Finger {
public:
    static constexpr float kFirstMove = 24;

    /// All in world points.
    void press(engine::Point at);
    void moveTo(engine::Point at) { pointer_ = at; }
    void release(engine::Point at);
    void cancel();
    /// Sends this frame's move, if there is one.
    void flush();

    bool isDown() const { return down_; }

private:
    engine::Point pointer_;
    engine::Point sent_;
    bool down_ = false;
    bool moving_ = false;
};

}  // namespace host
