// The home scene's part in the shop, the awards centre and the offers' popups.
#include "Classes/hub/home/MainScene.h"
#include "Classes/hub/home/TopInfoBar.h"
#include "Classes/hub/tutorial/TutorialDue.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {

// The shop

void MainScene::addShop(Shop_Action tab) {
    // A deck editor or worn equipment screen that is still open is hidden here, not closed, so
    // that its unsaved changes survive the visit to the shop. Any other screen of the navigator is
    // closed.
    navigator_->suspendScreen();
    makeRoomFor(SceneType::Shop);
    const auto shop = ShopLayer::create();
    if (tutorial::isFirstDrawDue()) {
        shop->setHelpLayer(add(newTutorial(), kTutorialZ)->NewHelpLyaer());
    }
    showContent(shop);
    shop->initWithFirstAction(tab, bar_);
}

/// The gem button works on every screen, and its way back always leads home.
void MainScene::GoShopLayer() {
    bar_->refreshTouch(false, 0);
    navigator_->suspendScreen();
    removeLayer();
    // Forgets the map or tower the player came from. With returnToMap_ false,
    // backFromAwardLayer(true) takes the home branch instead of reopening the map.
    adventure_ = Adventure::None;
    returnToMap_ = returnToTower_ = false;
    towerInfo_ = {};
    hero().setPushCeal();
    bar_->freshenBtStaue(SceneType::Shop, false, false, true);
    const auto shop = ShopLayer::create();
    showContent(shop);
    shop->initWithFirstAction(Shop_Action::Recharge, bar_);
}

// The awards centre

void MainScene::goAwardLayer() {
    bar_->refreshTouch(false, 0);
    makeRoomFor(SceneType::Awards, tutorial::done(tutorial::kSecondMapHint));
    const auto awards = NewAwardLayer::create();
    awards_ = awards;
    awards->initface(this, bar_);
    showContent(awards, kContentZ - 1);
}

// The flag chooses the way out. With refresh set and a map to return to, the map is reopened;
// without it, and with the awards still open, the shop opens at its recharge tab. What is left,
// such as a refresh when the player came from home, ends at the home screen.
void MainScene::backFromAwardLayer(bool refresh) {
    if (refresh && adventure_ == Adventure::Map && returnToMap_) {
        bar_->refreshGems();
        addMapLayer();
    } else if (!refresh && awards_) {
        addShop(Shop_Action::Recharge);
    } else {
        removeAllChildLayer();
    }
}

// Popups

void MainScene::openVipPages(bool withActivities) {
    // Pages that are still open go first, so a second press replaces them instead of stacking
    // another popup.
    dismiss(vipPages_);
    const auto pages = VipAcvityLayer::create();
    vipPages_ = add(pages, kPopupZ);
    pages->initVipAcvityLayer(this, withActivities);
}

void MainScene::addActionLayer() {
    playButtonSound();
    openVipPages(true);
}

void MainScene::getMoreGems() {
    closePopup(vipPages_);
    addShop(Shop_Action::Recharge);
}

void MainScene::addFirstInfo() {
    // The bar stays hidden until closePopup shows it again, so this popup has to be closed through
    // that method.
    bar_->setVisible(false);
    const auto offer = showFirstPay::create();
    firstPay_ = add(offer, kPopupZ);
    offer->initWithDelegate(this);
}

void MainScene::buyGemsFromFirstPay() {
    closePopup(firstPay_);
    addShop(Shop_Action::Recharge);
}

void MainScene::addGiftCenter() {
    bar_->setVisible(false);
    const auto codes = GiftLayer::create();
    giftCodes_ = add(codes, kPopupZ);
    codes->initWithDelegate(this);
}

void MainScene::refreshGiftAndAward(bool done) {
    // With done false the code popup stays open for another try, while the home screen is still
    // told and the amounts are still refreshed.
    if (done) closePopup(giftCodes_);
    if (home_) home_->refreshAwardAndremoveGiftItem(done);
    // The code may have paid in gems or gold.
    RefreshGemAndGold();
}

// Takes the member by reference, so one method serves the three popups held in vipPages_,
// firstPay_ and giftCodes_.
void MainScene::closePopup(Weak<Node>& popup) {
    bar_->setVisible(true);
    dismiss(popup);
}

void MainScene::addGemExchangeGoldLayer() { add(GemExchangeGoldLayer::create(), kBarZ)->setOwner(this); }

void MainScene::RefreshGemAndGold() {
    // Gems stand in the frame bar and gold in the top bar, which is absent on some screens and is
    // therefore tested.
    bar_->refreshGems();
    if (topBar_) topBar_->refreshGold();
}

void MainScene::refresh_award() {
    if (home_) home_->refresh_award_num();
}

}  // namespace game
