// The list of the player's tickets. A tap opens one.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class TicketList : public MenuPage {
public:
    TicketList(MainSceneMenuLayer& menu, std::vector<SystemMailData> tickets);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    std::vector<SystemMailData> tickets_;
    Weak<ScrollView> view_;
};

}  // namespace game
