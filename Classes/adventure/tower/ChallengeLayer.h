// The tower: its floors, their fights, the reset and the sweep.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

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

    void setOwner(ChallengeLayerDeletage* owner) { owner_ = weakOwner(owner); }
    void init(const Json& /*floors*/, SceneFrameViewLayer* /*bar*/) {}  // TODO
    /// Whether the chosen floor can be fought.
    bool canChallenge() const { return false; }  // TODO

    // The frame bar's buttons: fight, reset and sweep
    void upEnemyDate() {}        // TODO
    void reSet() {}              // TODO
    void prompt_Tower_Done() {}  // TODO

private:
    Weak<ChallengeLayerDeletage> owner_;
};

}  // namespace game
