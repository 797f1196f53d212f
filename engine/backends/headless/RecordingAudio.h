// A silent audio output that checks that each file exists and remembers what was played, by base name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class RecordingAudio : public AudioOutput {
public:
    /// Music and effects, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    int timesPlayed(std::string_view name) const;
    void forgetPlayed() { played_.clear(); }

    /// The piece started last and not stopped since; empty for none.
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    bool musicPaused() const { return musicPaused_; }
    bool effectsPaused() const { return effectsPaused_; }
    const std::map<EffectId, std::string>& loopingEffects() const { return loopingEffects_; }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override { musicPaused_ = paused; }
    bool isMusicPlaying() const override { return !music_.empty(); }
    bool playEffect(EffectId id, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override { loopingEffects_.erase(id); }
    void stopAllEffects() override { loopingEffects_.clear(); }
    void setEffectsPaused(bool paused) override { effectsPaused_ = paused; }

private:
    bool record(const std::string& path);

    std::vector<std::string> played_;
    std::string music_;
    std::map<EffectId, std::string> loopingEffects_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
};

}  // namespace engine
