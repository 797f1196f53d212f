// What music and effects need of a backend. Paths are full paths.
#pragma once

#include <string>

namespace engine {

using EffectId = unsigned;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// False when the file is missing or damaged.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool isMusicPlaying() const = 0;

    /// False when the file is missing or damaged.
    virtual bool playEffect(EffectId id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
};

}  // namespace engine
