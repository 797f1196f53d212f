// A change to a node over time. An Action is a value: it can be kept, copied and run on any number of nodes.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One run of an action on one node.
class Motion {
public:
    virtual ~Motion() = default;
    /// `progress` runs from 0 to 1; the last call is with exactly 1.
    virtual void update(float progress) = 0;
    /// The action was stopped, perhaps from inside `update`. Only instant steps may still follow in that call.
    virtual void stop() {}
    /// Whether stopping made it leave out a step, so that its end was never reached.
    virtual bool wasCutShort() const { return false; }
};

/// Made by the functions of engine/actions/Actions.h.
struct Action {
    float duration = 0;
    /// Called when the action's turn comes, so it starts from the node's state at that moment.
    std::function<std::unique_ptr<Motion>(Node&)> start;
    bool endless = false;
};

}  // namespace engine
