// How statuses run out: most after their card's turn, protections and wounds at the end of the round.
#pragma once

#include "Classes/battle/rules/Battle.h"

namespace game {

/// After the card's turn: cooldowns, buffs, debuffs and control statuses.
void refreshBuff(Battle& battle, Card& card);
void refreshBuffWhenRoundFinish(Battle& battle, Card& card);
/// The lists whose statuses run out at the end of the round.
inline constexpr std::uint8_t kRoundEndLists =
    CardStatus::lists({StatusList::Protection, StatusList::PhysicalImmunity, StatusList::LethalWound});

/// The card's attack with the change of that buff or debuff undone.
int attackWithout(const Card& card, const CardStatusInfo& status, bool isDebuff);
/// Takes the status's own icon, if it has one, off the card.
void removeStatusIcon(Battle& battle, Card& card, Status status);
/// Ends every status of the list with its icon, and gives nothing back.
void dropStatuses(Battle& battle, Card& card, StatusList list);

}  // namespace game
