#include "host/desktop/DesktopGame.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "Classes/foundation/app/EntryPoints.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using engine::director;

constexpr double kFramesPerSecond = 60;
constexpr double kFramesPerSecondInBackground = 10;
/// After a stall the game goes on from where it was instead of jumping.
constexpr float kLongestStep = 0.25f;
constexpr auto kTimeForReplies = 8ms;

}  // namespace

DesktopGame::DesktopGame(const Options& options, const DataFolder& data)
    : window_("Brakenhold", options.frame),
      host_(overlay_, data.deviceId(), options.country),
      input_(window_, overlay_) {
    director().setRenderer(&window_.renderer());
    game::launch({.host = &host_, .dataFolder = data.path(), .versionServer = options.server, .frame = options.frame});
}

DesktopGame::~DesktopGame() {
    // A phone always sends an application to the background before it ends it, and that is when the game saves.
    setInBackground(true);
    game::shutDown();
}

void DesktopGame::run() {
    engine::FramePacer pacer(kFramesPerSecond);
    run(pacer);
}

// Where the driver does not wait for the display, as when drawing without a graphics card, presenting returns at once.
void DesktopGame::run(engine::FramePacer& pacer) {
    while (!director().hasEnded()) {
        pacer.setRate(inBackground_ ? kFramesPerSecondInBackground : kFramesPerSecond);
        runFrame(std::min(static_cast<float>(pacer.beginFrame()), kLongestStep));
    }
}

void DesktopGame::runFrame(float elapsed) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    input_.finishEvents();
    if (!director().isAnimating() || director().hasEnded()) return;
    director().update(elapsed);
    deliverReplies(Clock::now() + kTimeForReplies);
    window_.renderer().present(compose(), director().visibleArea());
}

const engine::DrawList& DesktopGame::compose() {
    if (overlay_.isEmpty()) return director().buildDrawList();
    composed_ = director().buildDrawList();
    overlay_.draw(composed_, director().visibleArea());
    return composed_;
}

// The game takes one reply a frame, and its first start downloads more than a thousand files. Frames in which no time
// passes and nothing is drawn get through them in seconds.
void DesktopGame::deliverReplies(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        engine::HttpClient* client = engine::HttpClient::existing();
        if (!client || !client->waitForReply(2ms)) return;
        director().update(0);
    }
}

void DesktopGame::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: game::exitGame(); break;
        case SDL_RENDER_DEVICE_RESET: game::restoreContext(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: input_.cancelGesture(); break;
                default: break;
            }
            break;
        default:
            if (!inBackground_) input_.handle(event);
    }
}

void DesktopGame::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    input_.cancelGesture();
    inBackground ? game::enterBackground() : game::enterForeground();
}

}  // namespace host
