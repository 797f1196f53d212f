// The tower: its floors, their fights, the reset and the sweep.
#pragma once

#include <vector>

#include "Classes/adventure/tower/TowerInitInfo.h"
#include "Classes/battle/scene/BattleGate.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class FloorColumn;
class FloorPanel;
class SceneFrameViewLayer;

class ChallengeLayerDeletage {
public:
    virtual ~ChallengeLayerDeletage() = default;
    virtual void Chall_bakc_help(TutorialStep /*step*/) {}
    virtual void Chall_GoShopLayer() {}
};

class ChallengeLayer : public Screen {
public:
    static Ptr<ChallengeLayer> create() { return make<ChallengeLayer>(); }

    /// Writes the tower's state into the profile, from getTowerInfo.php or a reset.
    static void takeOverProgress(const Json& reply);

    void setOwner(ChallengeLayerDeletage* owner) { owner_ = weakOwner(owner); }
    /// `floors` is the "info" of getTowerInfo.php; the player's progress comes from the profile.
    void init(const Json& floors, SceneFrameViewLayer* bar);
    /// Whether the chosen floor can be fought.
    bool canChallenge() const { return canChallenge_; }

    // The frame bar's buttons: fight, reset and sweep
    void upEnemyDate();
    void reSet();
    void prompt_Tower_Done();

    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;
    void NoButtonSelected() override;

private:
    static constexpr int kNoFloor = -1;

    // The screen and the floor fight
    void initUi();
    void addRulesButton();
    void goInfo();
    /// The lowest shown floor that is not finished, or kNoFloor.
    int getMinNoChallengeLayer() const;
    void chooseFloor(int floor);
    void UpdateTowerCardComplete(const Reply& reply);
    void goGameLayer();

    // The reset and the sweep (ChallengeLayerServices.cpp)
    void offerReset(const std::string& message);
    void offerShop(const std::string& message, const char* yesKey, const char* noKey = "L_qx");
    void UpdateResteTowerComplete(const Reply& reply);
    void UpdateResteTowerPromptDone(const Reply& reply);
    void resetUi();

    std::vector<TowerInitInfo> floors_;
    int shownFloors_ = 0;
    int currentFloor_ = 0;
    bool canChallenge_ = false;
    BattleGate gate_;

    Weak<ChallengeLayerDeletage> owner_;
    Weak<SceneFrameViewLayer> bar_;
    FloorColumn* column_ = nullptr;
    FloorPanel* panel_ = nullptr;
};

}  // namespace game
