// Music and sound effects. A bare name means the package; a file that cannot be played is reported and stays silent.
#pragma once

#include <string_view>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Singleton.h"

namespace engine {

class Audio : public Singleton<Audio> {
public:
    ~Audio();

    /// Set by a backend, and kept when the singletons are released. Without an output nothing plays.
    static void setOutput(AudioOutput* output);

    /// Replaces the piece that is playing.
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// A paused piece counts as playing.
    bool isMusicPlaying() const;

    /// 0 when nothing plays.
    EffectId playEffect(std::string_view file, bool loop = false);
    /// Harmless for 0 and for an effect that has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

private:
    EffectId lastEffect_ = 0;
};

inline Audio& audio() { return Audio::share(); }

}  // namespace engine
