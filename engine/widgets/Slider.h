// A thumb on a track that chooses a value. It has the track's size; priority 0 by default.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

class Slider : public Node {
public:
    Slider(std::string_view track, std::string_view progress, std::string_view thumb);

    /// An empty range holds the value at `minimum`.
    void setRange(float minimum, float maximum);
    float value() const { return value_; }
    /// Calls back, as dragging does.
    void setValue(float value);
    void onChange(std::function<void(float value)> callback) { changed_ = std::move(callback); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool blocksWheel() const override { return false; }

private:
    void showValue();

    Weak<ProgressBar> progress_;
    Weak<Sprite> thumb_;
    std::function<void(float)> changed_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool notifying_ = false;
};

}  // namespace engine
