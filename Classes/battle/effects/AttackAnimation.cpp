// Every movement is made of offsets that add up to nothing: the card ends at home even if its row closes up meanwhile.
#include "Classes/battle/effects/AttackAnimation.h"

#include "Classes/battle/effects/CardMarks.h"
#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/effects/Particle.h"
#include "Classes/battle/effects/Reel.h"

namespace game {
namespace {

using namespace act;
using CardMarks::reSetZOrder;
using CardMarks::upZOrder;

constexpr int kLightTag = 23000011;
constexpr int kRaiseZ = 7;
constexpr float kRestingScale = 0.78f;

constexpr Reel kWhiteFlash{nullptr, "white_{:04}.png", 0.07f, 1, 5};

// Rises by 11 in all (-14 + 25), which settle takes back, so the two belong together.
Action heave() { return sequence(moveBy(0.15f, {0, -14}), moveBy(0.1f, {0, 25})); }
Action settle() { return moveBy(0.12f, {0, -11}); }

}  // namespace

// The range tests depend on the order of the enumerators: a code inserted between these bounds
// would be claimed here too.
bool AttackAnimation::plays(EffectCode code) {
    return (code >= EffectCode::MagicCast && code <= EffectCode::GroupCast) || code == EffectCode::StatusWobble ||
           (code >= EffectCode::ExpelStrike && code <= EffectCode::Banish);
}

void AttackAnimation::show() {
    // The boss moves differently only when it acts itself; the player's cards keep their usual
    // movements in a boss battle.
    const bool bossActs = staging_.boss && staging_.opponentActs;
    switch (record_.code) {
        case EffectCode::Lunge: return bossActs ? bossPhyAtkAnimation() : PhyAtkAnimation();
        case EffectCode::HealingPulse: return addLifeAnimation();
        case EffectCode::StatusWobble: return addStatusAnimation();
        case EffectCode::ExpelStrike: return expelAnimation();
        case EffectCode::Banish: return banishAnimation();
        case EffectCode::Raise: return fuhuoAnimation();
        default: return bossActs ? bossPhyAtkAnimation() : magicAtk();
    }
}

void AttackAnimation::PhyAtkAnimation() {
    // The advances cancel out: -35 + 105 - 70 = 0. The scale to return to is read now, before the
    // card starts to grow.
    const Action strike =
        sequence(upZOrder(), together(scaleTo(0.12f, 1.3f), rotateTo(0.12f, -10 * forward())), advance(0.09f, -35),
                 together(advance(0.06f, 105), scaleTo(0.06f, actorSprite_->scale())));
    // The hit shows while the card is on its way back.
    actorSprite_->run(sequence(strike, together(rotateTo(0.09f, 0), advance(0.09f, -70)), delay(0.12f), reSetZOrder()));
    // Holds for 0.12 + 0.09 + 0.06 = 0.27 seconds, up to the strike's end, and not for the way
    // back.
    holdFor(strike.duration);
    methodPlayParticle();
}

void AttackAnimation::magicAtk() {
    const float scale = actorSprite_->scale();
    // Draws back by 37 and returns by 37 while swelling to 1.4 times the current scale, which
    // takes 0.21 seconds.
    const Action gather = sequence(upZOrder(), advance(0.09f, -37), scaleTo(0.06f, 1.4f * scale), advance(0.06f, 37));
    actorSprite_->run(sequence(gather, scaleTo(0.06f, scale), delay(0.12f), reSetZOrder()));
    after(gather.duration, [this] {
        constexpr float kShining = 0.18f;
        // The light shines for 0.18 seconds, which are held, and then fades for 0.27 more without
        // holding up the effect.
        addLightSpr(sequence(delay(kShining), fadeOut(0.27f)));
        holdFor(kShining);
    });
    // The particles start together with the movement; they do not wait for the light.
    record_.code == EffectCode::GroupCast ? methodPlayGroupParticle() : methodPlayParticle();
}

void AttackAnimation::bossPhyAtkAnimation() {
    await(*actorSprite_, sequence(heave(), settle()));
    // The group is hit at the top of the heave, after 0.25 seconds, while the settling still runs.
    after(heave().duration, [this] { methodPlayGroupParticle(); });
}

void AttackAnimation::addLifeAnimation() {
    const Action swell = sequence(upZOrder(), scaleTo(0.3f, 0.7f), easeExponentialOut(scaleTo(0.1f, 0.88f)));
    // Ends at the fixed resting scale, whatever scale the card had before, unlike the cast and the
    // wobble, which go back to the scale they found.
    await(*actorSprite_, sequence(swell, easeExponentialIn(scaleTo(0.3f, kRestingScale)), reSetZOrder()));
    after(swell.duration, [this] { methodPlayParticle(); });
}

void AttackAnimation::addStatusAnimation() {
    const float scale = actorSprite_->scale();
    const Action wobble = sequence(
        upZOrder(), together(rotateTo(0.06f, 15 * forward()), scaleTo(0.1f, 1.3f * scale), moveBy(0.06f, {0, 45})),
        together(rotateTo(0.12f, 0), scaleTo(0.1f, scale), moveBy(0.12f, {0, -45})), reSetZOrder());
    actorSprite_->run(wobble);
    // The light and the particles come when the card is home again, after 0.1 + 0.12 = 0.22
    // seconds: within a step the longest part counts.
    after(wobble.duration, [this] {
        addLightSpr(delay(0.2f));
        methodPlayParticle();
    });
}

void AttackAnimation::expelAnimation() {
    playSound("Expel.wav");
    const float seconds = windUp();
    addLightSpr(delay(seconds));
    holdFor(seconds);
}

void AttackAnimation::banishAnimation() {
    // The returned length is not needed: the light and the hold follow the reel on the target,
    // which starts together with the wind-up.
    windUp();
    const float seconds =
        playOnce(*targetSprite_->add(kBanishment.makeSprite(), CardMarks::kEffectZ).centred(), kBanishment.animate());
    addLightSpr(delay(seconds));
    holdFor(seconds);
}

void AttackAnimation::fuhuoAnimation() {
    Node* board = Particle::share().board();
    // Without a board there is nothing to put the reel on, so nothing is added or held.
    if (!board) return;
    const Point graveyard = board->size().at(0.929f, staging_.opponentActs ? 0.89f : 0.34f);
    holdFor(playOnce(*board->add(kRaising.makeSprite(), kRaiseZ).at(graveyard), kRaising.animate()));
}

float AttackAnimation::windUp() {
    constexpr float kFlashing = 0.1f;
    Sprite& flash = *actorSprite_->add(kWhiteFlash.makeSprite()).centred().run(kWhiteFlash.animate());
    fit(flash, *actorSprite_);
    playOnce(flash, delay(kFlashing));
    // The strike waits until the flash is over: 0.1 + 0.25 + 0.12 = 0.47 seconds in all, the
    // length that callers hold for.
    const Action strike = sequence(delay(kFlashing), heave(), settle());
    actorSprite_->run(strike);
    return strike.duration;
}

void AttackAnimation::methodPlayParticle() {
    // A target sprite that has already been taken off its parent is passed on as null.
    playParticle(actorSprite_, targetSprite_->parent() ? targetSprite_.get() : nullptr);
}

void AttackAnimation::methodPlayGroupParticle() {
    for (const Card* card : record_.group) playParticle(actorSprite_, spriteOf(card));
}

void AttackAnimation::after(float seconds, Callback step) {
    // hold() is evaluated while the sequence is being built, so the effect is held from this call
    // on. Its release comes after the step, so that a hold taken inside the step begins before
    // this one ends.
    run(sequence(delay(seconds), call(std::move(step)), call(hold())));
}

void AttackAnimation::addLightSpr(Action life) {
    playOnce(*actorSprite_->add(sprite("attackLight.png"), -1, kLightTag).centred(), std::move(life));
}

}  // namespace game
