// The game in a window: launches it, runs its frames, and tells it of the window's comings and goings.
#pragma once

#include <chrono>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/FramePacer.h"
#include "host/common/DataFolder.h"
#include "host/common/Options.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/Overlay.h"

namespace host {

class DesktopGame {
public:
    /// The options name a server and a country. Throws std::runtime_error when no window can be opened.
    DesktopGame(const Options& options, const DataFolder& data);
    ~DesktopGame();

    /// Until the game ends or the window is closed, at most 60 frames a second, 10 in the background.
    void run();
    void run(engine::FramePacer& pacer);
    /// Handles the waiting events, then moves the game on by `elapsed` seconds and draws it.
    void runFrame(float elapsed);
    /// The game and what the host shows above it. Valid until the next call.
    const engine::DrawList& compose();

    engine::SdlWindow& window() { return window_; }
    const Host& host() const { return host_; }

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void deliverReplies(std::chrono::steady_clock::time_point deadline);

    engine::SdlWindow window_;
    engine::SdlAudio audio_;
    Overlay overlay_;
    DesktopHost host_;
    DesktopInput input_;
    engine::DrawList composed_;
    bool inBackground_ = false;
};

}  // namespace host
