// Asks the account server to send a password to the account's e-mail address.
#pragma once

#include "Classes/account/login/AccountForm.h"

namespace game {

class FindPassWord : public AccountForm {
private:
    void build() override;
    void doneItemPressed();
    void UpdateFindBackPWDComplete(const Reply& reply);

    Weak<EditBox> name_;
    Weak<EditBox> email_;
};

}  // namespace game
