/*
 * Checks which handlers hear of a touch, in what order, and how a gesture ends. Handlers register
 * with a priority and may swallow; a press is offered to them in turn, and those that claim it get
 * the later moves and the end or a cancel. The tests change registrations before, between and
 * during these calls, and read the outcome from the shared event list.
 */
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

/// Hears of every finger, as a handler that counts them does.
class Counting : public Probe {
public:
    using Probe::Probe;
    // With true, the handler gets a gesture of its own for each finger. A plain Probe follows one
    // finger and hears of no other until that one is up.
    bool followsEveryFinger() const override { return true; }
};

class Touches : public SceneTest {
protected:
    template <class Kind = Probe>
    Probe* listener(std::string name, int priority, Swallow swallow = Swallow::No) {
        Probe* node = scene().add(make<Kind>(std::move(name), events_));
        node->listenForTouches(priority, swallow);
        // Adding the node to the running scene has just noted its "enter"; this takes that note
        // off again, so tests see touches only.
        events_.pop_back();
        return node;
    }
};

TEST_F(Touches, GoByPriorityThenNewestFirstUntilSwallowed) {
    listener("beneath", 2)->setZOrder(100);
    listener("modal", 1, Swallow::Yes);
    Probe* again = listener("again", 0);
    listener("older", 0);
    listener("first", -5);
    // Registering again makes it the newest of priority 0, ahead of older. Neither the z-order of
    // beneath nor the pause has a say in the order.
    again->listenForTouches(0, Swallow::No);
    director().pause();
    finger().began({});
    EXPECT_THAT(events(), ElementsAre("first began", "again began", "older began", "modal began"));
}

TEST_F(Touches, AHandlerIsServedOnlyWhileInTheScene) {
    const auto box = probe("box");
    box->listenForTouches(0);
    tap({});
    scene().add(box);
    tap({});
    box->detach();
    // Leaving the scene ended the registration, even by detach(), and coming back does not renew
    // it. The tap that follows leaves no note.
    scene().add(box);
    tap({});
    // The probe is freed at the end of this statement, so its registration must not outlive it.
    probe("dead")->listenForTouches(-1);
    tap({});
    EXPECT_THAT(events(), ElementsAre("box enter", "box began", "box ended", "box exit", "box enter"));
}

TEST_F(Touches, RegistrationsMayChangeDuringADispatch) {
    Probe* first = listener("first", 0);
    Probe* dropped = listener("dropped", 1);
    Probe* renewed = listener("renewed", 2);
    // Runs in the middle of the press. The new handler has to wait for the next press and the
    // dropped one is passed over, but those that only register anew keep their part in this one.
    // Their ends come in the order of their claims, though first now has 5 against 4.
    first->on("began", [&] {
        listener("new", 3);
        dropped->stopListening();
        renewed->listenForTouches(4, Swallow::No);
        first->listenForTouches(5, Swallow::No);
    });
    tap({});
    EXPECT_THAT(events(), ElementsAre("first began", "renewed began", "first ended", "renewed ended"));
}

TEST_F(Touches, AHandlerThatStopsInMidGestureIsCancelledOnce) {
    Probe* stops = listener("stops", 0);
    Probe* leaves = listener("leaves", 1);
    Probe* stays = listener("stays", 2);
    finger().began({});
    events();
    stops->stopListening();
    finger().moved({1, 1});
    // The cancel comes with the next event of the finger, after the others have been served.
    EXPECT_THAT(events(), ElementsAre("leaves moved", "stays moved", "stops cancelled"));
    // The removed node must stay alive until its cancel, which comes after its clean-up, and it
    // must not hear of the end as well.
    stays->on("moved", [&] { leaves->removeFromParent(); });
    finger().moved({2, 2});
    finger().ended({2, 2});
    EXPECT_THAT(events(), ElementsAre("leaves moved", "stays moved", "leaves exit", "leaves cleanup",
                                      "leaves cancelled", "stays ended"));
}

TEST_F(Touches, ANewPressCancelsOneThatNeverEnded) {
    listener("a", 0);
    finger().began({});
    tap({});
    // The tap has already ended this finger's gesture, so a second end goes to no handler.
    finger().ended({});
    EXPECT_THAT(events(), ElementsAre("a began", "a cancelled", "a began", "a ended"));
}

TEST_F(Touches, AHandlerFollowsOneFingerAndKeepsTheOthersItSwallows) {
    listener("list", 0);
    listener("popup", 1, Swallow::Yes);
    listener("beneath", 2);
    finger().began({});
    // Both handlers are busy with finger 0 and ignore this one, but popup still swallows it, so
    // beneath hears nothing. Notes without a number belong to finger 0.
    finger().began({5, 5}, 1);
    finger().moved({6, 6}, 1);
    finger().moved({1, 1});
    finger().ended({6, 6}, 1);
    finger().ended({1, 1});
    EXPECT_THAT(events(),
                ElementsAre("list began", "popup began", "list moved", "popup moved", "list ended", "popup ended"));

    finger().began({5, 5}, 1);
    finger().ended({5, 5}, 1);
    EXPECT_THAT(events(), ElementsAre("list began 1", "popup began 1", "list ended 1", "popup ended 1"));
}

TEST_F(Touches, AFingerThatAHandlerDoesNotSwallowGoesOn) {
    listener("list", 0);
    finger().began({});
    // Registered after finger 0 went down, so it is free to take finger 1, which list ignores and
    // lets through.
    listener("screen", 1, Swallow::Yes);
    finger().began({5, 5}, 1);
    EXPECT_THAT(events(), ElementsAre("list began", "screen began 1"));
}

TEST_F(Touches, ACountingHandlerHearsOfEachFingerOnItsOwn) {
    listener<Counting>("counter", 0, Swallow::Yes);
    listener("beneath", 1);
    finger().began({});
    finger().began({5, 5}, 1);
    finger().ended({}, 0);
    finger().began({7, 7}, 2);
    // Fingers end one by one: finger 0 is up and 1 is cancelled here, while 2 goes on moving.
    finger().cancelled(1);
    finger().moved({8, 8}, 2);
    EXPECT_THAT(events(), ElementsAre("counter began", "counter began 1", "counter ended", "counter began 2",
                                      "counter cancelled 1", "counter moved 2"));

    // The same finger pressed again never ended; all fingers go when touches are switched off.
    finger().began({9, 9}, 2);
    finger().began({}, 3);
    director().touches().setEnabled(false);
    EXPECT_THAT(events(), ElementsAre("counter cancelled 2", "counter began 2", "counter began 3",
                                      "counter cancelled 2", "counter cancelled 3"));
}

TEST_F(Touches, AHandlerThatStopsIsCancelledOnEveryFinger) {
    Probe* counter = listener<Counting>("counter", 0);
    finger().began({});
    finger().began({5, 5}, 1);
    events();
    counter->stopListening();
    // A move of finger 0 alone brings the cancel for finger 1 too, and the handler no longer hears
    // of the move itself.
    finger().moved({1, 1});
    EXPECT_THAT(events(), ElementsAre("counter cancelled", "counter cancelled 1"));
}

}  // namespace
}  // namespace engine
