/*
 * Passes requests for music and effects on to the output that a backend has set, and does nothing
 * while there is none. Names become full paths on the way, and a file that the output refuses is
 * reported.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Not owned: whoever sets it must take it back before destroying it.
AudioOutput* output = nullptr;

}  // namespace

Audio::~Audio() {
    stopMusic();
    stopAllEffects();
}

void Audio::setOutput(AudioOutput* newOutput) { output = newOutput; }

void Audio::playMusic(std::string_view file, bool loop) {
    // Comes first, so a piece that cannot be played leaves silence, not the old piece.
    stopMusic();
    if (output && !output->playMusic(files::fullPath(file), loop)) reportMissing("music", file);
}

void Audio::stopMusic() {
    if (output) output->stopMusic();
}

void Audio::pauseMusic() {
    if (output) output->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (output) output->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const { return output && output->isMusicPlaying(); }

EffectId Audio::playEffect(std::string_view file, bool loop) {
    if (!output) return 0;
    // Counting up before use keeps 0 free for "nothing plays".
    if (output->playEffect(++lastEffect_, files::fullPath(file), loop)) return lastEffect_;
    reportMissing("sound", file);
    return 0;
}

void Audio::stopEffect(EffectId id) {
    if (output && id != 0) output->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (output) output->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (output) output->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (output) output->setEffectsPaused(false);
}

}  // namespace engine
