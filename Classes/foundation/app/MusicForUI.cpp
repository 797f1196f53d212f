/*
 * Puts the player's switches between the game and the audio engine. The switches are loaded once
 * into members, which the play methods consult; a lasting change updates the member, acts on the
 * sound and is then written to the settings. Every piece of music goes through `playMusic`, while
 * effects have a second, saved flag so that they can be muted for a time without losing the
 * player's choice.
 */
#include "Classes/foundation/app/MusicForUI.h"

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/model/DownloadFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"

namespace game {
namespace {

constexpr const char* kSwitchesStored = "MusicSet";
constexpr const char* kMusicSwitch = "Music";
constexpr const char* kEffectSwitch = "Effect";
constexpr const char* kScreenSwitch = "OpenScreen";

constexpr bool kLooping = true;
constexpr bool kOnce = false;

void storeSwitch(const char* key, bool on) {
    settings().setBool(key, on);
    // Flushed with each change, so the choice does not depend on a later flush.
    settings().flush();
}

}  // namespace

void MusicForUI::setMusicOpenOrClose() {
    // On the first start the marker key is not stored and reads as false. The loop stores the
    // marker along with the switches, so later starts skip this block and keep what the player
    // chose.
    if (!settings().getBool(kSwitchesStored)) {
        for (const char* key : {kSwitchesStored, kEffectSwitch, kMusicSwitch, kScreenSwitch}) {
            settings().setBool(key, true);
        }
        settings().flush();
    }
    musicOn_ = settings().getBool(kMusicSwitch);
    effectsOn_ = savedEffects_ = settings().getBool(kEffectSwitch);
    screenOn_ = settings().getBool(kScreenSwitch);
}

void MusicForUI::setMusicOpen(bool on) {
    // Set before the music is started, because `playMusic` checks this flag. Switching on starts
    // the UI piece, whatever was playing before.
    musicOn_ = on;
    if (on) {
        playUIBackgroundMusic();
    } else {
        audio().stopMusic();
    }
    storeSwitch(kMusicSwitch, on);
}

void MusicForUI::setEffectOpen(bool on, bool temporary) {
    if (temporary) {
        // A temporary "on" cannot override the player: with the saved choice off, the result is
        // off for either argument. With it on, false mutes and a later true brings the effects
        // back. `savedEffects_` must stay untouched here, or there would be nothing to return to.
        effectsOn_ = on && savedEffects_;
        return;
    }
    effectsOn_ = savedEffects_ = on;
    // Only a lasting "off" silences effects that are already playing; the temporary mute has
    // returned above and just keeps new ones from starting.
    if (!on) audio().stopAllEffects();
    storeSwitch(kEffectSwitch, on);
}

void MusicForUI::setScreenOpen(bool on) {
    screenOn_ = on;
    PlatformOperation::setScreenOpen(on);
    storeSwitch(kScreenSwitch, on);
}

// The login music is packaged, since it plays before anything has been downloaded.
void MusicForUI::playLoginSceneMusic() { playMusic("LoginScene.mp3", kLooping); }
void MusicForUI::playUIBackgroundMusic() { playMusic(downloadPath("MainsenceBG.mp3"), kLooping); }
void MusicForUI::playNormalSceneMusic() { playMusic(downloadPath("NormalScene.mp3"), kLooping); }
void MusicForUI::playBossSceneMusic() { playMusic(downloadPath("BossScene.mp3"), kLooping); }
void MusicForUI::playPVPSceneMusic() { playMusic(downloadPath("pvprank.mp3"), kLooping); }
void MusicForUI::playWinMusic() { playMusic(downloadPath("WinPlay.mp3"), kOnce); }
void MusicForUI::playWinAtoMusic() { playMusic(downloadPath("WinAtionPlay.wav"), kOnce); }
void MusicForUI::playFailMusic() { playMusic(downloadPath("FailPlay.mp3"), kOnce); }

void MusicForUI::playMusic(const std::string& file, bool loop) {
    // Comes before the check of the switch, so the previous piece ends even when no new one may
    // start.
    isPlayingBackgroundMusic();
    if (musicOn_) audio().playMusic(file, loop);
}

void MusicForUI::isPlayingBackgroundMusic() {
    if (audio().isMusicPlaying()) audio().stopMusic();
}

unsigned MusicForUI::playEffectMusic(const std::string& path, bool loop) {
    // The switch is tested here too, so callers with a path of their own need no check.
    return effectsOn_ ? audio().playEffect(path, loop) : 0;
}

void MusicForUI::playButtonEffect() {
    // The logo scene's boxes can be pressed before the first download has brought the sound.
    const std::string path = downloadPath("Button.wav");
    if (effectsOn_ && PlatformOperation::FileISExistC(path)) playEffectMusic(path);
}

void MusicForUI::pauseBackgroundMusic() {
    if (musicOn_ && audio().isMusicPlaying()) audio().pauseMusic();
}

void MusicForUI::resumeBackgroundMusic() { audio().resumeMusic(); }

void MusicForUI::pauseEffectMusic() {
    if (effectsOn_) audio().pauseAllEffects();
}

void MusicForUI::resumeEffectMusic() { audio().resumeAllEffects(); }

void MusicForUI::playMainFireEffect() {
    // The fire loops until it is stopped, so its id is kept for `stopFireEffectMusic` to end this
    // one sound and leave other effects alone.
    if (effectsOn_) fireEffect_ = playEffectMusic(downloadPath("Bonfire.wav"), kLooping);
}

void MusicForUI::playMainChirp() {
    if (effectsOn_) chirpEffect_ = playEffectMusic(downloadPath("Chirp.wav"), kOnce);
}

void MusicForUI::stopFireEffectMusic() {
    if (effectsOn_) audio().stopEffect(fireEffect_);
}

void MusicForUI::stopChirpEffect() {
    if (effectsOn_) audio().stopEffect(chirpEffect_);
}

}  // namespace game
