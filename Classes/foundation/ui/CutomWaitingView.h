// The spinner that swallows every touch while a request is on its way. One is shown at a time.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace game {

class CutomWaitingView : public Layer {
public:
    /// Shows a view over the scene, unless one is shown.
    static void CreateWaitingAction();
    static void DeleteWaitingAction();
    /// A view for the caller to place. It replaces the one that is shown.
    static Ptr<CutomWaitingView> create();
    static bool isShown();

    CutomWaitingView();
    ~CutomWaitingView() override;

    bool touchBegan(const Touch&) override { return true; }

protected:
    void onCleanup() override;
};

}  // namespace game
