// The panel that holds the card to be upgraded, with its level and what the chosen materials would bring.
#pragma once

#include "Classes/cards/upgrade/UpgradePreview.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class TargetPanel : public Sprite {
public:
    static constexpr int kFaceZ = 20;

    TargetPanel();

    void showTarget(const Card& card);
    /// After showTarget.
    void addCardUpAttribute(const UpgradePreview& preview);
    /// Null without a target.
    Node* face() const { return childByTag(kFaceTag); }

private:
    static constexpr int kFaceTag = 4;

    void addExperienceLines(const Card& card, const Node& levelLine);
    Label* addGainLabels(const char* captionKey, Colour tint, float captionY, float rangeY);

    Weak<Label> levels_;
    Weak<Label> experience_;
    Weak<Label> attackRange_;
    Weak<Label> lifeRange_;
};

}  // namespace game
