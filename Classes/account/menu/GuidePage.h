// The system menu's tab with the strategy guide.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class GuidePage : public MenuPage {
public:
    explicit GuidePage(MainSceneMenuLayer& menu);
};

}  // namespace game
