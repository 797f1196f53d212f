// The backend without outputs: real measures and true screenshots, recorded sound, and a clock that moves on request.
#pragma once

#include <atomic>
#include <memory>

#include "engine/backends/headless/RecordingAudio.h"
#include "engine/scene/Renderer.h"

namespace engine {

/// While it lives it is the audio output and the wall clock. Hand renderer() to the director.
class Headless {
public:
    /// Noon UTC on Wednesday, 4 June 2025.
    static constexpr double kDefaultTime = 1749038400;

    explicit Headless(double startTime = kDefaultTime);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    /// Its present() does nothing; only savePng() decodes pictures and draws.
    Renderer& renderer() { return *renderer_; }
    RecordingAudio& audio() { return audio_; }

    /// What wallClock() gives, from any thread.
    double now() const { return *now_; }
    /// Moves the wall clock only; frames are the director's business.
    void advance(double seconds) { *now_ += seconds; }

private:
    std::unique_ptr<Renderer> renderer_;
    RecordingAudio audio_;
    std::shared_ptr<std::atomic<double>> now_;
};

}  // namespace engine
