/*
 * Carries the host's life-cycle calls into the game. `launch` sets the `launched` flag, and the
 * calls that need a running game return at once while it is unset, so a host may send them early
 * or late. `shutDown` takes things down in a fixed order and clears the flag, which lets a later
 * `launch` run in full again.
 */
#include "Classes/foundation/app/EntryPoints.h"

#include "Classes/account/login/LoginScene.h"
#include "Classes/foundation/app/GameApplication.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

bool launched = false;

}  // namespace

void launch(const LaunchOptions& options) {
    // A second call while the game runs ignores its options and only restores the graphics
    // context.
    if (launched) return restoreContext();
    launched = true;

    const EventScope event;
    // The folders must be set before the loop below asks for the writable path and the download
    // folder.
    files::setFolders(options.packageFolder.empty() ? files::contentFolder() + "/package" : options.packageFolder,
                      options.dataFolder);
    // A kill in the middle of a write leaves its temporary file behind.
    for (const std::string& folder : {files::writablePath(), downloadFolder()}) files::removeUnfinishedWrites(folder);
    PlatformOperation::setHost(options.host);
    YLocalizedStringGetter::setCountrySource(PlatformOperation::getSystemLanguage);
    // An empty option writes nothing, so an address stored under this key by an earlier start
    // stays in the settings.
    if (!options.versionServer.empty()) settings().setString(ServerList::kVersionServerSetting, options.versionServer);
    director().setFrameSize(options.frame);
    GameApplication::applicationDidFinishLaunching();
}

bool isLaunched() { return launched; }

void restoreContext() {
    if (!launched) return;
    const EventScope event;
    director().restoreContext();
    Notifications::share().post("event_come_to_foreground");
}

void enterBackground() {
    if (launched) GameApplication::applicationDidEnterBackground();
}

void enterForeground() {
    if (launched) GameApplication::applicationWillEnterForeground();
}

void backToGameStartLayer() {
    if (!launched) return;
    const EventScope event;
    GameApplication::saveOnlineRewardCountdown();
    music().playButtonEffect();
    // No result is looked at here, so the login scene follows whether or not the log-out succeeds.
    GenenalUpdate::sendRequest(GenenalUpdate::getRequestData_LoginOut(), endpoint::kLogOut, nullptr, {});
    director().replaceScene(LoginScene::scene());
}

void exitGame() {
    if (launched) director().end();
}

void shutDown() {
    // The chat's thread reads the profile and the texts, and screens use the services as they go, so these come first.
    if (SocktChat* chat = SocktChat::existing()) chat->closeSocket();
    HttpClient::releaseShare();
    Director::releaseShare();
    releaseSingletons();
    // The host is only promised to live until now, so the pointer to it is given up here.
    PlatformOperation::setHost(nullptr);
    launched = false;
}

}  // namespace game
