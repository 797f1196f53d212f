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

bool Skill::checkEnableAttack(const BoardRow& cards, int index) {
    const Card* card = cardAt(cards, index);
    return card && !card->has(StatusList::Control);
}

void Skill::setCardsCDSave(Card& card, int slot) {
    cooldownSlot_ = slot >= 0 && slot < Card::kSlotCount ? &card.skills[slot] : nullptr;
}

SkillData* Skill::begin(int actingIndex) {
    if (!checkEnableAttack(battle_.side(battle_.actingSide).field, actingIndex)) return nullptr;
    return &currentSkill_.emplace(battle_, actingIndex);
}

bool Skill::attack(int skillId, int actingIndex) {
    const auto run = findRun(skillId, Trigger::Turn).function;
    if (!run && skillId != kNormalAttack) return false;
    SkillData* action = begin(actingIndex);
    if (!action) return false;
    if (run) {
        storeCooldown_ = true;
        run(*action);
    } else {
        log("普通攻击开始");
        action->normalAttack();
    }
    return true;
}

bool Skill::attackWhenAdmittance(int skillId, int actingIndex) {
    const SkillRun run = findRun(skillId, Trigger::Entry);
    if (run.passive) {
        // Switching the marker on needs no action of its own: it shows nothing and leaves nothing to finish.
        const BoardRow& field = battle_.side(battle_.actingSide).field;
        if (!checkEnableAttack(field, actingIndex)) return false;
        Card& caster = *field[actingIndex];
        caster.set(run.marker);
        if (run.marker == Marker::Bloodthirst) log("{}", caster.atk);
        return false;
    }
    SkillData* action = run.function ? begin(actingIndex) : nullptr;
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
    const ActionReport report = currentSkill_->report;
    currentSkill_.reset();
    return report;
}

}  // namespace game
