// The horns and the medicine, and the slot in which the arena screen and the entry pop-up offer each.
#pragma once

#include "Classes/arena/season/ArenaState.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

struct Supply {
    const char* icon;
    /// Followed by the number held.
    const char* stockKey;
    /// The question whether to buy one.
    const char* offerKey;
    const char* stockMember;
    int tagPlayerInfoStruct::*stock;
    ArenaRequest use;
    ArenaRequest buyAndUse;
};

inline constexpr Supply kHeroicHorn{"Spvp-bufficon01.png",
                                    "P_yyhj",
                                    "P_gmyyhj",
                                    "heroicHornNum",
                                    &tagPlayerInfoStruct::heroicHornNum,
                                    ArenaRequest::UseHeroicHorn,
                                    ArenaRequest::BuyHeroicHorn};
inline constexpr Supply kKingHorn{"Spvp-bufficon02.png",
                                  "P_wzhj",
                                  "P_gmwzhj",
                                  "kingHornNum",
                                  &tagPlayerInfoStruct::kingHornNum,
                                  ArenaRequest::UseKingHorn,
                                  ArenaRequest::BuyKingHorn};
inline constexpr Supply kMedicine{"Spvp-bufficon03.png",
                                  "P_hlys",
                                  "P_gmhlys",
                                  "activityMedicinNum",
                                  &tagPlayerInfoStruct::activityMedicinNum,
                                  ArenaRequest::UseMedicine,
                                  ArenaRequest::BuyMedicine};

/// The icons, counts and use buttons of one screen.
class SupplyShelf {
public:
    struct Slot {
        const Supply* supply;
        Weak<Sprite> icon;
        Weak<Label> count;
        Weak<MenuItem> button;
    };

    /// Adds the icon and its count to the panel and the button to the menu. The caller places them.
    Slot add(const Supply& supply, Node& panel, Menu& menu, Callback use);
    /// Shows the counts. Horns can be used while none is active, the medicine while the player is tired.
    void show(const tagPlayerInfoStruct& state) const;
    void useHornEffect(const Supply& horn) const;

private:
    std::vector<Slot> slots_;
};

}  // namespace game
