// The popup that shows what a first purchase earns.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class showFirstPayDelegate {
public:
    virtual ~showFirstPayDelegate() = default;
    virtual void removeShowFirstPay() {}
    virtual void buyGemsFromFirstPay() {}
};

/// Both buttons only tell the owner, who removes the popup.
class showFirstPay : public Popup {
public:
    static Ptr<showFirstPay> create() { return make<showFirstPay>(); }
    showFirstPay();
    void initWithDelegate(showFirstPayDelegate* owner);

private:
    void leaveBy(void (showFirstPayDelegate::*answer)());

    Weak<showFirstPayDelegate> owner_;
};

}  // namespace game
