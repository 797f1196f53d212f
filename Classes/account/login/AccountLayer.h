// The base of the login scene's layers, with the requests by which three of them bring a player into the game.
#pragma once

#include <string>

#include "Classes/account/login/LoginSceneDelegate.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class AccountLayer : public Screen {
public:
    void initWithDelegate(LoginSceneDelegate* owner);

protected:
    virtual void build() = 0;
    /// Calls the owner, if it is still there.
    void report(void (LoginSceneDelegate::*operation)());

    /// Asks the account server, then the game server that it names.
    void goLoginWithUserNameAndPwd(const std::string& name, const std::string& password);
    /// The account server knows no such account and offers to make one.
    virtual void accountUnknown() {}
    /// Whether the time left to the online reward, as saved on this device, is this account's.
    virtual bool isSavedAccount() const { return true; }
    /// The last step before a login is reported.
    virtual void loggedIn() {}

    void createAccount(std::string body);
    /// The new account is saved on this device by now.
    virtual void accountCreated(const std::string& /*heroId*/) {}
    void createHero(std::string body);

private:
    void UpdateLoginAccountComplete(const Reply& reply);
    void loginHeroInfo(const std::string& heroId, const std::string& key, const std::string& serverId);
    void UpdateLoginHeroInfoComplete(const Reply& reply);
    void UpdateRegisterAccountComplete(const Reply& reply);
    void UpdateRegisterHeroInfoComplete(const Reply& reply);
    void enterGame();

    Weak<LoginSceneDelegate> owner_;
};

}  // namespace game
