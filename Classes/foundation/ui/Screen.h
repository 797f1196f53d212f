// The base of every screen: a layer with a message box of its own and a way to ask the server.
// Including this brings all that a screen is usually written with.
#pragma once

#include <string>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/AlertBox.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "Classes/foundation/ui/Request.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// A two-button box together with what its answers do. The captions are text keys.
struct Question {
    std::string message;
    Callback yes;
    Callback no;
    const char* yesKey = "L_define";
    const char* noKey = "L_qx";
    bool noEnabled = true;
    /// False when `yes` plays a sound of its own.
    bool yesClick = true;
};

class Screen : public Layer, public AlertBoxDelegate {
public:
    /// A one-button box with a finished text. The box is gone by the time `then` runs.
    void tell(const std::string& message, Callback then = {}, const char* buttonKey = "L_define");
    void ask(Question question);
    /// Removes the box without an answer.
    void closeBox();
    bool hasBox() const { return box_ && box_->parent(); }

    void YesButtonSelected() override;
    void NoButtonSelected() override;

protected:
    /// `boxZ` is where the screen's box lies among its children.
    explicit Screen(int boxZ = 10) : boxZ_(boxZ) {}

    /// `post(endpoint::kGiftBox, body, &GiftBox::listArrived)`, or with a lambda.
    template <class Self>
    void post(const Endpoint& endpoint, std::string body, void (Self::*handler)(const Reply&),
              const ReplyRules& rules = {}) {
        post(
            endpoint, std::move(body),
            [self = static_cast<Self*>(this), handler](const Reply& reply) { (self->*handler)(reply); }, rules);
    }
    void post(const Endpoint& endpoint, std::string body, ReplyHandler handler, const ReplyRules& rules = {}) {
        game::post(this, endpoint, std::move(body), std::move(handler), rules);
    }

    /// The node that the box is added to.
    virtual Node& boxParent() { return *this; }
    /// Around the box's stay, for screens that hide the frame bar meanwhile. `boxClosed` comes before the answer, and
    /// also when another box has taken this one's place.
    virtual void boxOpened() {}
    virtual void boxClosed() {}

private:
    AlertBox& openBox(Callback yes, Callback no);
    void answer(Callback& chosen);

    int boxZ_;
    Weak<AlertBox> box_;
    Callback yes_;
    Callback no_;
};

/// A screen over another: it dims the window and swallows every touch at its priority.
class Popup : public Screen {
public:
    static constexpr int kPriority = -130;

    bool touchBegan(const Touch&) override { return true; }

protected:
    /// Its menus and views need a lower number than `priority`, or the same and to be added later.
    explicit Popup(int veilOpacity, int priority = kPriority, int boxZ = 10);
};

}  // namespace game
