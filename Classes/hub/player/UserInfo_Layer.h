// A player's information card: the player's own, or somebody else's.
#pragma once

#include <string>

#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace game {

enum class InfoTyep { Other = 0, Own = 1 };

// Each callback has an empty body, so an owner overrides just the requests it can serve.
class UserInfoDelegate {
public:
    virtual ~UserInfoDelegate() = default;
    virtual void removeUserInfoLayer() {}
    virtual void addUserCardLayer(const Json& /*cards*/) {}
    virtual void addUserEqLayer(const Json& /*equipment*/) {}
};

class UserInfo_Layer : public Screen, public WeiBoShareViewDeletage {
public:
    static Ptr<UserInfo_Layer> create() { return make<UserInfo_Layer>(); }

    /// The player's own card ignores the record.
    void initUI(const Json& record, InfoTyep kind);
    // The owner is held weakly: this layer does not keep it alive, and the handle has to be tested
    // before use.
    void setOwner(UserInfoDelegate* owner) { owner_ = weakOwner(owner); }
    void setUserId(const std::string& userId) { userId_ = userId; }

    void RemoveWeiBoViewLayer() override;
    // Answers true for every touch without asking where it lies, so a touch beside the card is
    // claimed as well as one on it.
    bool touchBegan(const Touch&) override { return true; }

private:
    void addOwnFigures(Node& panel);
    void addViewButtons(Node& panel);
    void goCard();
    void goEqLayer();
    void showSharecont();
    void addWeiBoViewLayer();

    Weak<UserInfoDelegate> owner_;
    std::string userId_;
};

}  // namespace game
