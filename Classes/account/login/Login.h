// The login scene's first layer. Its start button logs in with the saved account, or makes one for the device.
#pragma once

#include "Classes/account/login/AccountLayer.h"

namespace game {

class Login : public AccountLayer {
private:
    void build() override;
    void addWelcomePlate(const MenuItem& accountButton);

    void loginAccount();
    void accountCreated(const std::string& heroId) override;
};

}  // namespace game
