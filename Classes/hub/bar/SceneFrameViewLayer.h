// The frame bar: the column of buttons on the right edge, the gem counter, the chat button and the broadcasts.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/SceneType.h"
#include "Classes/hub/HubCodes.h"
#include "engine/scene/Layer.h"

namespace game {

class SceneFrameViewLayerDeletage {
public:
    virtual ~SceneFrameViewLayerDeletage() = default;
    virtual void RemoveSceneFrameViewLayer() {}
    virtual void SceneFrameBrHandle(FrameTag /*tag*/) {}
    /// The back button has popped the stack, and `top` is the screen now on top.
    virtual void BackLayer(SceneType /*top*/) {}
    virtual void GoShopLayer() {}
};

class SceneFrameViewLayer : public Layer {
public:
    static Ptr<SceneFrameViewLayer> create() {
        auto layer = make<SceneFrameViewLayer>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static SceneFrameViewLayer* shareSceneView() { return live_; }

    void initView(SceneFrameViewLayerDeletage* owner, SceneType /*screen*/) { owner_ = weakOwner(owner); }   // TODO
    void freshenBtStaue(SceneType /*screen*/, bool /*showChat*/, bool /*showLastLines*/, bool /*slide*/) {}  // TODO
    /// While restricted, only the row with this number (from 1) reacts.
    void refreshTouch(bool /*restricted*/, int /*allowedRow*/) {}  // TODO
    /// Where a pointing hand goes for the row at this index (from 0).
    Point getBtnPoint(int /*index*/) { return {}; }  // TODO
    void setGemButtonEnabled(bool /*enabled*/) {}    // TODO
    void refreshGems() {}                            // TODO
    /// The badges show when the column is next built.
    void refreshNewEmail(bool /*mail*/, bool /*requests*/, bool /*gifts*/) {}              // TODO
    void reSetDelegate(SceneFrameViewLayerDeletage* owner) { owner_ = weakOwner(owner); }  // TODO
    void removeSceneFrame() {}                                                             // TODO
    void showChatMenu(bool /*shown*/) {}                                                   // TODO
    void showLastWord(bool /*shown*/) {}                                                   // TODO
    void addColorLayer() {}                                                                // TODO
    void removeColorLayer() {}                                                             // TODO

    /// The arena's row says "continue" rather than "start".
    inline static bool needTranslate = false;

private:
    inline static Weak<SceneFrameViewLayer> live_;
    Weak<SceneFrameViewLayerDeletage> owner_;
};

}  // namespace game
