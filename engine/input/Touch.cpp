#include "engine/input/Touch.h"

#include <algorithm>
#include <deque>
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

}  // namespace

struct TouchDispatcher::State {
    std::vector<Registration> registrations;  // In the order they are served.
    std::deque<Claim> claims;
    Touch touch;
    int gesture = 0;  // Changes whenever a gesture ends, so that a dispatch notices a handler ending it.
    bool enabled = true;

    void unregister(const TouchHandler* handler) {
        std::erase_if(registrations, [handler](const Registration& entry) {
            return !entry.handler || entry.handler.get() == handler;
        });
    }

    /// Each claim is taken off the list before its handler hears of it, so none is finished twice.
    void finishClaims(void (TouchHandler::*finish)(const Touch&)) {
        ++gesture;
        while (!claims.empty()) {
            const Claim claim = std::move(claims.front());
            claims.pop_front();
            if (const Ptr<TouchHandler> handler = claim.handler) {
                (*handler.*(claim.revoked ? &TouchHandler::touchCancelled : finish))(touch);
            }
        }
    }

    void cancelRevokedClaims() {
        while (true) {
            const auto claim = std::ranges::find_if(claims, &Claim::revoked);
            if (claim == claims.end()) return;
            const Ptr<TouchHandler> handler = claim->handler;
            claims.erase(claim);
            if (handler) handler->touchCancelled(touch);
        }
    }

    Claim* claimOf(const TouchHandler* handler) {
        const auto claim = std::ranges::find_if(claims, [=](const Claim& c) { return c.handler.get() == handler; });
        return claim == claims.end() ? nullptr : &*claim;
    }
};

TouchDispatcher::TouchDispatcher() : state_(std::make_unique<State>()) {}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(TouchHandler* handler, int priority, Swallow swallow) {
    state_->unregister(handler);
    auto& registrations = state_->registrations;
    registrations.insert(std::ranges::lower_bound(registrations, priority, {}, &Registration::priority),
                         {handler, priority, swallow});
}

void TouchDispatcher::remove(const TouchHandler* handler) {
    state_->unregister(handler);
    if (Claim* claim = state_->claimOf(handler)) claim->revoked = true;
}

bool TouchDispatcher::contains(const TouchHandler* handler) const {
    return handler && std::ranges::any_of(state_->registrations, [handler](const Registration& entry) {
               return entry.handler.get() == handler;
           });
}

void TouchDispatcher::setEnabled(bool enabled) {
    state_->enabled = enabled;
    if (!enabled) cancelled();
}

void TouchDispatcher::began(Point location) {
    cancelled();
    if (!state_->enabled) return;
    const EventScope event;
    const int gesture = state_->gesture;
    state_->touch = {location, location, location};
    // A copy: whoever registers during this dispatch waits for the next touch.
    for (const Registration& entry : std::vector(state_->registrations)) {
        const Ptr<TouchHandler> handler = entry.handler;
        if (!handler || !handler->readyForTouches() || !contains(handler)) continue;
        const bool claimed = handler->touchBegan(state_->touch);
        const bool interrupted = gesture != state_->gesture;
        if (claimed) state_->claims.push_back({handler, interrupted || !contains(handler)});
        if (interrupted || (claimed && entry.swallow == Swallow::Yes)) break;
    }
    state_->cancelRevokedClaims();
}

void TouchDispatcher::moved(Point location) {
    if (location == state_->touch.location) return;
    const EventScope event;
    state_->touch.previous = std::exchange(state_->touch.location, location);
    for (const Claim& claim : std::deque(state_->claims)) {
        const Ptr<TouchHandler> handler = claim.handler;
        const Claim* current = handler ? state_->claimOf(handler) : nullptr;
        if (current && !current->revoked) handler->touchMoved(state_->touch);
    }
    state_->cancelRevokedClaims();
}

void TouchDispatcher::ended(Point location) {
    const EventScope event;
    state_->touch.previous = std::exchange(state_->touch.location, location);
    state_->finishClaims(&TouchHandler::touchEnded);
}

void TouchDispatcher::cancelled() {
    const EventScope event;
    state_->finishClaims(&TouchHandler::touchCancelled);
}

void TouchDispatcher::wheel(Point location, float steps) {
    if (!state_->enabled || !state_->claims.empty()) return;
    const EventScope event;
    for (const Registration& entry : std::vector(state_->registrations)) {
        const Ptr<TouchHandler> handler = entry.handler;
        if (!handler || !handler->readyForTouches()) continue;
        if (handler->wheelTurned(location, steps)) return;
        if (entry.swallow == Swallow::Yes && handler->blocksWheel()) return;
    }
}

}  // namespace engine
