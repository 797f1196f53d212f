// The modal message box that reports its answer to an owner. Screens show theirs through Screen::tell and ask.
#pragma once

#include <string>

#include "Classes/foundation/ui/MessageBox.h"

namespace game {

class AlertBoxDelegate {
public:
    virtual ~AlertBoxDelegate() = default;
    virtual void YesButtonSelected() {}
    /// Also the only button of a one-button box.
    virtual void NoButtonSelected() {}
    /// The player touched outside the ladder-win picture.
    virtual void backFromAlertBox() {}
};

/// The box stays after its answer, no longer modal, until the owner removes it. Without an owner it removes itself.
class AlertBox : public MessageBox {
public:
    /// Removes the box and the waiting view that are shown.
    static Ptr<AlertBox> create();
    static void deleteAlertBox();

    /// The texts are finished ones. A one-button box shows `yesText`. Calling it again replaces what the box shows.
    void initWithString(AlertBoxDelegate* delegate, const std::string& message, bool twoButtons,
                        const std::string& yesText, const std::string& noText = {}, bool noEnabled = true);
    void showPVPwin(AlertBoxDelegate* delegate, const std::string& leftText, const std::string& rightText);
    void removeDelegate() { stopListening(); }

    void touchEnded(const Touch& touch) override;

    /// Whether the yes button plays the button sound.
    bool yesClick = true;

private:
    enum class Answer { Yes = 10, No = 11 };

    void AlertBoxButtonSelected(Answer answer);

    Weak<AlertBoxDelegate> delegate_;
    Weak<Node> winPicture_;
};

}  // namespace game
