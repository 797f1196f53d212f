// The one way to music and sound effects, and the keeper of the player's three switches.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

class MusicForUI : public Singleton<MusicForUI> {
public:
    /// Loads the switches; the first start stores them, all on.
    void setMusicOpenOrClose();
    void setMusicOpen(bool on);
    /// A temporary change mutes effects, or brings back the player's choice, and stores nothing.
    void setEffectOpen(bool on, bool temporary);
    void setScreenOpen(bool on);
    bool isMusicOpen() const { return musicOn_; }
    bool isEffectOpen() const { return effectsOn_; }
    bool isScreenOpen() const { return screenOn_; }

    // Each stops what is playing, and starts its own piece when music is on.
    void playLoginSceneMusic();
    void playUIBackgroundMusic();
    void playNormalSceneMusic();
    void playBossSceneMusic();
    void playPVPSceneMusic();
    void playWinMusic();
    void playWinAtoMusic();
    void playFailMusic();
    /// Despite its name, stops the music if some is playing.
    void isPlayingBackgroundMusic();

    /// Returns the effect's id, or 0 while effects are off.
    unsigned playEffectMusic(const std::string& path, bool loop = false);
    void playButtonEffect();

    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void pauseEffectMusic();
    void resumeEffectMusic();

    // The home screen's ambience.
    void playMainFireEffect();
    void playMainChirp();
    void stopFireEffectMusic();
    void stopChirpEffect();

private:
    void playMusic(const std::string& file, bool loop);

    bool musicOn_ = false;
    bool effectsOn_ = false;
    bool screenOn_ = false;
    bool savedEffects_ = false;
    unsigned fireEffect_ = 0;
    unsigned chirpEffect_ = 0;
};

inline MusicForUI& music() { return MusicForUI::share(); }

}  // namespace game
