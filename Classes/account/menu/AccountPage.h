// The system menu's account tab: rename, bind, log out.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class AccountPage : public MenuPage {
public:
    explicit AccountPage(MainSceneMenuLayer& menu);
};

}  // namespace game
