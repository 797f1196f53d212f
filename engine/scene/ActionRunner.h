// Runs the actions of one node from a timer of the main scheduler, so that they obey its time scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

class ActionRunner : public Ref {
public:
    explicit ActionRunner(Node& node) : node_(node) {}

    void run(Action action, int tag);
    /// Stops the oldest action with this tag.
    void stop(int tag);
    void stopAll();
    int count() const { return static_cast<int>(runs_.size()); }
    /// Time passes only while the runner is active.
    void setActive(bool active);

    /// Gives the actions that this frame has added their first state, so that a node about to fade in or turn over is
    /// never drawn without it.
    static void startNewActions();

private:
    struct Run;

    void step(float elapsed);
    void startNew();
    void advance(Run& run, float elapsed);
    void end(Run& run);
    void updateTimer();

    Node& node_;
    std::vector<std::shared_ptr<Run>> runs_;
    bool active_ = false;
    bool ticking_ = false;
};

}  // namespace engine
