// Logs in with a typed account, which replaces the saved one only when the whole login has succeeded.
#pragma once

#include "Classes/account/login/AccountForm.h"

namespace game {

class ChangeAccount : public AccountForm {
private:
    void build() override;
    void doneItemPressed();

    void accountUnknown() override { report(&LoginSceneDelegate::goRegisterAccountfromLogin); }
    bool isSavedAccount() const override;
    void loggedIn() override;

    Weak<EditBox> name_;
    Weak<EditBox> password_;
    std::string sentName_;
    std::string sentPassword_;
};

}  // namespace game
