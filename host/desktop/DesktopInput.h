// Hands mouse and keyboard events to the overlay or the game: the mouse is the finger and Escape the back key.
#pragma once

#include <optional>

#include "engine/backends/sdl/SdlWindow.h"
#include "host/desktop/Finger.h"
#include "host/desktop/Overlay.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

class DesktopInput {
public:
    DesktopInput(engine::SdlWindow& window, Overlay& overlay);

    /// Ignores events that are not input.
    void handle(const SDL_Event& event);
    /// Once a frame, after its events.
    void finishEvents();
    void cancelGesture() { finger_.cancel(); }

private:
    engine::Point pointAt(int x, int y);
    void press(engine::Point point);
    void release(engine::Point point);
    void pressKey(const SDL_KeyboardEvent& key);
    void followTextFocus();

    engine::SdlWindow& window_;
    Overlay& overlay_;
    Finger finger_;
    engine::Point pointer_;
    /// Where the input method was opened, while it is.
    std::optional<engine::Rect> textArea_;
    bool composing_ = false;
};

}  // namespace host
