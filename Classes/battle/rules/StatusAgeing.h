// How statuses run out: most after their card's turn, protections and wounds at the end of the round.
#pragma once

#include "Classes/battle/rules/Battle.h"

namespace game {

/// After the card's turn: cooldowns, buffs, debuffs and control statuses.
void refreshBuff(Battle& battle, Card& card);
/// The lists whose statuses run out at the end of the round, in the order in which they age.
inline constexpr StatusList kRoundEndOrder[] = {StatusList::Protection, StatusList::PhysicalImmunity,
                                                StatusList::LethalWound};
/// The same lists, to ask a card about all of them at once.
inline constexpr std::uint8_t kRoundEndLists = [] {
    std::uint8_t set = 0;
    for (const StatusList list : kRoundEndOrder) set |= CardStatus::lists({list});
    return set;
}();
/// At the end of the round. The round machine asks `mayHoldAny(kRoundEndLists)` first, as few cards pass.
void refreshBuffWhenRoundFinish(Battle& battle, Card& card);

/// The card's attack with the change of that buff or debuff undone.
int attackWithout(const Card& card, const CardStatusInfo& status, bool isDebuff);
/// Takes the status's own icon, if it has one, off the card.
void removeStatusIcon(Battle& battle, Card& card, Status status);
/// Ends every status of the list with its icon, and gives nothing back.
void dropStatuses(Battle& battle, Card& card, StatusList list);

}  // namespace game
