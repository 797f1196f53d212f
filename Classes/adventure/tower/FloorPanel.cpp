/*
 * Shows the condition and rewards of one floor beneath fixed captions, with a line of wins that is
 * replaced separately. What depends on the floor hangs under details_, so show can clear that node
 * and fill it again without touching the captions or the wins.
 */
#include "Classes/adventure/tower/FloorPanel.h"

#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

constexpr Colour kYellow{235, 220, 17};
constexpr int kConditions = 24;
constexpr int kTrainingSteps = 4;

// Items 1 to 4 give the life pictures 0 to 3, and items 5 to 8 give the attack pictures 0 to 3.
// The caller checks the range.
std::string trainingPicture(int groom) {
    if (groom <= kTrainingSteps) return format("UPhp-lv{}.png", groom - 1);
    return format("UPatk-lv{}.png", groom - kTrainingSteps - 1);
}

}  // namespace

FloorPanel::FloorPanel() : Sprite(downloadPath("Cng-Lbg.png")) {
    add(boldLabel(text("M_tgtj"), 17, kYellow)).atFraction(0.5f, 0.929f);
    add(boldLabel(text("M_jl"), 17, kYellow)).atFraction(0.5f, 0.455f);
    details_ = add(make<Node>());
    showWins("Msg_ct_1");
}

std::string FloorPanel::getConditionString(int condition) {
    // Condition 24 reads the key L_GroomTips24, while 0 and 25 give an empty string.
    return condition >= 1 && condition <= kConditions ? text(format("L_GroomTips{}", condition)) : "";
}

void FloorPanel::show(const TowerInitInfo& floor) {
    details_->removeAllChildren();
    details_->add(boxed(boldLabel(getConditionString(floor.condition), 12), {0.8f * width(), 0}, Align::Left))
        .anchor(0, 1)
        .at(size().at(0.1f, 0.88f));
    addReward("Cng-Bonus-gold.png", 1, {0.22f, 0.237f}, std::to_string(floor.gold));
    // A floor with a groom value outside 1 to 8 shows its gold alone.
    if (floor.groom >= 1 && floor.groom <= 2 * kTrainingSteps) {
        addReward(trainingPicture(floor.groom), 0.8f, {0.3f, 0.344f}, text(format("P_groom{}", floor.groom)));
    }
}

void FloorPanel::showWins(const char* captionKey) {
    dismiss(wins_);
    const auto wins = boldLabel(text(captionKey) + hero().towerWins, {24, 20}, colour::darkYellow);
    wins_ = add(fitted(wins, 0.82f * width())).atFraction(0.5f, 0.682f);
}

void FloorPanel::addReward(const Asset& picture, float scale, Point fractions, const std::string& name) {
    // The bounds are taken after scaling, so the name starts at the visible edge of the picture.
    const Rect icon = details_->add(sprite(picture)).scale(scale).at(size().at(fractions.x, fractions.y))->bounds();
    details_->add(boldLabel(name, 12, kYellow)).anchor(0, 0.5f).at(icon.at(1, 0.5f));
}

}  // namespace game
