// Named announcements between objects that do not know each other.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {

class Notifications : public Singleton<Notifications> {
public:
    /// An observer has one callback per name, which ends when the observer is gone.
    void observe(Ref* observer, std::string name, std::function<void()> callback);
    void forget(const Ref* observer, std::string_view name);
    void post(std::string_view name);

private:
    struct Observation {
        Weak<Ref> observer;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<Observation> observations_;
};

}  // namespace engine
