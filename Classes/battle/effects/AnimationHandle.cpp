/*
 * Plays a list of effect records in order and then calls a continuation. startNext takes records
 * from the queue: one that has an animation is started and calls startNext again when it ends,
 * while any other is applied at once as a cue and the loop goes on.
 */
#include "Classes/battle/effects/AnimationHandle.h"

#include "Classes/battle/effects/AttackAnimation.h"
#include "Classes/battle/effects/CardMarks.h"
#include "Classes/battle/effects/DamageAnimation.h"
#include "Classes/battle/effects/DigitalAnimation.h"
#include "Classes/battle/rules/Battle.h"

namespace game {
namespace {

Ptr<ParentAnt> makeEffect(const Effect& record, Staging staging) {
    if (DigitalAnimation::plays(record.code)) return make<DigitalAnimation>(record, staging);
    if (AttackAnimation::plays(record.code)) return make<AttackAnimation>(record, staging);
    if (DamageAnimation::plays(record.code)) return make<DamageAnimation>(record, staging);
    return nullptr;
}

}  // namespace

Ptr<AnimationHandle> AnimationHandle::renew(const Battle& battle) {
    // The share must be released first, or share() would hand back the previous battle's queue.
    releaseShare();
    share().battle_ = &battle;
    return &share();
}

void AnimationHandle::onCleanup() {
    queue_.clear();
    finished_ = nullptr;
    // A queue cleaned up after renew has made a newer one must leave that one shared.
    if (existing() == this) releaseShare();
}

void AnimationHandle::play(std::vector<Effect> effects, Continuation done) {
    runActionVector(std::move(effects), done);
}

void AnimationHandle::runActionVector(std::vector<Effect> effects, std::function<void()> finished) {
    // Area bursts are triggered for the whole list up front, before the first record plays.
    for (const Effect& record : effects) DamageAnimation::showAreaBurst(record);
    queue_.assign(effects.begin(), effects.end());
    finished_ = std::move(finished);
    startNext();
}

void AnimationHandle::startNext() {
    // Checked before every record, so switching to quick in mid-list drops the rest and goes
    // straight to the continuation.
    if (battle_ && battle_->quick) queue_.clear();
    const Staging staging = battle_ ? Staging{battle_->actingSide == SideId::Opponent, battle_->worldBoss} : Staging{};
    while (!queue_.empty()) {
        const Effect record = queue_.front();
        queue_.pop_front();
        if (const Ptr<ParentAnt> effect = makeEffect(record, staging)) {
            add(effect)->start([this] { startNext(); });
            return;
        }
        applyCue(record);
    }
    // The member is emptied before the call, because the continuation may start a new list and set
    // it again.
    if (const Callback finished = std::exchange(finished_, nullptr)) finished();
}

void AnimationHandle::applyCue(const Effect& cue) {
    if (cue.code == EffectCode::Sound) return playSound(cue.sound);
    if (!cue.target || !cue.target->atkSprite) return;
    Node& card = *cue.target->atkSprite;
    if (cue.code == EffectCode::RemoveIcon) CardMarks::remove(card, cue.icon);
    if (cue.code == EffectCode::EndStealth) CardMarks::endStealth(card);
    if (cue.code == EffectCode::HideCard) card.setVisible(false);
}

}  // namespace game
