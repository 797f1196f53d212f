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

class showFirstPay : public Screen {
public:
    static Ptr<showFirstPay> create() { return make<showFirstPay>(); }

    void initWithDelegate(showFirstPayDelegate* owner) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<showFirstPayDelegate> owner_;
};

}  // namespace game
