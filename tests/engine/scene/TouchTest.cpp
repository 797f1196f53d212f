#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Touches : public SceneTest {
protected:
    Probe* listener(std::string name, int priority, Swallow swallow = Swallow::No) {
        Probe* node = scene().add(probe(std::move(name)));
        node->listenForTouches(priority, swallow);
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
    scene().add(box);
    tap({});
    probe("dead")->listenForTouches(-1);
    tap({});
    EXPECT_THAT(events(), ElementsAre("box enter", "box began", "box ended", "box exit", "box enter"));
}

TEST_F(Touches, RegistrationsMayChangeDuringADispatch) {
    Probe* first = listener("first", 0);
    Probe* dropped = listener("dropped", 1);
    Probe* renewed = listener("renewed", 2);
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
    EXPECT_THAT(events(), ElementsAre("leaves moved", "stays moved", "stops cancelled"));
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
    finger().ended({});
    EXPECT_THAT(events(), ElementsAre("a began", "a cancelled", "a began", "a ended"));
}

}  // namespace
}  // namespace engine
