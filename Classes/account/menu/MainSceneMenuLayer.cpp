/*
 * Builds the tab column and the panel, then swaps pages inside that panel. Most tab handlers show
 * a page and then mark their tab; the service tab does both only when its reply arrives, and the
 * album leaves for another scene. initMainSceneMenuLayer has to run before any page is shown,
 * because it creates the panel and the tabs that those steps use.
 */
#include "Classes/account/menu/MainSceneMenuLayer.h"

#include "Classes/account/login/LoginScene.h"
#include "Classes/account/menu/AccountPage.h"
#include "Classes/account/menu/GuidePage.h"
#include "Classes/account/menu/SettingsPage.h"
#include "Classes/account/menu/SocialPage.h"
#include "Classes/cards/album/FigureKam.h"
#include "Classes/foundation/app/GameApplication.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {
namespace {

// From back to front: the tabs lie behind the panel, the share panel in front of it, and boxes
// above them all.
enum Z { kBackgroundZ = 0, kTabsZ = 1, kPanelZ = 13, kShareZ = 14, kBoxZ = 40 };

}  // namespace

MainSceneMenuLayer::MainSceneMenuLayer() : Screen(kBoxZ) {}

void MainSceneMenuLayer::initMainSceneMenuLayer(SceneFrameViewLayer* bar) {
    bar_ = bar;
    add(sprite("PUB-Bg3.png"), kBackgroundZ).at(visible().centre());
    panel_ = add(sprite(MenuPage::kPanel), kPanelZ).at(visible().centre());
    addTabs();
    listenForTouches(kPriority);
    initAdminAc();
}

void MainSceneMenuLayer::addTabs() {
    struct Row {
        Tab tab;
        const char* captionKey;
        void (MainSceneMenuLayer::*open)();
    };
    // The rows stand in screen order from the top, which differs from the numbers of Tab; the tag,
    // not the position, identifies a button.
    static constexpr Row kRows[] = {
        {Tab::Account, "M_zhgl", &MainSceneMenuLayer::adminAc},
        {Tab::Settings, "M_xtsz", &MainSceneMenuLayer::adminMusic},
        {Tab::Social, "M_sjwl", &MainSceneMenuLayer::adminOfficeNet},
        {Tab::Service, "M_lxkf", &MainSceneMenuLayer::adminKf},
        {Tab::Guide, "Msg_yxgl", &MainSceneMenuLayer::raidersView},
        {Tab::Album, "M_tj", &MainSceneMenuLayer::GoFigureKam},
    };

    tabs_ = &addMenu(*this, kTabsZ);
    // Each step down is a button's height plus 2% of the panel's: with a panel 500 high and
    // buttons of 60, rows are 70 apart.
    float y = panel_->y() + 0.4f * panel_->height();
    for (const Row& row : kRows) {
        const auto item =
            twoPictureButton("main-HUO-BN-Long.png", "main-HUO-BN-off-Long.png", std::bind_front(row.open, this));
        item->add(fitted(boldLabel(text(row.captionKey), {20, 16}), 0.76f * item->width()), 1).atFraction(0.45f, 0.5f);
        tabs_->add(item)
            .tag(static_cast<int>(row.tab))
            .at(panel_->x() - 0.54f * panel_->width() - item->width() / 2, y);
        y -= item->height() + 0.02f * panel_->height();
    }
}

void MainSceneMenuLayer::BtnOpne(Tab open) {
    for (const Ptr<Node>& tab : tabs_->children()) {
        // Enables the other tabs again as well. The cast relies on addTabs() putting only menu
        // items in here.
        static_cast<MenuItem&>(*tab).setEnabled(tab->tag() != static_cast<int>(open));
    }
}

void MainSceneMenuLayer::showPage(const Ptr<Node>& page) {
    // show() has finished building the new page by now, so its arguments could still refer to the
    // old one.
    dismiss(page_);
    page_ = panel_->add(page);
}

void MainSceneMenuLayer::initAdminAc() {
    // Kept apart from adminAc() so that opening the menu plays no button sound.
    show<AccountPage>();
    BtnOpne(Tab::Account);
}

void MainSceneMenuLayer::adminAc() {
    playButtonSound();
    initAdminAc();
}

void MainSceneMenuLayer::adminMusic() {
    playButtonSound();
    show<SettingsPage>();
    BtnOpne(Tab::Settings);
}

void MainSceneMenuLayer::adminOfficeNet() {
    playButtonSound();
    show<SocialPage>();
    BtnOpne(Tab::Social);
}

void MainSceneMenuLayer::adminKf() {
    playButtonSound();
    service_.open();
}

void MainSceneMenuLayer::raidersView() {
    playButtonSound();
    show<GuidePage>();
    BtnOpne(Tab::Guide);
}

void MainSceneMenuLayer::GoFigureKam() {
    music().stopChirpEffect();
    music().stopFireEffectMusic();
    playButtonSound();
    director().replaceScene(FigureKam::scene());
}

void MainSceneMenuLayer::exitLogin() {
    GameApplication::saveOnlineRewardCountdown();
    playButtonSound();
    // Sent without a reply handler: the login scene follows at once, whatever the server answers.
    GenenalUpdate::sendRequest(GenenalUpdate::getRequestData_LoginOut(), endpoint::kLogOut, nullptr, {});
    director().replaceScene(LoginScene::scene());
}

void MainSceneMenuLayer::shareBtn() {
    const auto panel = WeiBoShareView::WeiBoViewShare();
    // If the setup fails, the panel is never added and sharePanel_ keeps its former value.
    if (panel->initWeiBoShareView(this, SHARETYPE::Invitation)) sharePanel_ = add(panel, kShareZ);
}

void MainSceneMenuLayer::refreshGems() {
    if (bar_) bar_->refreshGems();
}

}  // namespace game
