// The popup where gift codes and invitation codes are redeemed.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "engine/widgets/TextInput.h"

namespace game {

class GiftLayerDelegate {
public:
    virtual ~GiftLayerDelegate() = default;
    virtual void removeCodeGiftLayer() {}
    /// A code was redeemed. With `done` there is nothing left to redeem.
    virtual void refreshGiftAndAward(bool /*done*/) {}
};

class GiftLayer : public Popup {
public:
    /// The values are the request's "type".
    enum class Mode { GiftCode = 1, InviteCode = 2 };

    static Ptr<GiftLayer> create() { return make<GiftLayer>(); }

    GiftLayer() : Popup(150) {}

    void initWithDelegate(GiftLayerDelegate* owner);

private:
    void addTabs(Menu& menu);
    void chooseMode(Mode mode);
    /// Takes the tabs away, since only this kind of code is left.
    void keepOnly(Mode mode);
    void refreshTips();
    void sendButton();
    void backButton();
    void UpdateGiftCodeComplete(const Reply& reply);
    void recordRedemption(const Reply& reply);
    void UpdateDailyAwardsComplete(const Reply& reply);
    /// A box whose answer closes the popup once nothing is left to redeem.
    void report(const std::string& message);

    Weak<GiftLayerDelegate> owner_;
    Weak<EditBox> field_;
    Weak<Label> tips_;
    Weak<MenuItem> giftTab_;
    Weak<MenuItem> inviteTab_;
    Mode mode_ = Mode::GiftCode;
    bool exhausted_ = false;
};

}  // namespace game
