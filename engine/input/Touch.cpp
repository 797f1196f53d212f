/*
 * Offers each new finger to the registered handlers in priority order and records those that claim
 * it; later moves, lifts and cancellations go to the recorded claims, not to the registrations.
 * Handlers may call back into the dispatcher, so loops that call them run over copies or search
 * afresh, and a finger is found again by its serial. Removing a handler only marks its claims as
 * revoked; began and moved send the owed cancellations once their own round is over.
 */
#include "engine/input/Touch.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registration {
    Weak<TouchHandler> handler;
    int priority;
    Swallow swallow;
};

struct Claim {
    Weak<TouchHandler> handler;
    bool revoked;  // The handler has stopped listening since, and is owed a cancellation.
};

/// A finger that is down, and the handlers that claimed it.
struct Finger {
    Touch touch;
    std::deque<Claim> claims;
    long serial;  // Tells it from a later finger of the same number.

    Claim* claimOf(const TouchHandler* handler) {
        const auto claim = std::ranges::find_if(claims, [=](const Claim& c) { return c.handler.get() == handler; });
        return claim == claims.end() ? nullptr : &*claim;
    }

    /// Each claim is taken off the list before its handler hears of it, so that none is finished twice.
    void finish(void (TouchHandler::*ending)(const Touch&)) {
        while (!claims.empty()) {
            const Claim claim = std::move(claims.front());
            claims.pop_front();
            // The Ptr keeps the handler alive through the call. A revoked claim gets
            // touchCancelled even when the finger was lifted normally.
            if (const Ptr<TouchHandler> handler = claim.handler) {
                (*handler.*(claim.revoked ? &TouchHandler::touchCancelled : ending))(touch);
            }
        }
    }
};

}  // namespace

struct TouchDispatcher::State {
    std::vector<Registration> registrations;  // In the order they are served.
    // Handlers may press, lift or cancel fingers while they hear of one, so a finger is looked up again after each.
    std::vector<Finger> fingers;
    long serials = 0;
    bool enabled = true;

    // Drops the entries whose handler is gone as well, so the list is purged at each add and
    // remove.
    void unregister(const TouchHandler* handler) {
        std::erase_if(registrations, [handler](const Registration& entry) {
            return !entry.handler || entry.handler.get() == handler;
        });
    }

    Finger* withNumber(int number) {
        const auto finger = std::ranges::find(fingers, number, [](const Finger& f) { return f.touch.finger; });
        return finger == fingers.end() ? nullptr : &*finger;
    }

    Finger* withSerial(long serial) {
        const auto finger = std::ranges::find(fingers, serial, &Finger::serial);
        return finger == fingers.end() ? nullptr : &*finger;
    }

    /// Whether the handler follows a finger other than this one.
    bool holdsAnother(const TouchHandler* handler, long serial) {
        return std::ranges::any_of(fingers, [&](Finger& finger) {
            const Claim* claim = finger.claimOf(handler);
            // A revoked claim does not count, so a handler that was removed and added again can
            // take a new finger before its old claim is cancelled.
            return finger.serial != serial && claim && !claim->revoked;
        });
    }

    /// Takes the finger off the screen before its handlers hear of it.
    void finish(int number, void (TouchHandler::*ending)(const Touch&), std::optional<Point> liftedAt = {}) {
        Finger* found = withNumber(number);
        if (!found) return;
        Finger finger = std::move(*found);
        std::erase_if(fingers, [&](const Finger& f) { return f.serial == finger.serial; });
        // The old location becomes previous: a finger last at (10, 10) and lifted at (12, 15) ends
        // with a delta of (2, 5). A cancelled finger keeps its last two points.
        if (liftedAt) finger.touch.previous = std::exchange(finger.touch.location, *liftedAt);
        finger.finish(ending);
    }

    void cancelRevokedClaims() {
        // Searches from the start each round, since touchCancelled may change the fingers or
        // revoke more claims. The claim is erased before the call so that no later round finds it
        // again.
        while (true) {
            const auto finger =
                std::ranges::find_if(fingers, [](Finger& f) { return std::ranges::any_of(f.claims, &Claim::revoked); });
            if (finger == fingers.end()) return;
            const auto claim = std::ranges::find_if(finger->claims, &Claim::revoked);
            const Ptr<TouchHandler> handler = claim->handler;
            const Touch touch = finger->touch;
            finger->claims.erase(claim);
            if (handler) handler->touchCancelled(touch);
        }
    }
};

TouchDispatcher::TouchDispatcher() : state_(std::make_unique<State>()) {}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(TouchHandler* handler, int priority, Swallow swallow) {
    state_->unregister(handler);
    auto& registrations = state_->registrations;
    // lower_bound finds the first entry that is not below the priority, so with 0, 5, 5, 9 a new 5
    // goes in front of both others.
    registrations.insert(std::ranges::lower_bound(registrations, priority, {}, &Registration::priority),
                         {handler, priority, swallow});
}

void TouchDispatcher::remove(const TouchHandler* handler) {
    state_->unregister(handler);
    for (Finger& finger : state_->fingers) {
        if (Claim* claim = finger.claimOf(handler)) claim->revoked = true;
    }
}

bool TouchDispatcher::contains(const TouchHandler* handler) const {
    return handler && std::ranges::any_of(state_->registrations, [handler](const Registration& entry) {
               return entry.handler.get() == handler;
           });
}

void TouchDispatcher::setEnabled(bool enabled) {
    // Set before the cancellations, so a handler that presses a finger from touchCancelled is
    // turned away and the loop in cancelled comes to an end.
    state_->enabled = enabled;
    if (!enabled) cancelled();
}

void TouchDispatcher::began(Point location, int finger) {
    cancelled(finger);
    if (!state_->enabled) return;
    const EventScope event;
    const Touch touch{location, location, location, finger};
    const long serial = ++state_->serials;
    state_->fingers.push_back({touch, {}, serial});
    std::vector<Ptr<TouchHandler>> interrupted;
    // A copy: whoever registers during this dispatch waits for the next touch.
    for (const Registration& entry : std::vector(state_->registrations)) {
        const Ptr<TouchHandler> handler = entry.handler;
        // The loop runs over a copy, so contains asks the live list whether an earlier handler has
        // removed this one meanwhile.
        if (!handler || !handler->readyForTouches() || !contains(handler)) continue;
        if (!handler->followsEveryFinger() && state_->holdsAnother(handler, serial)) {
            if (entry.swallow == Swallow::Yes) break;
            continue;
        }
        const bool claimed = handler->touchBegan(touch);
        // touchBegan may have added or erased fingers, which moves them in the vector, so a
        // pointer from before the call would not hold.
        Finger* down = state_->withSerial(serial);
        // A handler that removed itself inside touchBegan had no claim yet for remove to mark, so
        // its claim starts out revoked and is cancelled below.
        if (claimed && down) down->claims.push_back({handler, !contains(handler)});
        if (claimed && !down) interrupted.push_back(handler);
        if (!down || (claimed && entry.swallow == Swallow::Yes)) break;
    }
    state_->cancelRevokedClaims();
    // Their finger was lifted or cancelled while they claimed it.
    for (const Ptr<TouchHandler>& handler : interrupted) handler->touchCancelled(touch);
}

void TouchDispatcher::moved(Point location, int finger) {
    Finger* down = state_->withNumber(finger);
    if (!down || location == down->touch.location) return;
    const EventScope event;
    down->touch.previous = std::exchange(down->touch.location, location);
    const Touch touch = down->touch;
    const long serial = down->serial;
    // A handler may lift the finger or remove another handler, so each claim of the copy is
    // checked against the live finger before the move is passed on.
    for (const Claim& claim : std::deque(down->claims)) {
        const Ptr<TouchHandler> handler = claim.handler;
        Finger* current = handler ? state_->withSerial(serial) : nullptr;
        const Claim* held = current ? current->claimOf(handler) : nullptr;
        if (held && !held->revoked) handler->touchMoved(touch);
    }
    state_->cancelRevokedClaims();
}

void TouchDispatcher::ended(Point location, int finger) {
    const EventScope event;
    state_->finish(finger, &TouchHandler::touchEnded, location);
}

void TouchDispatcher::cancelled(int finger) {
    const EventScope event;
    state_->finish(finger, &TouchHandler::touchCancelled);
}

void TouchDispatcher::cancelled() {
    const EventScope event;
    while (!state_->fingers.empty())
        state_->finish(state_->fingers.front().touch.finger, &TouchHandler::touchCancelled);
}

void TouchDispatcher::wheel(Point location, float steps) {
    const auto claimed = [](const Finger& finger) { return !finger.claims.empty(); };
    if (!state_->enabled || std::ranges::any_of(state_->fingers, claimed)) return;
    const EventScope event;
    for (const Registration& entry : std::vector(state_->registrations)) {
        const Ptr<TouchHandler> handler = entry.handler;
        if (!handler || !handler->readyForTouches()) continue;
        if (handler->wheelTurned(location, steps)) return;
        // A swallowing handler ends the walk even when it did not use the wheel, unless its
        // blocksWheel returns false.
        if (entry.swallow == Swallow::Yes && handler->blocksWheel()) return;
    }
}

}  // namespace engine
