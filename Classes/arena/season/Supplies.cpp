/*
 * Keeps a list of slots, filled by add, and brings their counts and buttons into line with the
 * player's state whenever show is called. A supply is recognised by its address, so callers must
 * pass the shared constants and not copies.
 */
#include "Classes/arena/season/Supplies.h"

#include "Classes/foundation/ui/GeneralMethod.h"

namespace game {

// The slot stores a pointer to the supply, which must outlive the shelf.
SupplyShelf::Slot SupplyShelf::add(const Supply& supply, Node& panel, Menu& menu, Callback use) {
    const auto caption = boldLabel(text("P_sy"), {20, 12}, colour::black);
    slots_.push_back({&supply, panel.add(sprite(supply.icon)), panel.add(boldLabel(text(supply.stockKey), 12)),
                      menu.add(button("levelup-BN.png", caption, std::move(use), "levelup-BN.png"))});
    return slots_.back();
}

void SupplyShelf::show(const tagPlayerInfoStruct& state) const {
    for (const Slot& slot : slots_) {
        slot.count->setText(text(slot.supply->stockKey) + std::to_string(state.*slot.supply->stock));
        // Any supply other than the medicine counts as a horn here, so a new kind would need its
        // own condition.
        slot.button->setEnabled(slot.supply == &kMedicine ? state.fightState == FightState::Tired
                                                          : state.buffState == BuffState::None);
    }
}

void SupplyShelf::useHornEffect(const Supply& horn) const {
    for (const Slot& slot : slots_) {
        if (slot.supply != &horn) continue;
        playSound("useHorn.wav");
        loadSheet("userHorn.plist");
        slot.icon->add(GeneralMethod::createSpriteAnimate("userHorn", 9, 0.1f))
            .centred()
            .scale(ConfigGeneralMethod::isFrameLong() ? 1 : 0.82f)
            .run(act::sequence(act::delay(1), act::removeSelf()));
    }
}

}  // namespace game
