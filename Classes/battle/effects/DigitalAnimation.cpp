/*
 * Shows a change in life or attack as a floating number. On a card, two things run side by side:
 * the floating text, and a scheduled count() that drives the Counter and rewrites the card's own
 * label until nothing is left. On a hero's portrait nothing is counted; the change is drawn as
 * digit pictures for a loss or as text otherwise. The record's code chooses between these paths
 * and between life and attack.
 */
#include "Classes/battle/effects/DigitalAnimation.h"

#include <cstdlib>

#include "Classes/battle/effects/CardMarks.h"
#include "Classes/battle/effects/Reel.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

constexpr Colour kGain{0, 210, 87};
constexpr Colour kWounded{242, 222, 25};
constexpr Colour kBoosted{0, 191, 255};
constexpr int kFloatingZ = 4;
constexpr int kContainerTag = 20;
constexpr float kLifeTick = 0.01f;
constexpr float kAttackTick = 0.005f;
// Some attacks grow without limit, and counting those out would take hours.
constexpr float kLongestCount = 3;

/// Outlined, since it must be read over a card of any colour.
Ptr<Label> floatingText(const std::string& text, Colour tint, float width = 200) {
    const auto write = [&](Colour ink) { return fitted(boldLabel(text, exactly(42), ink), width); };
    auto number = write(tint);
    number->setCascadeOpacity(true);
    const Colour outline = tint == colour::pureRed ? colour::white : colour::black;
    // Four copies behind the text, each shifted 2 diagonally, make the outline. Cascading opacity
    // lets them fade together with the number.
    for (const Point offset : {Point(2, 2), Point(2, -2), Point(-2, -2), Point(-2, 2)}) {
        number->add(write(outline), -1).at(number->size().at(0.5f, 0.5f) + offset);
    }
    return number;
}

Action floatAway(float stay) {
    return act::sequence(act::delay(stay), act::together(act::moveBy(0.3f, {0, 40}), act::fadeOut(0.3f)));
}

}  // namespace

// counter_ is built from isLife_, so isLife_ must stay declared before it in the class.
DigitalAnimation::DigitalAnimation(const Effect& record, Staging staging)
    : ParentAnt(record, staging),
      isLife_(record.code == EffectCode::LifeNumber),
      counter_(isLife_ ? Counter::Of::Life : Counter::Of::Attack, record.from, record.change) {}

void DigitalAnimation::show() { record_.code == EffectCode::HeroNumber ? showDamageHeroNum() : showCardNumber(); }

void DigitalAnimation::showCardNumber() {
    playParticle(targetSprite_);
    valueLabel_ = targetSprite_->childByTag<Label>(isLife_ ? CardFrontSprite::kLifeTag : CardFrontSprite::kAttackTag);
    // The hold is taken before count() is scheduled, because count() releases it when the counter
    // is done.
    counted_ = hold();
    schedule(&DigitalAnimation::count);

    const int amount = std::abs(record_.change);
    const Ptr<Label> number = record_.change > 0       ? floatingText(format("+ {}", amount), kGain)
                              : isLife_ && amount == 0 ? floatingText(" 0", colour::white)
                                                       : floatingText(format("- {}", amount), colour::pureRed);
    const Point origin = valueLabel_ ? valueLabel_->position() : targetSprite_->size().at(0.5f, 0.5f);
    const float seconds =
        playOnce(*targetSprite_->add(number, kFloatingZ).at(origin + Point(-20, 40)), floatAway(isLife_ ? 0.2f : 0.3f));
    // The card is raised for as long as the number floats, so its neighbours do not cover it, and
    // then put back.
    await(*targetSprite_, act::sequence(CardMarks::upZOrder(), act::delay(seconds), CardMarks::reSetZOrder()));
}

void DigitalAnimation::count(float elapsed) {
    countingTime_ += elapsed;
    // Ticks follow the total time, not the frames. After a first frame of 1/60 second, life has
    // ticked twice (1.67 rounded up) and attack four times (3.33), so a slow frame catches up.
    for (; ticks_ < countingTime_ / (isLife_ ? kLifeTick : kAttackTick); ++ticks_) counter_.tick();
    if (countingTime_ > kLongestCount) counter_.finish();
    if (valueLabel_) {
        valueLabel_->setText(std::to_string(counter_.shown()));
        valueLabel_->setColour(valueColour());
    }
    if (!counter_.isDone()) return;
    unschedule(&DigitalAnimation::count);
    // Releases the hold from showCardNumber(), so it comes last, after count() has been
    // unscheduled.
    counted_();
}

Colour DigitalAnimation::valueColour() const {
    if (!isLife_) {
        if (record_.attack < record_.orgAttack) return colour::pureRed;
        return record_.attack == record_.orgAttack ? colour::white : kBoosted;
    }
    // The colour follows the record's final life, not the number being counted. With an original
    // life of 100, 34 is red, 50 yellow, 90 white and 110 blue.
    if (record_.life < 0.35 * record_.orgLife) return colour::pureRed;
    if (record_.life <= 0.75 * record_.orgLife) return kWounded;
    return record_.life <= record_.orgLife ? colour::white : kBoosted;
}

void DigitalAnimation::showDamageHeroNum() {
    static constexpr Reel kSlash{nullptr, "kan_{:04}.png", 0.05f, 1, 9};

    Sprite& container = *targetSprite_->add(make<Sprite>(), 1, kContainerTag).centred();
    // A bare sprite has no picture to take a size from, and the digits and text below are placed
    // by the container's width and height.
    container.setSize(targetSprite_->size());
    if (record_.change < 0) {
        playSound("Normal1.wav");
        playOnce(*targetSprite_->add(kSlash.makeSprite(), CardMarks::kEffectZ).centred(), kSlash.animate());
        addLossDigits(container);
    } else {
        // The portrait stands at the screen's edge, and the container doubles the text's width.
        const auto gain = floatingText(format("+ {}", record_.change), record_.change == 0 ? colour::white : kGain,
                                       0.7f * container.width());
        container.add(gain).at(80 - container.width() / 6.5f, container.height() / 2 - 10);
        playOnce(*gain, floatAway(0.2f));
    }
    const Action swell = act::together(act::scaleTo(0.1f, 2), act::moveBy(0.2f, {0, 20}));
    // The two parts of the swell overlap and last 0.2 seconds, so with the delay the portrait is
    // held for 0.8.
    holdFor(playOnce(container, act::sequence(swell, act::delay(0.6f))));
}

void DigitalAnimation::addLossDigits(Node& container) {
    constexpr float kInsets[] = {0.45f, 0.4f, 0.3f};  // For two, three and four digits; others are centred.
    const std::string digits = std::to_string(-record_.change);
    const int count = static_cast<int>(digits.size());
    const float width = container.width();
    for (int place = 1; place <= count; ++place) {
        const auto digit = container.add(sprite(format("dmgNUM{}.png", digits[count - place])));
        // Places count from the right, so place 1 is the last digit. For 123 in a width of 200
        // with digits 30 wide, the end is 0.85 * 200 = 170, and 3, 2 and 1 stand at 140, 110 and
        // 80.
        const float end = count >= 2 && count <= 4 ? (1.25f - kInsets[count - 2]) * width
                                                   : (width + (count + 1) * digit->width()) / 2;
        digit.at(end - place * digit->width(), container.height() / 2 - 10);
    }
}

}  // namespace game
