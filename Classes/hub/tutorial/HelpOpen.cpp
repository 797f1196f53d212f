#include "Classes/hub/tutorial/HelpOpen.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

using namespace tutorial;

constexpr int kTowerLevel = 10;
constexpr int kPastTutorialLevel = 12;

struct PassedFlag {
    std::string_view flag;
    int fromLevel;
};

constexpr PassedFlag kPassedFlags[] = {
    {kPrologueStarted, 2},  {kScriptedBattle, 2},  {kFirstStageHint, 2},
    {kSecondStageHint, 2},  {kFirstMapHint, 2},    {kDeckAtLevel1, 2},
    {kSecondMapHint, 2},    {kFirstBattle, 2},     {kAwardsOpened, 3},
    {kAwardsLeft, 3},       {kSecondBattle, 3},    {kDeckAtLevel3, 4},
    {kEquipmentUpgrade, 5}, {kCardDraw, 6},        {kDeckAtLevel5, 6},
    {kCardUpgrade, 7},      {kEquipmentMaking, 8}, {kDeckAtLevel10, kPastTutorialLevel},
};

bool marksPassedLevels(int level) {
    if (level == kTowerLevel) return settings().getInt(kLastLevelUp) < kTowerLevel;
    return level != kTowerLevel + 1;
}

}  // namespace

void HelpOpen::setHelpOff() {
    Settings& store = settings();
    const int level = hero().level;
    if (marksPassedLevels(level)) {
        for (const auto& [flag, fromLevel] : kPassedFlags) {
            if (level >= fromLevel) store.setBool(flag, true);
        }
        if (level >= kTowerLevel) store.setInt(kLastLevelUp, 1);
    }

    // The server knows whether the tower and the training have been taught.
    const bool guided = hero().guide == 1;
    store.setBool(kTower, guided);
    store.setBool(kTraining, guided);
    if (guided) {
        store.setBool(kTowerFought, true);
        // The tower's lesson ends that of the deck at level 10, which the player may have passed by.
        store.setBool(kDeckAtLevel10, true);
    }
    store.flush();
}

}  // namespace game
