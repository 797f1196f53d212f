// The scene in which the player logs in. It closes down what is left of a game and hosts one account layer at a time.
#pragma once

#include "Classes/account/login/LoginSceneDelegate.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class LoginScene : public Screen, public LoginSceneDelegate {
public:
    static Ptr<Scene> scene() { return sceneOf(make<LoginScene>()); }

    LoginScene();

    void logingSuccessFromLoingLayer() override;
    void goRegisterfromLogin(const std::string& heroId) override;
    void goRegisterAccountfromLogin() override { goRegisterfromLogin({}); }
    void backfromRegisterLayer() override { addLoginLayer(); }
    void goAccountManagerfromLogin() override { addAccountManageLayer(); }
    void backfromAccountManagerLayer() override { addLoginLayer(); }
    void registerAccountfromAccountManage() override;
    void backfromRegisterAccount() override { addAccountManageLayer(); }
    void goChangeAccount() override;
    void backfromChangeAccount() override { addAccountManageLayer(); }
    void goChangePWDlayer() override;
    void backfromChangePassWord() override { addAccountManageLayer(); }
    void goFindPassWord() override;
    void backfromFindPassWord() override { addAccountManageLayer(); }

private:
    template <class AccountScreen>
    AccountScreen& show();
    void addLoginLayer();
    void addAccountManageLayer();

    void goMainScene();

    Weak<Node> layer_;
};

}  // namespace game
