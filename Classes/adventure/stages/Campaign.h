// The campaign's stages as the package lists them, and what the player's progress makes of them.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"

namespace game {

enum class Difficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };

/// Every third stage is a boss stage, with all three difficulties.
inline constexpr int kBossInterval = 3;

struct mapData {
    std::string name;
    int number = 0;

    bool isBoss() const { return number % kBossInterval == 0; }
};

using Chapter = std::vector<mapData>;

/// The chapters of a map set, which counts from 1.
std::vector<Chapter> loadChapters(int mapSet);
/// The name in the player's language of a stage's or a chapter's dictionary.
std::string localName(const Json& entry, const std::string& fallback = {});

/// The next stage to win on each track. The last two hold boss stages only.
struct Progress {
    int easy = 0;
    int normal = 0;
    int hard = 0;

    static Progress ofHero();

    bool hasWon(int stage, Difficulty difficulty) const;
    /// Whether a boss stage may be chosen on this difficulty.
    bool allows(int stage, Difficulty difficulty) const;
    bool isNextOnAnyTrack(int stage) const { return stage == easy || stage == normal || stage == hard; }
};

/// A chapter's stars: the difficulties won, averaged over its boss stages.
struct ChapterStars {
    enum class Part { None, Third, Half };

    int full = 0;
    Part part = Part::None;

    bool operator==(const ChapterStars&) const = default;
};

ChapterStars getBtnStar(const Chapter& chapter, const Progress& progress);

}  // namespace game
