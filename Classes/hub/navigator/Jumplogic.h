// The navigator: opens the card and equipment screens, one at a time, and leads back from them.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/SceneType.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/shop/store/Shop_Action.h"
#include "engine/scene/Layer.h"

namespace game {

class SceneFrameViewLayer;

class JumplogicDeletage {
public:
    virtual ~JumplogicDeletage() = default;
    virtual void card_back_Help(int /*level*/) {}
    virtual void Back_main_help(TutorialStep /*step*/) {}
    virtual void isFunctionUnlock(int /*level*/) {}
    virtual void Back_Scene() {}
};

class Jumplogic : public Layer {
public:
    static Ptr<Jumplogic> create() { return make<Jumplogic>(); }

    void initSceneBtn(SceneFrameViewLayer* /*bar*/, JumplogicDeletage* owner) { owner_ = weakOwner(owner); }  // TODO
    void SceneFrameBrHandle(FrameTag /*tag*/) {}                                                              // TODO
    void BackLayer(SceneType /*top*/) {}                                                                      // TODO
    void removeLayer() {}                                                                                     // TODO
    void addCardUp() {}                                                                                       // TODO
    void addCardEdit() {}                                                                                     // TODO
    void addEquipmentUp() {}                                                                                  // TODO
    void addShopLayer(Shop_Action /*tab*/) {}                                                                 // TODO

private:
    Weak<JumplogicDeletage> owner_;
};

}  // namespace game
