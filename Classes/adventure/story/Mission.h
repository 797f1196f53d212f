// Reads the story script of the player's language, one step at a time.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

struct MissionInfo {
    enum class Type { End = -1, Narration = 1, Speech = 2, Battle = 3 };

    Type type = Type::End;
    std::string name;     ///< The opponent of the last battle step that was read.
    bool isleft = false;  ///< Somebody other than the player speaks.
    std::string picture;
    std::string talk;
    int attackScene = 0;   ///< The battlefield.
    int SceneProfile = 0;  ///< Its weather.
};

/// Every read overwrites the step that the last one returned, and records the position in the profile.
class Mission {
public:
    /// The script of the player's language.
    static const char* scriptFile();

    Mission();
    explicit Mission(Json script) : script_(std::move(script)) {}

    /// The first step of a mission. Number 1 is the prologue, and stage n has the number n + 1.
    const MissionInfo& getMission(int number) { return open(number, 1); }
    /// The same, from where the profile says that the reading stopped.
    const MissionInfo& getMission2(int number);
    const MissionInfo& getNext();

private:
    const MissionInfo& open(int number, int step);
    const MissionInfo& readStep();
    const MissionInfo& clearMisInfo();

    Json script_;
    Json steps_;
    int nextStep_ = 0;  // From 1; 0 until a mission is chosen.
    MissionInfo step_;
};

}  // namespace game
