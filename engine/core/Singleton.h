// Services and records that exist once: made on first use, and all dropped together when the application ends.
#pragma once

#include <atomic>
#include <concepts>

#include "engine/core/Ref.h"

namespace engine {

void registerSingleton(void (*release)());
/// Drops every singleton, newest first. Afterwards the application can start again in the same process.
void releaseSingletons();

/// `class Hero : public Singleton<Hero>`. Made and released on the main thread. A counted singleton that a request
/// still holds outlives its release.
template <class T>
class Singleton {
public:
    static T& share() {
        if (!instance_) {
            instance_ = new T();
            registerSingleton(&releaseShare);
        }
        return *instance_;
    }
    /// The instance if there is one; never makes it.
    static T* existing() { return instance_; }
    static void releaseShare() {
        T* instance = instance_.exchange(nullptr);
        if constexpr (std::derived_from<T, Ref>) {
            Ptr<T>::adopt(instance);
        } else {
            delete instance;
        }
    }

private:
    static inline std::atomic<T*> instance_ = nullptr;
};

}  // namespace engine
