// Reference-counted objects, and the strong and weak pointers to them. Counts belong to one thread at a time.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ptr;
template <class T>
class Weak;

/// Base of everything that Ptr and Weak point to. A constructor may already hand out pointers to its object.
class Ref {
public:
    Ref();
    Ref(const Ref&) : Ref() {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

    /// How many Ptr hold this object.
    int references() const { return count_; }
    /// How many objects exist, for finding leaks.
    static int liveObjects();

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;

    void retain() const { ++count_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int count_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// An owning pointer. It converts from and to a plain pointer, so functions that only look take `T*` or `T&`.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : object_(object), ref_(object) {
        if (ref_) ref_->retain();
    }
    Ptr(std::nullptr_t) {}
    Ptr(const Ptr& other) : object_(other.object_), ref_(other.ref_) {
        if (ref_) ref_->retain();
    }
    Ptr(Ptr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), ref_(std::exchange(other.ref_, nullptr)) {}
    /// From any other pointer to a T: a Ptr to a derived class, a Weak, what Node::add returns.
    template <class Other>
    requires(!std::same_as<Other, Ptr>) && requires(const Other& other, T* object) { object = other.get(); }
    Ptr(const Other& other) : Ptr(static_cast<T*>(other.get())) {}
    ~Ptr() {
        if (ref_) ref_->release();
    }
    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(ref_, other.ref_);
        return *this;
    }

    /// Takes over the reference that a new object starts with.
    static Ptr adopt(T* object) {
        Ptr result;
        result.ref_ = result.object_ = object;
        return result;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    const Ref* ref_ = nullptr;  // Kept apart so that a Ptr member needs only a forward declaration of T.
};

/// A pointer that reads as null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) alive_ = static_cast<const Ref*>(object)->aliveFlag();
    }
    template <class Other>
    requires(!std::same_as<Other, Weak>) && requires(const Other& other, T* object) { object = other.get(); }
    Weak(const Other& other) : Weak(static_cast<T*>(other.get())) {}
    /// For an interface that is not itself counted: `object` lives as long as `lifetime`.
    Weak(T* object, const Ref& lifetime) : object_(object), alive_(lifetime.aliveFlag()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A weak pointer to an owner interface that a counted object implements.
template <class Interface>
Weak<Interface> weakOwner(Interface* owner) {
    const auto* lifetime = dynamic_cast<const Ref*>(owner);
    return lifetime ? Weak<Interface>(owner, *lifetime) : Weak<Interface>();
}

/// Wraps a callback so that it does nothing once `owner` is gone, and keeps `owner` alive while it runs.
template <class Callback>
auto bound(Ref* owner, Callback callback) {
    return [weak = Weak<Ref>(owner), callback = std::move(callback)](auto&&... args) mutable -> void {
        if (const Ptr<Ref> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Marks the handling of one event (touch, timer, action, reply). Scopes nest; the outermost one counts.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    /// Keeps `object` alive until the current event has been handled; outside any event, until the next one has.
    static void keep(Ptr<Ref> object);
};

}  // namespace engine
