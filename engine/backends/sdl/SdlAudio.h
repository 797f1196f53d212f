// Music and effects through SDL's mixer. Without a sound device everything stays silent, which is no error.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

/// While it lives it is the engine's audio output.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return hasDevice_; }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    bool isMusicPlaying() const override;
    bool playEffect(EffectId id, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;

private:
    struct Piece;
    static constexpr int kChannels = 24;

    Mix_Chunk* effect(const std::string& path);

    bool hasDevice_ = false;
    std::unique_ptr<Piece> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    /// The effect that each channel was given last.
    std::array<EffectId, kChannels> channels_{};
};

}  // namespace engine
