// The skills that do more than set a marker. One that gives up before it sets its cooldown is ready again next turn.
#pragma once

#include "Classes/battle/rules/SkillData.h"

namespace game::skills {

// SingleStrikes.cpp
void ambush(SkillData& action);
void bullying(SkillData& action);
void fireball(SkillData& action);
void iceBolt(SkillData& action);
void lightning(SkillData& action);
void venom(SkillData& action);
void damnation(SkillData& action);

// AreaStrikes.cpp
void meteorShower(SkillData& action);
void thunderstruck(SkillData& action);
void iceHurricane(SkillData& action);
void bossThunder(SkillData& action);
void venomSplash(SkillData& action);
void pyroblast(SkillData& action);
void ringOfFrost(SkillData& action);

// ChainStrikes.cpp
void chainAttack(SkillData& action);
void chainLight(SkillData& action);

// Healing.cpp
void cure(SkillData& action);
void heal(SkillData& action);
void rejuvenation(SkillData& action);
void blessing(SkillData& action);
void shelter(SkillData& action);
void shield(SkillData& action);
void sneak(SkillData& action);

// Buffs.cpp
void heroic(SkillData& action);
void holyWarsong(SkillData& action);
void devilRoar(SkillData& action);
void unionContracts(SkillData& action);
void inspire(SkillData& action);
void holdStrength(SkillData& action);
void vampire(SkillData& action);
void swift(SkillData& action);

// Debuffs.cpp
void deterrence(SkillData& action);
void senescence(SkillData& action);
void wingClip(SkillData& action);
void frenzied(SkillData& action);
void disperse(SkillData& action);

// LifeAndDeath.cpp
void sacrifice(SkillData& action);
void resurrection(SkillData& action);
void repatriate(SkillData& action);

/// A card carries one poison at a time. Returns whether it had one.
inline bool removePoison(Card& card) {
    const auto isPoison = [](const CardStatusInfo& status) {
        return status.name == Status::Venom || status.name == Status::VenomSplash;
    };
    return card.eraseStatuses(StatusList::LifeDebuff, isPoison) > 0;
}

}  // namespace game::skills
