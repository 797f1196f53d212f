/*
 * Plays nothing but answers as an output would: music and effects both go through record(), which
 * refuses missing files and otherwise appends the base name. The newest entry then becomes the
 * current piece or looping effect.
 */
#include "engine/backends/headless/RecordingAudio.h"

#include <algorithm>

#include "engine/core/Files.h"

namespace engine {

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(played_, name));
}

bool RecordingAudio::playMusic(const std::string& path, bool loop) {
    if (!record(path)) return false;
    music_ = played_.back();
    musicLoops_ = loop;
    musicPaused_ = false;
    return true;
}

void RecordingAudio::stopMusic() {
    music_.clear();
    musicLoops_ = false;
    musicPaused_ = false;
}

bool RecordingAudio::playEffect(EffectId id, const std::string& path, bool loop) {
    if (!record(path)) return false;
    // Effects that do not loop appear in played_ only, as nothing here tells when they end.
    if (loop) loopingEffects_[id] = played_.back();
    return true;
}

bool RecordingAudio::record(const std::string& path) {
    if (files::baseName(path).empty() || !files::exists(path)) return false;
    played_.emplace_back(files::baseName(path));
    return true;
}

}  // namespace engine
