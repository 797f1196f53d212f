/*
 * Starts SDL's video, opens a resizable window with a renderer for it, and converts points between
 * window and world. Video must be running before a window is made, as its size is fitted to the
 * desktop first. Conversions go through output pixels, which may be finer than window units.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backends/sdl/QuietTerminal.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

std::runtime_error cannotOpen(const std::string& reason) {
    return std::runtime_error("Cannot open a window: " + reason + ".");
}

/// A window larger than the desktop starts smaller, in the same shape. Without a display nothing limits it.
Size fittingDesktop(Size size) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return size;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return size;
    const Size room(desktop.w, desktop.h);
    // The 1 keeps a small window from growing. On 1366 by 728 usable units, 1920 by 1080 is scaled
    // by about 0.674 to 1294 by 728.
    return size * std::min({1.f, room.width / size.width, room.height / size.height});
}

}  // namespace

SdlWindow::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the program as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw cannotOpen(SDL_GetError());

    // Left to itself, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw cannotOpen("there is no display");
    }
}

SdlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlWindow::SdlWindow(const std::string& title, Size size) : window_(nullptr, SDL_DestroyWindow) {
    const Size shown = fittingDesktop(size);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(shown.width), static_cast<int>(shown.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw cannotOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(handle(), kSmallestWidth, kSmallestHeight);
    renderer_ = std::make_unique<SdlRenderer>(handle());
}

float SdlWindow::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A window 800 units wide with an output of 1600 pixels gives 2.
    return renderer_->outputSize().width / static_cast<float>(std::max(width, 1));
}

// The projection works in pixels: at a density of 2, 100 in the window is pixel 200. toWindow()
// takes the same steps backwards.
Point SdlWindow::toWorld(Point inWindow) const { return renderer_->projection().toWorld(inWindow * pixelDensity()); }

Point SdlWindow::toWindow(Point world) const { return renderer_->projection().toPixel(world) * (1 / pixelDensity()); }

}  // namespace engine
