// The form that gives a device account a name, a password and an e-mail address of the player's own.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class BindingForm : public MenuPage {
public:
    explicit BindingForm(MainSceneMenuLayer& menu);

private:
    EditBox* addField(const char* captionKey, float captionY, float inputY, const char* placeholderKey);
    void doneBindAc();

    Weak<EditBox> account_;
    Weak<EditBox> password_;
    Weak<EditBox> email_;
};

}  // namespace game
