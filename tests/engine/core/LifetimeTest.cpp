/*
 * Checks how long objects live around callbacks, watching them through weak references that turn
 * false when the object dies. Event scopes, bound callbacks and notifications are each made to
 * lose an owner while work is still going on.
 */
#include <gtest/gtest.h>

#include "engine/core/Notifications.h"

namespace engine {
namespace {

TEST(Lifetime, WhatIsKeptLivesUntilTheOutermostEventEnds) {
    Weak<Ref> watched;
    {
        const EventScope outer;
        {
            const EventScope inner;
            const auto object = make<Ref>();
            watched = object;
            // The local reference ends with the inner scope, so from there on the outer scope
            // alone keeps the object.
            EventScope::keep(object);
        }
        EXPECT_TRUE(watched);
    }
    EXPECT_FALSE(watched);
}

TEST(Lifetime, ABoundCallbackEndsWithItsOwner) {
    auto owner = make<Ref>();
    const Weak<Ref> watched = owner;
    int calls = 0;
    auto callback = bound(owner, [&] {
        // This drops the last outside reference during the call. The object must last until the
        // callback returns, and the second call must then do nothing.
        owner = nullptr;
        EXPECT_TRUE(watched);
        ++calls;
    });
    callback();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Notifications, SkipObserversThatLeftDuringThePost) {
    Notifications centre;
    auto first = make<Ref>(), forgotten = make<Ref>(), destroyed = make<Ref>();
    std::string heard;
    // Observing the same name again for the same owner replaces the earlier callback, so
    // "replaced" is not heard.
    centre.observe(first, "news", [&] { heard += "replaced "; });
    centre.observe(first, "news", [&] {
        heard += "first";
        centre.forget(forgotten, "news");
        destroyed = nullptr;
    });
    centre.observe(forgotten, "news", [&] { heard += " forgotten"; });
    centre.observe(destroyed, "news", [&] { heard += " destroyed"; });
    centre.observe(first, "other", [&] { heard += " other"; });
    centre.post("news");
    EXPECT_EQ(heard, "first");
}

}  // namespace
}  // namespace engine
