// The account menu: register, switch accounts, change or recover a password.
#pragma once

#include "Classes/account/login/AccountForm.h"

namespace game {

class MangerAccount : public AccountForm {
private:
    struct Choice;

    void build() override;
    void buttonPressed(const Choice& choice);
};

}  // namespace game
