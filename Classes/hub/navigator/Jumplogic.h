// The navigator: opens the card and equipment screens, one at a time, and leads back from them.
#pragma once

#include "Classes/cards/deck/EditMyCard.h"
#include "Classes/cards/equipment/EquipmentLayer.h"
#include "Classes/cards/equipment/EquipmentMenuLayer.h"
#include "Classes/cards/equipment/EquipmentUpLayer.h"
#include "Classes/cards/filter/CardSelect.h"
#include "Classes/cards/menu/CardMenuLayer.h"
#include "Classes/cards/training/CardsCultureNewLayer.h"
#include "Classes/cards/upgrade/CardUpdate.h"
#include "Classes/foundation/model/SceneType.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/player/userInfo.h"
#include "Classes/shop/store/Shop_Action.h"
#include "engine/scene/Layer.h"

namespace game {

class SceneFrameViewLayer;

/// The levels at which the navigator's screens open.
namespace unlockLevel {
inline constexpr int kEquipment = 4;
inline constexpr int kCardUpgrade = 6;
inline constexpr int kEquipmentWorkshop = 7;
inline constexpr int kPvp = 8;
inline constexpr int kCardSale = 9;
inline constexpr int kTraining = 10;
/// Reported while training still waits for the tower's tutorial.
inline constexpr int kTrainingWithoutTower = 20;

/// The key of the text that explains a refusal at this level; null when there is none.
const char* noticeKey(int level);
}  // namespace unlockLevel

class JumplogicDeletage {
public:
    virtual ~JumplogicDeletage() = default;
    /// A card was added to the deck during the tutorial of this level.
    virtual void card_back_Help(int /*level*/) {}
    virtual void Back_main_help(TutorialStep /*step*/) {}
    /// A screen was refused because it opens only at this level.
    virtual void isFunctionUnlock(int /*level*/) {}
    /// The open screen has closed; the owner reopens the one on top of the back stack.
    virtual void Back_Scene() {}
};

class Jumplogic : public Layer,
                  public CardMenuLayerDelegate,
                  public CardsCultureDeletage,
                  public CardUpdateDelegate,
                  public EditMyCardDelegate,
                  public CardSelectLayerDeletage,
                  public EquipmentMenuLayerDelegate,
                  public UserInfoDeletage,
                  public EquipmentUpLayerDeletage,
                  public EquipmentLayerDeleta {
public:
    static Ptr<Jumplogic> create() { return make<Jumplogic>(); }

    void initSceneBtn(SceneFrameViewLayer* bar, JumplogicDeletage* owner);
    /// The owner passes every row of the frame bar here before it handles the row itself.
    void SceneFrameBrHandle(FrameTag tag);
    /// Saves what the open screen still holds, closes it, and calls the owner's Back_Scene.
    void BackLayer(SceneType top);
    /// Closes the open screen without saving.
    void removeLayer();
    /// For an owner that lays a screen of its own over the open one, which then waits for the way back to save it.
    void suspendScreen();

    void addCardMenuLayer();
    void addCardUp() override;
    void addCardEdit() override;
    void addCardSell() override;
    void addCardRoome() override;
    void addCardReborn() override;
    void addEqMenuLayer();
    void addWearEquipment() override;
    void addSynthesisequipment() override;
    void addEquipmentUp() override;
    void addEquipmentSell() override;
    void addShopLayer(Shop_Action tab);

private:
    static constexpr int kScreenTag = 19;
    static constexpr int kScreenZ = 10;

    enum class Chat : bool { Hidden, Shown };

    /// The open screen, if it is a T.
    template <class T>
    T* open() const {
        return childByTag<T>(kScreenTag);
    }
    /// Does nothing when that screen is not open.
    template <class T>
    void forward(void (T::*press)()) {
        if (T* screen = open<T>()) (screen->*press)();
    }

    bool FunctionUnlock(int level);
    void makeRoomFor(SceneType screen, Chat chat);
    void show(Node* screen);
    void askForStep(TutorialStep step);
    bool LayerBackSaveData();
    void jumpBackLayer();
    void addCardSelectLayer();

    // What the screens report
    void removeCardMeunLayer() override { removeLayer(); }
    void removeEditMyCardLayer() override { jumpBackLayer(); }
    void RemoveUserinfoLayer() override;
    void removeCardSelect(const CardList& cards, const std::vector<int>& stars) override;
    void CardEide_addHelp(int level) override;
    void CardUp_Help_back(TutorialStep step) override { askForStep(step); }
    void PeiYang_Bakc_Help(TutorialStep step) override { askForStep(step); }
    void EquipLayer_HlepBack(TutorialStep step) override { askForStep(step); }
    void c_Help_Back() override { askForStep(TutorialStep::SaveWornEquipment); }
    void help_back() override { askForStep(TutorialStep::UpgradeEquipment); }

    Weak<SceneFrameViewLayer> bar_;
    Weak<JumplogicDeletage> owner_;
    Weak<Node> filter_;
    /// The worn set is being saved on the way to the equipment upgrade.
    bool upgradeAfterSaving_ = false;
};

}  // namespace game
