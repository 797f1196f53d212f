#include "Classes/battle/rules/Skill.h"

#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {

std::string Skill::getDescription(std::string_view name) {
    if (name == "骑士精神") return text("SKChivalryDes");  // It has a description, but no part in battle.
    for (const SkillRow& row : allSkills()) {
        if (row.name == name) return text(row.descriptionKey);
    }
    return {};
}

void Skill::setCardsCDSave(Card& card, int slot) {
    cooldownSlot_ = slot >= 0 && slot < Card::kSlotCount ? &card.skills[slot] : nullptr;
}

SkillData* Skill::begin(Card& actor, int actingIndex) {
    if (!checkEnableAttack(actor)) return nullptr;
    return &currentSkill_.emplace(battle_, actor, actingIndex);
}

SkillData* Skill::nextAttack() {
    SkillData& action = *currentSkill_;
    if (!checkEnableAttack(action.caster)) return nullptr;
    action.beginAgain();
    return &action;
}

bool Skill::attack(int skillId) {
    const auto run = findRun(skillId, Trigger::Turn).function;
    if (!run) return false;
    SkillData* action = nextAttack();
    if (!action) return false;
    storeCooldown_ = true;  // The normal attack's slot, the one after the last, has no cooldown.
    run(*action);
    return true;
}

bool Skill::attackWhenAdmittance(int skillId, Card& actor, int actingIndex) {
    const SkillRun run = findRun(skillId, Trigger::Entry);
    if (!run.function) {
        // A passive ability's marker is switched on without an action of its own: that shows nothing and leaves
        // nothing to finish. Whether the slot holds one or a turn's skill is no guess, so that is no branch.
        const bool switches = run.passive & checkEnableAttack(actor);
        actor.setAll(std::uint64_t{switches} << static_cast<int>(run.marker));
        if (run.marker == Marker::Bloodthirst && switches) log("{}", actor.atk);
        return false;
    }
    SkillData* action = begin(actor, actingIndex);
    if (!action) return false;
    run.function(*action);
    return true;
}

bool Skill::proceed() {
    if (!currentSkill_ || !currentSkill_->afterWindUp) return false;
    std::exchange(currentSkill_->afterWindUp, nullptr)(*currentSkill_);
    return true;
}

void Skill::setCardsSKillCD() {
    if (std::exchange(storeCooldown_, false) && cooldownSlot_) cooldownSlot_->cooldown = currentSkill_->cooldown;
}

ActionReport Skill::finish() {
    if (!currentSkill_) return {};
    setCardsSKillCD();
    return currentSkill_->report;
}

}  // namespace game
