/*
 * Builds the first layer and decides what its start button does. A saved name and password go
 * straight to the login chain. Otherwise an account is registered for the device, and
 * accountCreated goes on to make its hero without asking the player for anything.
 */
#include "Classes/account/login/Login.h"

#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/ServerList.h"
#include "engine/core/Settings.h"

namespace game {

void Login::build() {
    Menu& menu = addMenu(*this, 1);
    menu.add(button("login-startBN.png", boldLabel(text("L_starGame"), 36, colour::brown), [this] { loginAccount(); }))
        .at(visible().centre().x, visible().bottom() + 0.72f * unit().height);

    MenuItem& accounts =
        *menu.add(button("login-ascBN.png", [this] { report(&LoginSceneDelegate::goAccountManagerfromLogin); }))
             .anchor(0, 1)
             .at(visible().at(0, 1));
    addCaption(accounts, boldLabel(text("L_zhgl"), {18, 14}, colour::brown)).atFraction(0.49f, 0.42f);
    // The nickname is saved on the way into the game, so the plate appears once a player has got
    // that far on this device.
    if (!savedAccount::nickname().empty()) addWelcomePlate(accounts);
}

void Login::addWelcomePlate(const MenuItem& accountButton) {
    Sprite& plate =
        *add(sprite("login-W-textbg.png"))
             .anchor(0, 0)
             .at(visible().left() + 1.01f * accountButton.width(), accountButton.y() - 0.6f * accountButton.height());
    const std::string welcome = text("L_hyhl") + savedAccount::nickname() + "  lv:" + savedAccount::level();
    plate.add(fitted(label(welcome, 16, colour::darkYellow), plate.width())).anchor(0, 0.5f).atFraction(0, 0.5f);
}

void Login::loginAccount() {
    const std::string name = savedAccount::name();
    const std::string password = savedAccount::password();
    // Both must be present. AccountLayer empties both when the server reports a broken hero, which
    // leads to a new account here.
    if (!name.empty() && !password.empty()) return goLoginWithUserNameAndPwd(name, password);

    const std::string device = DeviceData::share().getDeviceId();
    const std::string supportAddress = settings().getString("SupportAddress", "support@brakenhold.example");
    // The last argument is 1 for a device account; the registration form passes 0.
    createAccount(GenenalUpdate::getRequestData_RegisterAccount(device, device, supportAddress, "1"));
}

void Login::accountCreated(const std::string& heroId) {
    // The version check came before this account existed, and so could not say that it is unbound.
    ServerList::share().bing = "1";
    constexpr const char* kRecommendedServer = "-1";
    // The nickname comes from the hero's id, so 42 becomes p_42. The picture is the first female
    // portrait, which agrees with the gender 0 that is sent with it.
    std::string body = GenenalUpdate::getRequestData_RegisterHeroInfo(heroId, "p_" + heroId, "headpic07.png",
                                                                      kRecommendedServer, "0", "");
    // The account is already saved at this point, so another press of the start button logs in
    // with it.
    if (body.empty()) return tell(text("Meg_fwqwh1"));
    createHero(std::move(body));
}

}  // namespace game
