// The game's window. It can be resized freely; the picture keeps its shape between black bars.
#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"

struct SDL_Window;

namespace engine {

class SdlWindow {
public:
    /// Throws std::runtime_error when there is no display to open it on.
    SdlWindow(const std::string& title, Size size);

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* handle() { return window_.get(); }

    /// Between the window's coordinates, in which mouse events come, and the world points last presented.
    Point toWorld(Point inWindow) const;
    Point toWindow(Point world) const;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    float pixelDensity() const;

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
