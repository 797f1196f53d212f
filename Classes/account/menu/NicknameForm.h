// The form that changes the player's nickname: once for nothing, afterwards for gems.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class NicknameForm : public MenuPage {
public:
    explicit NicknameForm(MainSceneMenuLayer& menu);

private:
    void UpdateNickNmaeCheck();
    void GoUpdateNickName();

    Weak<EditBox> nickname_;
};

}  // namespace game
