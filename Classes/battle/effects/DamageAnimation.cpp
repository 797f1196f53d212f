/*
 * Plays one effect record on its target card. show() picks the way by code: a row in the overlay
 * table wins, then group damage, then the codes with a case of their own, and the rest fall to the
 * skill sheet table. Sprites sit on the card itself, except for bolts, chain strips and Puncture,
 * which go on the board. The times passed to holdFor() leave out the side bursts, the chain strip
 * and the looping control sprite.
 */
#include "Classes/battle/effects/DamageAnimation.h"

#include <cmath>

#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/effects/Particle.h"

namespace game {

using CardMarks::kEffectZ;

namespace {

constexpr float kUpperPoint = 1 / 1.6f;
constexpr int kSkillSheetTag = 180;
constexpr int kPortraitEffectZ = 10;
constexpr int kBoltZ = 300;
constexpr int kSpreadBothWays = 0;
constexpr float kLastLinkScale = 0.6f;
constexpr Colour kMadness{195, 0, 0};

/// Returns how long it plays.
float addSkillAnimation(Node& target, const SkillSheet& sheet, float degrees = 0, float scale = 1) {
    if (sheet.sound) playSound(sheet.sound);
    const auto picture = target.add(sheet.reel.makeSprite(), kEffectZ, kSkillSheetTag).centred();
    // The given scale counts only while factor() is above 1; otherwise the sprite is drawn at 0.83
    // whatever the caller asked for.
    return playOnce(*picture.rotation(degrees).scale(factor() > 1 ? scale : 0.83f), sheet.reel.animate());
}

/// Without a board the sprite is simply never seen.
Ptr<Sprite> addToBoard(const Reel& reel, Point point, int z) {
    auto picture = reel.makeSprite();
    picture->setPosition(point);
    // The sprite is made before the board is looked up and is returned either way, so callers can
    // turn and play it without a check.
    if (Node* board = Particle::share().board()) board->add(picture, z);
    return picture;
}

}  // namespace

void DamageAnimation::showAreaBurst(const Effect& record) {
    const SkillSheet* sheet = findSkillSheet(record.burst);
    if (Node* card = spriteOf(record.target); card && sheet) addSkillAnimation(*card, *sheet);
}

void DamageAnimation::show() {
    // Overlays and group damage must return before the shared playParticle() below, because their
    // methods start particles themselves and would otherwise play them twice.
    if (const Overlay* row = findOverlay(record_.code)) return showOverlay(*row);
    if (record_.code == EffectCode::GroupDamage) return GroupDamageAnimation();

    playParticle(targetSprite_);
    switch (record_.code) {
        case EffectCode::MagicHit: return methodMagicDamageAction(*targetSprite_);
        case EffectCode::Expel: return;  // Its particle is all there is to see.
        case EffectCode::Miss: return missAnimation();
        case EffectCode::DoubleHit: return BatterAnimation();
        case EffectCode::Madness: return FrenziedAnimation(true);
        case EffectCode::MadnessEnd: return FrenziedAnimation(false);
        case EffectCode::Stealth: return qianxinAnimation();
        case EffectCode::Shake: return await(*targetSprite_, CardMarks::shake());
        case EffectCode::Pyroblast: return pyroblastAnimation();
        case EffectCode::RingOfFrost: return ringOfForstAnimation();
        case EffectCode::ChainLight: return chainLightAnimation();
        // A new code needs a case above or a row in one of the tables, since showSkillSheet()
        // dereferences its lookup without a check.
        default: return showSkillSheet();
    }
}

void DamageAnimation::showOverlay(const Overlay& row) {
    // True only when the boss is on stage and the row carries the given exception, so ordinary
    // cards get the glow and flash regardless of these traits.
    const auto sparedBoss = [&](Overlay::Trait trait) { return staging_.boss && row.has(trait); };
    if (row.sound) playSound(row.sound);
    if (row.has(Overlay::FromSource)) {
        playParticle(spriteOf(record_.actor), targetSprite_);
    } else {
        playParticle(targetSprite_);
    }
    if (row.has(Overlay::Icon)) CardMarks::statusAnimation(*targetSprite_, record_.icon);
    if (!sparedBoss(Overlay::NoBossGlow)) CardMarks::selecAnimation(*targetSprite_, row.glow);
    const bool flashes = row.has(Overlay::Flash) && !sparedBoss(Overlay::NoBossFlash);
    if (flashes) showRedFlash();
    // Sound, particle, glow and flash are done by now. These two codes leave before the shake and
    // the single playback, as showControl() waits for its own shake and loops the frames.
    if (record_.code == EffectCode::Dizziness || record_.code == EffectCode::Shock) return showControl(row);

    if (row.has(Overlay::Shake)) {
        targetSprite_->run(CardMarks::shake());
    } else if (flashes) {
        targetSprite_->run(CardMarks::jitter());
    }
    if (record_.code == EffectCode::Swift) log("count ===={}", loadSheet(row.reel.sheet));
    holdFor(playOnce(*addOverlaySprite(row), row.reel.animate()));
}

Ptr<Sprite> DamageAnimation::addOverlaySprite(const Overlay& row) {
    // Puncture lands near the board's left edge, at 0.119 of its height when the opponent acts and
    // 0.88 otherwise. Without a board it falls through and is drawn on the card.
    if (const Node* board = Particle::share().board(); board && record_.code == EffectCode::Puncture) {
        // It goes through the card to the hero behind.
        return addToBoard(row.reel, board->size().at(0.048f, staging_.opponentActs ? 0.119f : 0.88f), kPortraitEffectZ);
    }
    auto picture = row.reel.makeSprite();
    if (record_.code == EffectCode::Buckler) picture->setPicture("dun_0001.png");
    if (record_.code == EffectCode::Hit2) picture->setFrame(director().textures().frame("lj_0001.png"));
    targetSprite_->add(picture, kEffectZ)
        .atFraction(0.5f, row.has(Overlay::Upper) ? kUpperPoint : 0.5f)
        .scale(row.scale);
    // Has to follow atFraction(), which sets the height that this raises by 20.
    if (record_.code == EffectCode::IceBolt) picture->setY(picture->y() + 20);
    if (row.has(Overlay::Fitted)) fit(*picture, *targetSprite_, row.scale);
    if (row.has(Overlay::Control)) picture->setTag(static_cast<int>(StatusIcon::Control));
    return picture;
}

void DamageAnimation::showControl(const Overlay& row) {
    if (record_.code == EffectCode::Dizziness) {
        await(*targetSprite_, CardMarks::shake());
        // One full turn in 0.4 seconds, then an instant reset to 0, so that repeated spins do not
        // pile up in the card's angle.
        targetSprite_->run(act::sequence(act::rotateBy(0.4f, -360), act::rotateTo(0, 0)));
        if (record_.resisted) return;
    } else {
        await(*targetSprite_, act::sequence(CardMarks::shake(), act::delay(0.03f)));
        showRedFlash();
    }
    // The old control mark goes first, since the new one loops forever and a second stun would
    // otherwise stack on it.
    CardMarks::remove(*targetSprite_, StatusIcon::Control);
    addOverlaySprite(row)->run(act::forever(row.reel.animate()));
}

void DamageAnimation::showSkillSheet() {
    // Only ChainAttack turns: directions -1, 0, 1 and 2 give -90, 0, 90 and 180 degrees. Any other
    // direction leaves the sheet upright.
    const bool turned = record_.code == EffectCode::ChainAttack && record_.direction >= -1 && record_.direction <= 2;
    holdFor(addSkillAnimation(*targetSprite_, *findSkillSheet(record_.code), turned ? 90.f * record_.direction : 0,
                              record_.code == EffectCode::Damnation ? record_.scale : 1));
}

void DamageAnimation::GroupDamageAnimation() {
    for (const Card* card : record_.group) {
        if (!card->atkSprite) continue;
        playParticle(card->atkSprite);
        methodMagicDamageAction(*card->atkSprite);
    }
}

void DamageAnimation::methodMagicDamageAction(Node& card) {
    CardMarks::statusAnimation(card, record_.icon);
    showRedFlash();
    await(card, CardMarks::shake());
}

void DamageAnimation::showRedFlash() {
    // The world boss is no card, and a card-shaped flash would not fit it.
    if (!staging_.boss || staging_.opponentActs) CardMarks::redFlash(*targetSprite_);
}

void DamageAnimation::showWord(const char* picture, float scale, float stay) {
    Sprite& word = *targetSprite_->add(sprite(packaged(picture)), 1).atFraction(0.5f, kUpperPoint).scale(scale);
    // Waiting, rising and fading run one after another, so a miss is held for 0.2 + 0.2 + 0.1 =
    // 0.5 seconds.
    holdFor(playOnce(word, act::sequence(act::delay(stay), act::moveBy(0.2f, {0, 30}), act::fadeOut(0.1f))));
}

void DamageAnimation::missAnimation() {
    playSound("Dodge.wav");
    showWord("miss-hit.png", 1.5f, 0.2f);
}

void DamageAnimation::BatterAnimation() {
    CardMarks::redFlash(*targetSprite_);
    showWord("2hit.png", 1.2f, 0.3f);
}

void DamageAnimation::FrenziedAnimation(bool mad) {
    // The tint stays on the card after the effect is over, until the call with false resets both
    // opacity and colour.
    targetSprite_->setOpacity(mad ? 150 : 255);
    targetSprite_->setColour(mad ? kMadness : colour::white);
}

void DamageAnimation::qianxinAnimation() {
    playSound("Stealth.wav");
    holdFor(CardMarks::beginStealth(*targetSprite_));
}

void DamageAnimation::pyroblastAnimation() { showBolt(*findBolt(EffectCode::Pyroblast)); }

void DamageAnimation::ringOfForstAnimation() { showBolt(*findBolt(EffectCode::RingOfFrost)); }

void DamageAnimation::showBolt(const Bolt& bolt) {
    playSound(bolt.sound);
    const auto [x, y] = targetSprite_->position();
    const auto [width, height] = targetSprite_->size();
    // With y at 400 and a height of 200, a flipped bolt starts at 400 + 140 - 50 = 490, and an
    // upright one at 380 - 50 = 330.
    const auto flight = addToBoard(bolt.flight, {x, (record_.flipped ? y + 0.7f * height : 0.95f * y) - 50}, kBoltZ);
    flight->setRotation(record_.flipped ? 180 : 0);

    // The bursts on the neighbours play on while the queue moves to the next effect.
    const auto spread = [&bolt, direction = record_.direction, x = x, width = width, level = y + height / 3 - 50] {
        for (const int side : {-1, 1}) {
            // Direction 0 bursts on both sides, while -1 and 1 keep only the side they name.
            if (direction != side && direction != kSpreadBothWays) continue;
            const auto burst = addToBoard(bolt.spread, {x + (side < 0 ? -0.7f : 0.75f) * width, level}, kBoltZ);
            burst->setRotation(90.f * side);
            playOnce(*burst, act::sequence(bolt.spread.animate(), bolt.boom.animate()));
        }
    };
    // The spread runs when the flight is over, after this method has returned. That is why it
    // copies its numbers, and it may refer to the bolt only because findBolt() returns a static
    // row.
    holdFor(playOnce(*flight, act::sequence(bolt.flight.animate(), act::call(spread))));
}

void DamageAnimation::chainLightAnimation() {
    playSound("chainLight.wav");
    Callback setChainLightPosition;
    // A strip runs only sideways and not from a link whose scale is about 0.6, the last one. The
    // tolerance of 0.005 replaces an exact float comparison.
    if (std::abs(record_.direction) == 1 && std::abs(record_.scale - kLastLinkScale) > 0.005f) {
        const Point halfCard(record_.direction * targetSprite_->width() / 2, 0);
        // The strip starts at the card's edge. For a width of 100, direction 1 and distance 3, it
        // starts 50 to the right and travels 50 * (6 - 2) = 200; at distance 1 it stays in place.
        setChainLightPosition = [from = targetSprite_->position() + halfCard,
                                 way = halfCard * (2.f * std::abs(record_.distance) - 2)] {
            playOnce(*addToBoard(kChainStrip, from, kEffectZ),
                     act::together(kChainStrip.animate(), act::moveBy(0.1f, way)));
        };
    }
    Sprite& link = *targetSprite_->add(kChainLink.makeSprite(), kEffectZ).centred().scale(record_.scale);
    holdFor(playOnce(link, act::sequence(kChainLink.animate(), act::call(setChainLightPosition))));
}

}  // namespace game
