// Runs the acting side's actions, one at a time: a slot's skill, an entry skill or the normal attack.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Classes/battle/rules/SkillData.h"

namespace game {

class Skill {
public:
    static constexpr int kNormalAttack = 0;

    explicit Skill(Battle& battle) : battle_(battle) {}

    /// The description of the skill with that display name; empty for an unknown name.
    static std::string getDescription(std::string_view name);
    /// False for a card under a control status.
    static bool checkEnableAttack(const Card& card) { return !card.has(StatusList::Control); }

    /// Names the slot, counted from 0, that takes the cooldown of the next attack.
    void setCardsCDSave(Card& card, int slot);
    /// The acting side's card at that position begins its attacks. The acting field keeps its places until the turn
    /// ends, and the rows are read where they stand, so all of them act on one `SkillData`, of which each attack
    /// leaves nothing for the next.
    void beginAttacks(Card& actor, int actingIndex) { currentSkill_.emplace(battle_, actor, actingIndex); }
    /// Each runs only the skills meant for its moment, and nothing for any other id: `attack` for the card whose
    /// attacks began last, `attackWhenAdmittance` for the acting side's card at that position. False when no action
    /// began, as for a card under a control status, or for a passive ability, which only switches its marker on: then
    /// nothing is left to show or to finish.
    bool attack(int skillId);
    bool attackWhenAdmittance(int skillId, Card& actor, int actingIndex);

    /// Once the effects so far have been shown: runs what follows a wind-up. False when nothing does.
    bool proceed();
    /// Ends the action and stores its cooldown. Only after an action that began: the kept one is not emptied, and a
    /// call after none would give the last one's report again.
    ActionReport finish();

private:
    SkillData* begin(Card& actor, int actingIndex);
    SkillData* nextAttack();
    void setCardsSKillCD();

    Battle& battle_;
    std::optional<SkillData> currentSkill_;
    SkillSlot* cooldownSlot_ = nullptr;
    bool storeCooldown_ = false;
};

}  // namespace game
