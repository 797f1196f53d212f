// The home scene: the game's hub. It keeps the frame bar and the navigator, and shows one content screen at a time.
#pragma once

#include "Classes/adventure/map/MapLayer.h"
#include "Classes/adventure/map/MapMenuLayer.h"
#include "Classes/adventure/stages/showMapPointsLayer.h"
#include "Classes/adventure/tower/ChallengeLayer.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/home/MainLayer.h"
#include "Classes/hub/navigator/Jumplogic.h"
#include "Classes/hub/tutorial/NewHelpLayer.h"
#include "Classes/shop/awards/NewAwardLayer.h"
#include "Classes/shop/offers/GemExchangeGoldLayer.h"
#include "Classes/shop/offers/showFirstPay.h"
#include "Classes/shop/vip/VipAcvityLayer.h"
#include "Classes/social/gifts/GiftLayer.h"

namespace game {

class TopInfoBar;

/// It owns every screen that it opens, so each of their ways out ends here.
class MainScene : public Screen,
                  public MainSceneDeletage,
                  public SceneFrameViewLayerDeletage,
                  public JumplogicDeletage,
                  public NewHelpLayerDeletage,
                  public MapMenuLayerDelegate,
                  public mapDelegate,
                  public showMapPointsLayerDelegate,
                  public ChallengeLayerDeletage,
                  public NewAwardLayerDeletage,
                  public VipAcvityLayerDeletage,
                  public showFirstPayDelegate,
                  public GiftLayerDelegate,
                  public GemExchangeGoldLayerDeletage {
public:
    /// What it shows first depends on the "backScene" setting.
    static Ptr<Scene> scene();
    static Ptr<MainScene> create();
    /// The newest home scene while it lives, or null.
    static MainScene* shareMainScene();

    MainScene() : Screen(kBoxZ) {}

    // The frame bar and the navigator (MainScene.cpp)
    void SceneFrameBrHandle(FrameTag tag) override;
    void BackLayer(SceneType top) override;
    void Back_Scene() override;
    void isFunctionUnlock(int level) override;
    void addBoss() override;

    // The campaign, the tower and the tutorial (MainSceneAdventure.cpp)
    void addMap();
    void addMapLayer() override;
    void addMapPointsLayer(int chapter) override;
    void addPoinsLayer() override { addMapPointsLayer(hero().chapter); }
    void addMooreLayer() override;
    void GoAcvivty() override;
    void GoCardEide() override;
    void GoTower() override { addMap(); }
    void Help() override;
    void addHelp(TutorialStep step) override;
    void Back_main_help(TutorialStep step) override;
    void card_back_Help(int level) override;
    void Chall_bakc_help(TutorialStep step) override { addHelp(step); }
    void Award_Help_bakc() override { addHelp(TutorialStep::BackToCampaign); }
    void setMapBtnOpen(bool chapters, bool awards) override;

    // The shop, the awards and the offers (MainSceneShop.cpp)
    void addShop(Shop_Action tab);
    void addPoinsShop(Shop_Action tab) override { addShop(tab); }
    void Chall_GoShopLayer() override { addShop(Shop_Action::Recharge); }
    void GoShopLayer() override;
    void GoShop() override { GoShopLayer(); }
    void AwardGoShopLayer() override { GoShopLayer(); }
    void goAwardLayer();
    void addAwardLayer() override { goAwardLayer(); }
    void backFromAwardLayer(bool refresh) override;
    void GoVIPLayer() override { openVipPages(false); }
    void addActionLayer() override;
    void RemoveVipAcvityLayerDeletage() override { dismiss(vipPages_); }
    void getMoreGems() override;
    void addFirstInfo() override;
    void removeShowFirstPay() override { closePopup(firstPay_); }
    void buyGemsFromFirstPay() override;
    void addGiftCenter() override;
    void removeCodeGiftLayer() override { closePopup(giftCodes_); }
    void refreshGiftAndAward(bool done) override;
    void addGemExchangeGoldLayer();
    void RefreshGemAndGold() override;
    void refresh_award() override;

private:
    static constexpr int kContentTag = 23;
    static constexpr int kContentZ = 10;
    static constexpr int kBarZ = 11;
    static constexpr int kTutorialZ = 12;
    static constexpr int kPopupZ = 15;
    static constexpr int kBoxZ = 20;

    /// The adventure screen that the player was on last. It is remembered after it has left the display.
    enum class Adventure { None, Map, Tower };

    void init();
    void initBtn();
    void initMainLayer();
    void addMyInfo();
    void removeLayer();
    /// Clears the display, pushes the screen's code and switches the bar to it.
    void makeRoomFor(SceneType screen, bool showChat = false);
    void showContent(Node* screen, int z = kContentZ) { add(screen, z, kContentTag); }
    /// Tells the player, and returns false, while the level is not reached.
    bool hasReached(int level);

    /// The chapter map; its deck notice can wait for a story that goes on over it.
    void showMap(bool holdDeckSlotNotice);
    void addEqMenu();
    void addCardEenu();
    void addMainMenu();
    void addUserInfoLayer();
    void addPvp();
    void addFriendScene();
    void addBossLayer();
    void planReturn();
    void RemoveAllLayer();
    void removeAllChildLayer();

    void resumeAfterStage();
    void resumeAfterTower();
    void startPrologue();
    void continueStory(showMapPointsLayerDelegate* owner);
    void UpdateTowerInfoComplete(const Reply& reply);
    void showTower(bool showChat);
    void addGameLayer();
    void tower_Fast();
    Ptr<NewHelpLayer> newTutorial();
    void AIMapSmallLayer();

    void openVipPages(bool withActivities);
    void closePopup(Weak<Node>& popup);

    Weak<SceneFrameViewLayer> bar_;
    Weak<Jumplogic> navigator_;
    Weak<TopInfoBar> topBar_;
    Weak<MainLayer> home_;
    Weak<NewHelpLayer> tutorial_;
    // Content screens, while they are shown
    Weak<MapLayer> map_;
    Weak<ChallengeLayer> tower_;
    Weak<NewAwardLayer> awards_;
    // Popups
    Weak<Node> vipPages_;
    Weak<Node> firstPay_;
    Weak<Node> giftCodes_;

    Adventure adventure_ = Adventure::None;
    /// Set when a screen is opened from the map or the tower, so that its way back leads there and not home.
    bool returnToMap_ = false;
    bool returnToTower_ = false;
    Json towerInfo_;
};

}  // namespace game
