#include "Classes/battle/rules/StatusAgeing.h"

#include <cstdlib>

namespace game {
namespace {

/// Counts every status of the list down, in order. `step` hears of each and whether it has just ended.
template <class Step>
void refreshEachBuff(Card& card, StatusList list, Step step) {
    if (!card.has(list)) return;
    Statuses& statuses = card.changeStatuses(list);
    for (CardStatusInfo& status : statuses) {
        if (status.rounds > 0) --status.rounds;
        step(status, status.rounds == 0);
    }
    statuses.eraseIf([](const CardStatusInfo& status) { return status.rounds == 0; });
}

void refreshAttackBuff(Battle& battle, Card& card, bool isDebuff) {
    refreshEachBuff(card, isDebuff ? StatusList::AttackDebuff : StatusList::AttackBuff,
                    [&](const auto& status, bool ended) {
                        if (!ended) return;
                        const int attack = attackWithout(card, status, isDebuff);
                        battle.setAttack(card, attack, attack - card.atk);
                        removeStatusIcon(battle, card, status.name);
                    });
}

void refreshLifeBuff(Battle& battle, Card& card, bool isDebuff) {
    refreshEachBuff(
        card, isDebuff ? StatusList::LifeDebuff : StatusList::LifeBuff, [&](const auto& status, bool ended) {
            if (ended) return removeStatusIcon(battle, card, status.name);
            const int sign = isDebuff ? -1 : 1;
            const int life = status.isRatio
                                 ? whole(timesFloat(card.hp, 1 + static_cast<float>(sign) * status.value) + 0.5)
                                 : sum(card.hp, sign * whole(status.value + 0.5));
            battle.setLife(card, life, std::max(life, 0) - card.hp);
        });
}

void refreshStopAttack(Battle& battle, Card& card) {
    refreshEachBuff(card, StatusList::Control, [&](const auto& status, bool ended) {
        if (!ended) return;
        removeStatusIcon(battle, card, status.name);
        battle.removeIcon(card, StatusIcon::Control);
    });
}

StatusIcon iconOf(Status status) {
    switch (status) {
        case Status::Cold: return StatusIcon::Cold;
        case Status::Ignite:
        case Status::MeteorShower: return StatusIcon::Burn;
        case Status::Venom:
        case Status::VenomSplash: return StatusIcon::Poison;
        case Status::Paralysis: return StatusIcon::Paralysis;
        default: return StatusIcon::None;
    }
}

}  // namespace

void refreshBuff(Battle& battle, Card& card) {
    if (!card.isAlive()) return log("直接返回");
    for (SkillSlot& slot : card.skills) {
        if (slot.cooldown > 0) --slot.cooldown;
    }
    if (!card.hasStatuses()) return;
    refreshAttackBuff(battle, card, false);
    refreshLifeBuff(battle, card, false);
    refreshAttackBuff(battle, card, true);
    refreshLifeBuff(battle, card, true);
    refreshStopAttack(battle, card);
}

void refreshBuffWhenRoundFinish(Battle& battle, Card& card) {
    for (const StatusList list : kRoundEndOrder) {
        refreshEachBuff(card, list, [&](const CardStatusInfo& status, bool ended) {
            const bool stealth = status.name == Status::Sneak || status.name == Status::Invisibility;
            if (ended && stealth) battle.show(EffectCode::EndStealth, &card);
        });
    }
}

int attackWithout(const Card& card, const CardStatusInfo& status, bool isDebuff) {
    const int sign = isDebuff ? -1 : 1;
    const float factor = 1 + static_cast<float>(sign) * status.value;
    const int attack = status.isRatio ? whole(static_cast<float>(card.atk) / factor + 0.6)
                                      : std::max(sum(card.atk, -sign * whole(status.value + 0.6)), 0);
    // Rounding there and back may miss the starting value by one.
    return std::abs(sum(attack, -card.orgAttack)) == 1 ? card.orgAttack : attack;
}

void removeStatusIcon(Battle& battle, Card& card, Status status) {
    if (const StatusIcon icon = iconOf(status); icon != StatusIcon::None) battle.removeIcon(card, icon);
}

void dropStatuses(Battle& battle, Card& card, StatusList list) {
    for (const CardStatusInfo& status : card.statuses(list)) removeStatusIcon(battle, card, status.name);
    card.clearStatuses(list);
}

}  // namespace game
