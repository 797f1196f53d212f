// What the account layers ask of the login scene. They never open each other.
#pragma once

#include <string>

namespace game {

class LoginSceneDelegate {
public:
    virtual ~LoginSceneDelegate() = default;

    /// The profile has been loaded.
    virtual void logingSuccessFromLoingLayer() {}
    /// The account has no player yet.
    virtual void goRegisterfromLogin(const std::string& /*heroId*/) {}
    virtual void goRegisterAccountfromLogin() {}
    virtual void backfromRegisterLayer() {}

    virtual void goAccountManagerfromLogin() {}
    virtual void backfromAccountManagerLayer() {}
    virtual void registerAccountfromAccountManage() {}
    virtual void backfromRegisterAccount() {}
    virtual void goChangeAccount() {}
    virtual void backfromChangeAccount() {}
    virtual void goChangePWDlayer() {}
    virtual void backfromChangePassWord() {}
    virtual void goFindPassWord() {}
    virtual void backfromFindPassWord() {}
};

}  // namespace game
