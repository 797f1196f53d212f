// The banner that scrolls the server's broadcasts across the screen, each once and one at a time.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Node.h"

namespace game {

/// The node itself is the banner's centre.
class BroadcastBanner : public Node {
public:
    /// Starts the oldest broadcast not yet shown, unless one is running.
    void poll();

private:
    void show(const Json& segments);
    void removeSystemPost() { removeAllChildren(); }
};

}  // namespace game
