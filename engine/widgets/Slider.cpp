/*
 * Lets a finger choose a value by its place along a track. Touches become values in touchMoved(),
 * and setValue() limits, draws and reports them, whether they come from a finger or from code.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string_view track, std::string_view progress, std::string_view thumb) {
    const auto trackSprite = make<Sprite>(track);
    Node::setSize(trackSprite->size());
    setAnchor({0.5, 0.5});
    add(trackSprite).centred();
    progress_ = add(make<ProgressBar>(progress)).anchor(0, 0.5f).atFraction(0, 0.5f);
    thumb_ = add(make<Sprite>(thumb));
    showValue();
    Node::setTouchEnabled(true);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    // A value that no longer fits is limited and reported; otherwise only its drawing changes.
    if (value_ < minimum_ || value_ > maximum_) return setValue(value_);
    showValue();
}

void Slider::setValue(float value) {
    value_ = value > minimum_ ? std::min(value, maximum_) : minimum_;
    showValue();
    // The callback may set the value again, to round it.
    if (!changed_ || notifying_) return;
    // Keeps the slider alive if the callback drops it, as notifying_ is written afterwards.
    const Ptr<Slider> self = this;
    const auto callback = changed_;
    notifying_ = true;
    callback(value_);
    notifying_ = false;
}

bool Slider::touchBegan(const Touch& touch) {
    const bool hit = contains(touch.location) || (thumb_ && thumb_->contains(touch.location));
    if (!hit || !isShown() || isClippedAt(touch.location)) return false;
    Slider::touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    // On a track 200 wide with a range of 0 to 10, a finger at 50 gives 2.5. Beyond the track's
    // ends setValue() limits the result.
    if (width() > 0) setValue(std::lerp(minimum_, maximum_, toLocal(touch.location).x / width()));
}

void Slider::showValue() {
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    if (progress_) progress_->setPercent(100 * share);
    if (thumb_) thumb_->setPosition(size().at(share, 0.5f));
}

}  // namespace engine
