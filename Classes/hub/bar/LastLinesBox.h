// The box beside the chat button that shows the two latest chat lines.
#pragma once

#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/ChatBody.h"
#include "engine/scene/Node.h"

namespace game {

/// The node itself is the box's bottom-left corner. The box appears with the first line that arrives.
class LastLinesBox : public Node {
public:
    /// Takes the newest line that a player wrote, unless it has it already.
    void poll();
    /// While not allowed, lines are still taken but no box appears.
    void setAllowed(bool allowed);
    /// Until the next line arrives.
    void close() { removeAllChildren(); }

private:
    void showLines();

    std::vector<ChatBody> lines_;
    bool allowed_ = true;
};

}  // namespace game
