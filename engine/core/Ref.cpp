#include "engine/core/Ref.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<int> objectCount = 0;
thread_local int eventDepth = 0;
thread_local std::vector<Ptr<Ref>> keptObjects;

}  // namespace

Ref::Ref() { objectCount.fetch_add(1, std::memory_order_relaxed); }

Ref::~Ref() {
    if (alive_) *alive_ = false;
    objectCount.fetch_sub(1, std::memory_order_relaxed);
}

int Ref::liveObjects() { return objectCount; }

void Ref::release() const {
    if (--count_ != 0) return;
    // Weak pointers go null before any destructor runs, and a Ptr made by a destructor cannot delete twice.
    constexpr int kDying = -(1 << 30);
    count_ = kDying;
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(count_ > 0);
    return alive_;
}

EventScope::EventScope() { ++eventDepth; }

EventScope::~EventScope() {
    // What is released here may hand over more.
    while (eventDepth == 1 && !keptObjects.empty()) std::exchange(keptObjects, {}).clear();
    --eventDepth;
}

void EventScope::keep(Ptr<Ref> object) { keptObjects.push_back(std::move(object)); }

}  // namespace engine
