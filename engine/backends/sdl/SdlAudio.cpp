/*
 * Plays one piece of music and a set of overlapping effects through SDL's mixer, and makes itself
 * the engine's audio output from construction to destruction. Music is loaded anew at each start,
 * while effects are decoded once and kept by path until the end. When no device opens, calls to
 * play only report whether the file looks usable, and the others do nothing.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/backends/sdl/QuietTerminal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;
constexpr std::uintmax_t kLargestSoundFile = 32 << 20;

// A missing file sets the error code instead of throwing, so it counts as not plausible, as does
// one above 32 MiB.
bool isPlausibleFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size <= kLargestSoundFile;
}

}  // namespace

struct SdlAudio::Piece {
    explicit Piece(const std::string& path) : music(Mix_LoadMUS(path.c_str())) {}
    ~Piece() { Mix_FreeMusic(music); }

    Mix_Music* music;
};

SdlAudio::SdlAudio() {
    const QuietTerminal quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    hasDevice_ = started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (hasDevice_) {
        Mix_AllocateChannels(kChannels);
    } else {
        log("Playing without sound: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Audio::setOutput(this);
}

SdlAudio::~SdlAudio() {
    Audio::setOutput(nullptr);
    if (!hasDevice_) return;
    // Music and chunks must be freed while the mixer is still open, so both go before
    // Mix_CloseAudio().
    music_.reset();
    for (const auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Other subsystems, such as video, may still be running, and SDL_Quit() would end them too.
    // Only the last one out calls it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!isPlausibleFile(path)) return false;
    if (!hasDevice_) return true;
    const QuietTerminal quiet;
    // The new piece is loaded before the old one is freed. If loading fails the old music is gone
    // all the same, and music_ holds a piece without music, hence the check below.
    music_ = std::make_unique<Piece>(path);
    return music_->music && Mix_PlayMusic(music_->music, loop ? kForEver : 0) == 0;
}

void SdlAudio::stopMusic() { music_.reset(); }

void SdlAudio::setMusicPaused(bool paused) {
    if (hasDevice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool SdlAudio::isMusicPlaying() const { return music_ && Mix_PlayingMusic(); }

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    if (const auto loaded = effects_.find(path); loaded != effects_.end()) return loaded->second;
    // A failure is not remembered: the file may still be on its way from the download server.
    Mix_Chunk* chunk = isPlausibleFile(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (chunk) effects_[path] = chunk;
    return chunk;
}

bool SdlAudio::playEffect(EffectId id, const std::string& path, bool loop) {
    if (!hasDevice_) return isPlausibleFile(path);
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return false;
    // With every channel busy one more sound would not be heard anyway.
    const int channel = Mix_PlayChannel(kAllChannels, chunk, loop ? kForEver : 0);
    // The channel is -1 when none was free, which must not be used as an index.
    if (channel >= 0) channels_[channel] = id;
    return true;
}

void SdlAudio::stopEffect(EffectId id) {
    for (int channel = 0; hasDevice_ && channel < kChannels; ++channel) {
        // An id stays here after its sound has ended, until the channel is given another. Halting
        // a channel that is already silent changes nothing.
        if (channels_[channel] == id) Mix_HaltChannel(channel);
    }
}

void SdlAudio::stopAllEffects() {
    if (hasDevice_) Mix_HaltChannel(kAllChannels);
}

void SdlAudio::setEffectsPaused(bool paused) {
    if (hasDevice_) paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

}  // namespace engine
