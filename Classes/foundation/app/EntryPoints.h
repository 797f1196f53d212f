// What a host calls, always on the main thread. Touches, text and the back key go to the director instead.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "host/Host.h"

namespace game {

struct LaunchOptions {
    /// Must live until `shutDown`.
    const host::Host* host = nullptr;
    /// Where the settings, the cookie and the downloads are kept. It must exist.
    std::string dataFolder;
    /// The packaged content. Empty means "package" in the folder of the built packs.
    std::string packageFolder;
    /// Such as "http://127.0.0.1:4469/orvandel/". Empty keeps the built-in address.
    std::string versionServer;
    /// In pixels.
    engine::Size frame;
};

/// Starts the game at its logo scene. The host has installed a renderer and a sound output, and then runs the frames.
void launch(const LaunchOptions& options);
bool isLaunched();
/// The graphics context was lost and made again.
void restoreContext();
void enterBackground();
void enterForeground();
/// Logs out and returns to the login scene.
void backToGameStartLayer();
/// Ends the director; the host sees `hasEnded` and shuts down.
void exitGame();
/// Stops the game's threads and drops all of its state, the director included. `launch` may follow.
void shutDown();

}  // namespace game
