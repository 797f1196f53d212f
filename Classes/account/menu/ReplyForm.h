// The form for the player's next message in a ticket.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class ReplyForm : public MenuPage {
public:
    ReplyForm(MainSceneMenuLayer& menu, std::string orderId);

private:
    void replySend();

    std::string orderId_;
    Weak<TextField> field_;
};

}  // namespace game
