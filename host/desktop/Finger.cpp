/*
 * Passes the mouse to the game as a gesture that begins, moves at most once a flush, and then ends
 * or is cancelled.
 */
#include "host/desktop/Finger.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace host {

using engine::director;
using engine::Point;

void Finger::press(Point at) {
    cancel();
    down_ = true;
    moving_ = false;
    pointer_ = sent_ = at;
    director().touches().began(at);
}

void Finger::flush() {
    if (!down_ || pointer_ == sent_) return;
    // Measured along an axis, as the screens do.
    const Point travelled = pointer_ - sent_;
    // After a press at (100, 100), (115, 110) is held back, as 15 < 24, and (130, 112) goes out as
    // one move.
    if (!moving_ && std::max(std::abs(travelled.x), std::abs(travelled.y)) < kFirstMove) return;
    moving_ = true;
    sent_ = pointer_;
    director().touches().moved(sent_);
}

void Finger::release(Point at) {
    moveTo(at);
    flush();
    // An unsent wobble is dropped here, so a click ends exactly where it began.
    if (std::exchange(down_, false)) director().touches().ended(sent_);
}

void Finger::cancel() {
    if (std::exchange(down_, false)) director().touches().cancelled();
}

}  // namespace host
