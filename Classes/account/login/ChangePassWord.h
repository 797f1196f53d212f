// Changes an account's password, and the saved one with it when it is this device's account.
#pragma once

#include "Classes/account/login/AccountForm.h"

namespace game {

class ChangePassWord : public AccountForm {
private:
    void build() override;
    void doneItemPressed();
    void UpdateChangePWDComplete(const Reply& reply, const std::string& name, const std::string& password);

    Weak<EditBox> name_;
    Weak<EditBox> oldPassword_;
    Weak<EditBox> newPassword_;
    Weak<EditBox> repeated_;
};

}  // namespace game
