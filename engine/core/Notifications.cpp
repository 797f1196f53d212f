/*
 * Keeps callbacks by observer and name and runs the matching ones, in the order they were
 * registered, when a name is posted.
 */
#include "engine/core/Notifications.h"

#include <algorithm>

namespace engine {

void Notifications::observe(Ref* observer, std::string name, std::function<void()> callback) {
    // Observing the same name again replaces the callback and moves it to the end of the order.
    forget(observer, name);
    observations_.push_back({observer, std::move(name), std::move(callback)});
}

void Notifications::forget(const Ref* observer, std::string_view name) {
    std::erase_if(observations_, [&](const Observation& observation) {
        // Entries whose observer has become null are swept out here too, whatever their name.
        return !observation.observer || (observation.observer.get() == observer && observation.name == name);
    });
}

void Notifications::post(std::string_view name) {
    const EventScope event;
    // A callback may observe or forget, so this walks a copy and asks whether each entry still stands.
    for (const Observation& observation : std::vector(observations_)) {
        const Ptr<Ref> observer = observation.observer;
        if (!observer || observation.name != name) continue;
        // An entry forgotten by an earlier callback is skipped; one added meanwhile is not in the
        // copy and waits for the next post.
        const bool stands = std::ranges::any_of(observations_, [&](const Observation& current) {
            return current.observer.get() == observer.get() && current.name == name;
        });
        if (stands) observation.callback();
    }
}

}  // namespace engine
