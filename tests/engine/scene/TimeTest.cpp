/*
 * Checks timers and actions against the scheduler's clock. The tests advance time either frame by
 * frame with wait() or in one long update, then compare ticks, positions and notes. Time reaches a
 * node only while it is in the running scene, and a removal with clean-up ends its timers and
 * actions for good.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Time : public SceneTest {
protected:
    /// Counts its timer in `ticks_`, and moves right at 60 points a second.
    Ptr<Node> walker() {
        auto node = make<Node>();
        node->schedule("tick", 0.5f, [this] { ++ticks_; });
        node->run(act::forever(act::moveBy(0.25f, {15, 0})));
        return node;
    }

    // Shared by all walkers of a test, so two of them running add up here.
    int ticks_ = 0;
};

TEST_F(Time, RunsOnlyInTheSceneHiddenOrNotAndEndsWithTheCleanUp) {
    const auto node = walker();
    wait(1);
    scene().add(node).visible(false);
    wait(1);
    EXPECT_EQ(ticks_, 2);
    // Unlike removeFromParent(), this keeps the timer and the action: they stand still outside the
    // scene and go on when the node is back. Two seconds in the scene thus give 4 ticks and 120
    // points, and the time after the real removal adds nothing.
    node->detach();
    wait(1);
    scene().add(node);
    wait(1);
    node->removeFromParent();
    scene().add(node);
    wait(1);
    EXPECT_EQ(ticks_, 4);
    EXPECT_THAT(node->position(), IsAt(120, 0));
}

TEST_F(Time, ObeysPausesAndTheTimeScale) {
    Node* parent = scene().add(walker());
    Node* child = parent->add(walker());
    director().pause();
    wait(1);
    director().resume();
    parent->pause();
    // One second of frames now counts as two, so the child alone makes 4 ticks and 120 points.
    // Pausing the parent does not pause its child.
    Scheduler::main().setTimeScale(2);
    wait(1);
    EXPECT_EQ(ticks_, 4);
    EXPECT_THAT(parent->position(), IsAt(0, 0));
    EXPECT_THAT(child->position(), IsAt(120, 0));
}

TEST_F(Time, ALongFrameRunsEveryStepOnceAndInOrder) {
    Node* node = scene().add(make<Node>());
    node->run(act::sequence(act::animate({}, 1), act::call(note("a")), act::delay(0),
                            act::repeat(act::sequence(act::moveBy(0.1f, {5, 0}), act::call(note("b"))), 2),
                            act::together(act::easeExponentialOut(act::scaleTo(0.2f, 3)), act::call(note("c"))),
                            act::sequence(std::vector<Action>()), act::call(note("d"))));
    // A single frame longer than all the steps together: each step must hand its unused time to
    // the next, and empty or zero-length steps must not stop the chain.
    director().update(5);
    EXPECT_THAT(events(), ElementsAre("a", "b", "b", "c", "d"));
    EXPECT_EQ(node->x(), 10);
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(Time, OnlyInstantStepsFollowARemoval) {
    const Weak<Node> node = scene().add(make<Node>());
    node->run(
        act::sequence(act::sequence(act::delay(0.1f), act::removeSelf(), act::call(note("instant")), act::delay(0.01f)),
                      act::call(note("late"))));
    // Due at 0.2 s, after the removal at 0.1 s, so it must not run although the same frame covers
    // both moments.
    node->run(act::sequence(act::delay(0.2f), act::call(note("other"))));
    director().update(1);
    EXPECT_THAT(events(), ElementsAre("instant"));
    EXPECT_FALSE(node);
}

TEST_F(Time, AStepMayReplaceItsNodesActions) {
    Node* node = scene().add(make<Node>());
    // The call stops the very action it is running in. If that one survived, it would start the
    // move again and an action would still be running at the end.
    node->run(act::forever(act::sequence(act::delay(0.5f), act::call([node] {
                                             node->stopAllActions();
                                             node->run(act::moveTo(0.5f, {0, 30}));
                                         }))));
    wait(1);
    EXPECT_THAT(node->position(), IsAt(0, 30));
    EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(Time, AnActionShowsItsFirstStateInTheFrameThatRunsIt) {
    Node* face = nullptr;
    scene().scheduleOnce("reveal", 0, [&] { face = scene().add(make<Node>()).run(act::fadeIn(1)); });
    frame();
    // The action starts inside a timer of this frame. Without its first state applied at once, the
    // node would be drawn opaque for one frame.
    EXPECT_EQ(face->opacity(), 0);
}

TEST_F(Time, MovesAddUpAndTurnsTakeTheShortWay) {
    Node* node = scene().add(make<Node>()).rotation(350);
    node->run(act::moveTo(1, {100, 0}));
    node->run(act::moveBy(0.5f, {0, 40}));
    node->run(act::rotateTo(1, 30));
    wait(0.5f);
    // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which the remainder
    // brings to 10. The long way would give 190.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 10, 0.01);
    wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(100, 40));
}

TEST_F(Time, AnAnimationShowsItsFramesAndMayRestoreTheFirst) {
    Sprite* sprite = scene().add(make<Sprite>());
    TextureCache& textures = director().textures();
    sprite->run(
        act::animate({textures.picture("1.png"), textures.picture("2.png")}, 0.5f, act::AfterAnimation::RestoreFrame));
    // Each picture lasts 0.5 s, so the looks at 0.4, 0.8 and 1.2 s find the first, the second and
    // then the frame from before the animation.
    for (const char* name : {"1.png", "2.png", ""}) {
        wait(0.4f);
        EXPECT_EQ(sprite->frame().name, name);
    }
}

TEST_F(Time, AStoppedBlinkLeavesTheNodeVisible) {
    scene().run(act::blink(1, 2), 5);
    frame();
    EXPECT_FALSE(scene().isVisible());
    // Stops the blink in its hidden phase, so the stop itself has to make the node visible again.
    scene().stopAction(5);
    EXPECT_TRUE(scene().isVisible());
}

}  // namespace
}  // namespace engine
