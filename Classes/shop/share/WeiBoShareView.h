// The panel that posts a prepared message to a social network.
#pragma once

#include <string>

#include "Classes/foundation/ui/Screen.h"

namespace game {

enum class SHARETYPE {
    Invitation = 0,
    FourStarCard = 2,
    FiveStarCard = 3,
    EquipmentLevel = 5,
    CardUpgrade = 6,
    HeroLevel = 7,
};

struct sharepram {
    int equipmentLevel = 0;
    int heroLevel = 0;
    std::string picturePath{};  ///< Empty for none.
};

class WeiBoShareViewDeletage {
public:
    virtual ~WeiBoShareViewDeletage() = default;
    virtual void RemoveWeiBoViewLayer() {}
};

class WeiBoShareView : public Screen {
public:
    static Ptr<WeiBoShareView> WeiBoViewShare() { return make<WeiBoShareView>(); }  // TODO

    /// Before initWeiBoShareView: says that sharing earns an award.
    void setAwardHint(bool /*shown*/) {}  // TODO
    /// False, with nothing built, when the text has no place for the level. The caller then adds the panel.
    bool initWeiBoShareView(WeiBoShareViewDeletage* owner, SHARETYPE /*type*/, const sharepram& /*parameters*/ = {}) {
        owner_ = weakOwner(owner);
        return true;
    }  // TODO

private:
    Weak<WeiBoShareViewDeletage> owner_;
};

}  // namespace game
