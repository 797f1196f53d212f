// One step of the scripted tutorial: it locks the frame bar to the right row and shows the guide.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/tutorial/HelpLayer.h"
#include "engine/scene/Layer.h"

namespace game {

class SceneFrameViewLayer;

class NewHelpLayerDeletage {
public:
    virtual ~NewHelpLayerDeletage() = default;
    /// Which buttons of the chapter map react.
    virtual void setMapBtnOpen(bool /*chapters*/, bool /*awards*/) {}
};

class NewHelpLayer : public Layer {
public:
    static Ptr<NewHelpLayer> create() { return make<NewHelpLayer>(); }

    /// Comes before any step.
    void setBtnFrom(SceneFrameViewLayer* bar, NewHelpLayerDeletage* owner);
    void addHelp(TutorialStep step);
    /// Shows the step that the player's progress calls for. True when none is pending.
    bool Help();
    /// Replaces the overlay with an empty one.
    HelpLayer* NewHelpLyaer();

private:
    void showStep(TutorialStep step);
    void watchForRefusal();

    Weak<HelpLayer> overlay_;
    Weak<SceneFrameViewLayer> bar_;
    Weak<NewHelpLayerDeletage> owner_;
};

}  // namespace game
