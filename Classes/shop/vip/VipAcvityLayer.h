// The VIP privileges and the page of current activities.
#pragma once

#include "Classes/foundation/app/WebViewBridge.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class VipAcvityLayerDeletage {
public:
    virtual ~VipAcvityLayerDeletage() = default;
    virtual void RemoveVipAcvityLayerDeletage() {}
    virtual void getMoreGems() {}
};

class VipAcvityLayer : public Popup {
public:
    static Ptr<VipAcvityLayer> create() { return make<VipAcvityLayer>(); }
    VipAcvityLayer();

    /// The total VIP experience at which a level is reached; 0 for what is no VIP level.
    static int getNextLevelNeexExp(int level);

    /// With activities, two tabs choose between their page and the privileges.
    void initVipAcvityLayer(VipAcvityLayerDeletage* owner, bool withActivities);

protected:
    void onEnter() override;
    void onExit() override { removeWebView(); }

private:
    void addTabs(Menu& menu);
    /// Replaces the page with an empty one. `closeOffset` is from its centre, in fractions of its size.
    void showPanel(const Asset& picture, Point closeOffset, const MenuItem* chosenTab);
    void backhandle();

    void initShowVipPrivilegeEvent();
    void initScrollView();
    void initShowVipPrivilege(int level);
    void showPrivilegeText(const Json& privileges);
    void showReward(int level, const Json& privileges);
    void setRmbToVipLevel(int level);
    void showCard();

    void initShowActionEvent();
    void showWebView();
    void removeWebView();

    Weak<VipAcvityLayerDeletage> owner_;
    Weak<MenuItem> closeButton_;
    Weak<MenuItem> vipTab_;
    Weak<MenuItem> activitiesTab_;
    Weak<Sprite> panel_;
    Weak<Label> levelTitle_;
    Weak<Label> progress_;
    Weak<Menu> levelMenu_;
    Weak<Node> privilegeText_;
    Weak<MenuItem> rewardButton_;
    Ptr<Card> rewardCard_;
    Ptr<WebViewBridge> webView_;
    Json privilegeList_;
};

}  // namespace game
