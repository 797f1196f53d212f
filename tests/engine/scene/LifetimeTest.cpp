/*
 * Drives a running scene through removals, hooks and scene changes, and checks when nodes enter,
 * exit, are cleaned up and are freed. Probes write to the fixture's event list, so an expected
 * list proves both the calls and their order, and reading it empties it for the next step. Weak
 * references tell when an object has gone.
 */
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

using Lifetime = SceneTest;

TEST_F(Lifetime, ARemovedNodeLivesUntilTheEventIsOver) {
    const Weak<Node> panel = scene().add(make<Node>());
    const Weak<Probe> button = panel->add(probe("button"));
    button->listenForTouches(0);
    button->on("ended", [&] {
        panel->removeFromParent();
        panel->removeFromParent();
        // No node here is given tag 7, and the panel has no parent by the second removal, so both
        // calls must change nothing.
        scene().removeChildByTag(7);
        EXPECT_TRUE(panel);
    });
    tap({});
    EXPECT_FALSE(panel);
    EXPECT_FALSE(button);
    EXPECT_THAT(events(), ElementsAre("button enter", "button began", "button ended", "button exit", "button cleanup"));
}

TEST_F(Lifetime, HooksMayChangeTheTreeWhileItEnters) {
    const auto parent = probe("parent");
    Probe* first = parent->add(probe("first"));
    Probe* second = parent->add(probe("second"));
    // Runs while the parent is still entering its children: second leaves before its turn and gets
    // a cleanup without an enter, while late still enters, ahead of the parent.
    first->on("enter", [&] {
        second->removeFromParent();
        parent->add(probe("late"), -1);
    });
    scene().add(parent);
    EXPECT_THAT(events(), ElementsAre("first enter", "second cleanup", "late enter", "parent enter"));
}

TEST_F(Lifetime, EachHookRunsOnceWhateverTheHooksRemove) {
    const auto parent = probe("parent");
    Probe* first = parent->add(probe("first"));
    Probe* second = parent->add(probe("second"));
    second->on("cleanup", [&] {
        first->removeFromParent();
        parent->removeFromParent();
    });
    scene().add(parent);
    events();
    parent->removeFromParent();
    const Events removal{"first exit",     "second exit",   "parent exit",
                         "parent cleanup", "first cleanup", "second cleanup"};
    EXPECT_EQ(events(), removal);
    EXPECT_THAT(scene().children(), IsEmpty());

    // Nothing here holds first once it has left the parent, so the reaction that uses its raw
    // pointer is replaced before second is cleaned up again.
    second->on("cleanup", [] {});
    scene().add(parent)->removeFromParent();
    EXPECT_THAT(events(), ElementsAre("second enter", "parent enter", "second exit", "parent exit", "parent cleanup",
                                      "second cleanup"));
}

TEST_F(Lifetime, ADyingParentStillReachesItsChildren) {
    struct Owner : Node {
        // A destructor's body runs before the members and the Node base are destroyed, so box and
        // the list of children still exist here.
        ~Owner() override { dismiss(box); }
        Weak<Node> box = add(make<Node>());
    };
    auto owner = make<Owner>();
    const Ptr<Node> survivor = owner->add(make<Node>());
    owner = nullptr;
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(Lifetime, OnlyTheLastSceneAskedForInAFrameRuns) {
    const Weak<Scene> old = &scene();
    director().replaceScene(make<Reporting<Scene>>("skipped", events_));
    director().replaceScene(make<Reporting<Scene>>("next", events_));
    director().nextScene()->add(probe("box"));
    EXPECT_EQ(director().runningScene(), old);
    frame();
    EXPECT_FALSE(old);
    EXPECT_THAT(events(), ElementsAre("skipped cleanup", "box enter", "next enter"));
}

TEST_F(Lifetime, AFadeChangesTheSceneInTheDarkAndTouchesWait) {
    scene().add(probe("old"))->listenForTouches(0);
    const auto next = make<Scene>();
    next->add(probe("new"))->listenForTouches(0);
    finger().began({});
    events();
    director().replaceScene(next, 1);
    // 27 frames, just short of the middle of the fade: the old scene still runs, but its held
    // touch is already cancelled.
    wait(0.45f);
    EXPECT_THAT(events(), ElementsAre("old cancelled"));
    EXPECT_GT(director().buildDrawList().vertices.at(0).colour.a, 200);
    wait(0.15f);
    // At 0.6 s the new scene has entered, yet this tap must leave no note because the fade is not
    // over.
    tap({});
    EXPECT_THAT(events(), ElementsAre("old exit", "old cleanup", "new enter"));
    wait(0.5f);
    tap({});
    EXPECT_THAT(events(), ElementsAre("new began", "new ended"));
    EXPECT_THAT(director().buildDrawList().vertices, IsEmpty());
}

}  // namespace
}  // namespace engine
