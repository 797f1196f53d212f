// The player-versus-player scene: it keeps the frame bar and the navigator, and shows the menu, the ladder, the arena
// or the shop, with other players' cards of information over them.
#pragma once

#include <string>

#include "Classes/arena/hall/PvpLayer.h"
#include "Classes/arena/ladder/PvP_RankLayerDelegate.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/navigator/Jumplogic.h"
#include "Classes/hub/player/UserInfo_Layer.h"

namespace game {

class PvP_RankLayer;
struct tagPlayerInfoStruct;

class PvPScene : public Screen,
                 public PvpLayerDeletage,
                 public SceneFrameViewLayerDeletage,
                 public PvP_RankLayerDelegate,
                 public UserInfoDelegate,
                 public JumplogicDeletage {
public:
    /// Where the arena's pop-ups lie among the scene's children.
    static constexpr int kPopupZ = 11;
    static constexpr int kNoticeZ = GeneralMethod::kNoticeZ;

    /// What it shows first depends on the "backScene" setting.
    static Ptr<Scene> scene() { return sceneOf(create()); }
    static Ptr<PvPScene> create();
    /// The live one, or null.
    static PvPScene* sharePvPScene();
    /// Empties the running scene, whichever it is, and goes home.
    static void backMainScene();

    PvPScene();
    ~PvPScene() override;

    void PVPGoShop() override { addShop(Shop_Action::Recharge); }
    void AddUserInfoLayer(const Json& record, const std::string& userId) override;

    /// Rebuilds the scene around the arena screen.
    void gotoArenaLayer(const tagPlayerInfoStruct& state, bool push);
    void showArenaCloseTips();
    void refreshGemsDisplay() { bar_->refreshGems(); }
    /// Gives the frame bar the rows of a screen.
    void showRows(SceneType screen) { bar_->freshenBtStaue(screen, false, false, true); }

private:
    void init();
    void initUI();
    void initBtn(SceneType screen);
    void removeLayer();
    void addShop(Shop_Action tab);

    void SceneFrameBrHandle(FrameTag tag) override;
    void GoShopLayer() override;
    void BackLayer(SceneType top) override;
    void Back_Scene() override;
    void isFunctionUnlock(int level) override;

    void addPVPTop() override { goRankLayer(); }
    void goRankLayer();
    void addPVPLayer(const Json& standing);
    void PVPTOP();
    void NetworkRequests();

    void addUserCardLayer(const Json& cards) override;
    void addUserEqLayer(const Json& equipment) override;
    void showOverlay(Node* overlay, SceneType screen);

    void UpdateArenaInfoGetComplete(const Reply& reply);
    void showArenaRank(const Json& players);
    void leaveArenaRank();

    Weak<SceneFrameViewLayer> bar_;
    Weak<Jumplogic> navigator_;
    Weak<PvP_RankLayer> ladder_;
    /// The player who was looked at last, for the way back from his cards or equipment.
    Json userRecord_;
    std::string userId_;
    /// The ladder is still there beneath an overlay.
    bool ladderKept_ = false;
};

}  // namespace game
