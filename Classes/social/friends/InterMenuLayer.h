// The pop-up of what can be done with one friend. Its owner does all of it.
#pragma once

#include "Classes/foundation/model/FriendsData.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class IAMenuLayerDeletage {
public:
    virtual ~IAMenuLayerDeletage() = default;
    virtual void FriendCall() {}
    virtual void FriendGift() {}
    virtual void FriendBlessing() {}
    virtual void FriendWithFighting() {}
    virtual void messageFriend() {}
    /// The player has confirmed it.
    virtual void removeFriend() {}
    virtual void removeInteractiveMenu() {}
};

class InterMenuLayer : public Popup {
public:
    static Ptr<InterMenuLayer> create() { return make<InterMenuLayer>(); }
    InterMenuLayer();

    void initUI(IAMenuLayerDeletage* owner, const FriendsData& player);
    void touchEnded(const Touch& touch) override;

private:
    using Operation = void (IAMenuLayerDeletage::*)();

    Callback forwardTo(Operation operation);
    void addButtons(const FriendsData& player);
    void addBubble(const std::string& words);

    Weak<IAMenuLayerDeletage> owner_;
    Sprite* panel_ = nullptr;
};

}  // namespace game
