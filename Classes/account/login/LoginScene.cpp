/*
 * Hosts the account layers and turns their delegate calls into a change of layer. Its construction
 * first ends a game that is still running. After a successful login it connects the chat, has a
 * stored purchase receipt verified, and then replaces itself with the main scene.
 */
#include "Classes/account/login/LoginScene.h"

#include "Classes/account/login/ChangeAccount.h"
#include "Classes/account/login/ChangePassWord.h"
#include "Classes/account/login/FindPassWord.h"
#include "Classes/account/login/Login.h"
#include "Classes/account/login/MangerAccount.h"
#include "Classes/account/login/Register.h"
#include "Classes/foundation/app/LogoBackdrop.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/purchase/CheckIAPData.h"
#include "Classes/shop/purchase/Verification.h"

namespace game {
namespace {

// The timers stop in any case, and before the hero is released, so that they don't run on into the
// next login. The chat and the hero are given up only if someone was logged in.
void endPreviousGame() {
    GlobalSchedule::share().stopAllTimers();
    if (!hero().isLoggedIn()) return;
    SocktChat::share().closeSocket();
    Hero::releaseShare();
}

}  // namespace

LoginScene::LoginScene() {
    endPreviousGame();
    YLocalizedStringGetter::share().setCardYLocalized();
    log("公共地址{}", ServerList::share().publicip);
    if (ServerList::share().backFromGame) music().playLoginSceneMusic();
    addLogoBackdrop(*this);
    addLoginLayer();
}

// Removes the current layer before it adds the new one. initWithDelegate also builds the layer, so
// callers can go straight on to methods that need its panel, such as registerAccount.
template <class AccountScreen>
AccountScreen& LoginScene::show() {
    dismiss(layer_);
    AccountScreen& screen = *add(make<AccountScreen>());
    layer_ = &screen;
    screen.initWithDelegate(this);
    return screen;
}

void LoginScene::addLoginLayer() { show<Login>(); }

void LoginScene::addAccountManageLayer() { show<MangerAccount>(); }

// The id is empty when the account server knew no such account.
void LoginScene::goRegisterfromLogin(const std::string& heroId) { show<Register>().registerHeroAndServer(heroId); }

void LoginScene::registerAccountfromAccountManage() { show<Register>().registerAccount(); }

void LoginScene::goChangeAccount() { show<ChangeAccount>(); }

void LoginScene::goChangePWDlayer() { show<ChangePassWord>(); }

void LoginScene::goFindPassWord() { show<FindPassWord>(); }

void LoginScene::logingSuccessFromLoingLayer() {
    // The registration form stays until the scene is replaced.
    if (!dynamic_cast<Register*>(layer_.get())) dismiss(layer_);
    // Comes after the layer is dismissed, so that its pictures can be released as well.
    purgeTextures();
    backScene::set(backScene::kHome);
    const ServerList& servers = ServerList::share();
    SocktChat::share().linkSockt(servers.socketip, servers.port);

    const std::string receipt = CheckIAPData::CheckFileIsExit() ? CheckIAPData::getReceiptData() : "";
    // A missing file and an empty receipt both lead straight to the game. With a receipt, the main
    // scene waits for the callback.
    if (receipt.empty()) return goMainScene();
    // The store's signature is not kept with the receipt.
    verifyPurchase(this, receipt, "1", [this](const Reply&) { goMainScene(); });
}

void LoginScene::goMainScene() {
    // The next LoginScene reads this to decide whether it has to start the login music itself.
    ServerList::share().backFromGame = true;
    music().playUIBackgroundMusic();
    // Login shows this name on its welcome plate the next time.
    savedAccount::setNickname(hero().nickname);
    director().replaceScene(MainScene::scene());
}

}  // namespace game
