// The player's own equipment screen, where pieces are put on and taken off.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class UserInfoDeletage {
public:
    virtual ~UserInfoDeletage() = default;
    /// The worn set is saved, or was unchanged.
    virtual void RemoveUserinfoLayer() {}
    /// The tutorial's piece has been put on.
    virtual void c_Help_Back() {}
};

class userInfo : public Screen {
public:
    static Ptr<userInfo> create() { return make<userInfo>(); }

    void interfaceTemp(UserInfoDeletage* owner) { owner_ = weakOwner(owner); }  // TODO
    /// Saves the worn set if it changed, and then tells the owner.
    void BackMainScene() {
        if (owner_) owner_->RemoveUserinfoLayer();
    }  // TODO

private:
    Weak<UserInfoDeletage> owner_;
};

}  // namespace game
