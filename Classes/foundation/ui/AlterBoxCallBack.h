// The modal message box that calls back and removes itself. The network retry box is one.
#pragma once

#include <string>

#include "Classes/foundation/ui/MessageBox.h"

namespace game {

class AlterBoxCallBack : public MessageBox {
public:
    /// Either callback may be empty.
    static Ptr<AlterBoxCallBack> create(Callback yes, Callback cancel = {});
    static void deleteAlterBox();

    /// `fontSize` is taken as it is, without the layout factor.
    void initWithString(const std::string& message, bool twoButtons, const std::string& yesText,
                        const std::string& cancelText, int fontSize);

private:
    void yesButtonFunc() { answer(yes_); }
    void cancelButtonFunc() { answer(cancel_); }
    void answer(const Callback& callback);

    Callback yes_;
    Callback cancel_;
};

}  // namespace game
