// An account layer on the shared panel, with its close button, done button and labelled inputs.
#pragma once

#include "Classes/account/login/AccountLayer.h"
#include "engine/widgets/TextInput.h"

namespace game {

class AccountForm : public AccountLayer {
protected:
    /// Heights are fractions of the panel.
    struct Field {
        const char* captionKey;
        float captionY;
        float inputY;
        const char* placeholderKey;
        int maxLength = 0;
        bool password = false;
    };

    void addPanel(Callback close);
    /// The part of the panel that forms are built on. `clearPage` leaves only the panel and its close button.
    Node& page() const { return *page_; }
    void clearPage() { page_->removeAllChildren(); }

    MenuItem& addDoneMenuItem(float y, Callback done);
    EditBox* addField(const Field& field, FontSize captionSize = 16);

private:
    Weak<Node> page_;
};

}  // namespace game
