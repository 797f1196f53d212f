/*
 * Installs the recording audio and a hand-moved clock, and takes both back when destroyed.
 */
#include "engine/backends/headless/Headless.h"

#include "engine/audio/Audio.h"
#include "engine/backends/raster/RasterRenderer.h"
#include "engine/core/Clock.h"

namespace engine {

Headless::Headless(double startTime)
    : renderer_(std::make_unique<RasterRenderer>()), now_(std::make_shared<std::atomic<double>>(startTime)) {
    Audio::setOutput(&audio_);
    // The function shares ownership of the time, so it does not depend on this object's life.
    setWallClock([now = now_] { return now->load(); });
}

Headless::~Headless() {
    setWallClock({});
    Audio::setOutput(nullptr);
}

}  // namespace engine
