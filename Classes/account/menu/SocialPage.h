// The system menu's social tab: the forum, sharing, and where players meet.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class SocialPage : public MenuPage {
public:
    explicit SocialPage(MainSceneMenuLayer& menu);
};

}  // namespace game
