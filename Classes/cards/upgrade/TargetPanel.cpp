/*
 * Draws the target card with its level, its experience and the gains to expect. showTarget builds
 * everything afresh for one card and leaves the gain labels empty. addCardUpAttribute then only
 * changes the text of those labels, so it can run each time the choice of materials changes. The
 * labels are children of the panel and are held weakly, so they go with the children that the next
 * showTarget removes.
 */
#include "Classes/cards/upgrade/TargetPanel.h"

#include <algorithm>

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/CommaNumber.h"

namespace game {
namespace {

using CommaNumber::addCommaToNumber;

constexpr Colour kExperience{33, 199, 226};
constexpr Colour kGained{0, 255, 0};
constexpr Colour kAttack{244, 126, 46};
constexpr Colour kLife{214, 55, 16};

// For example 12 and 18 become "12~18".
std::string rangeText(UpgradePreview::Range range) { return format("{}~{}", range.least, range.most); }

}  // namespace

// Until a target is shown, the level's hollow holds a faint mark in its middle.
TargetPanel::TargetPanel() : Sprite(Asset("pick_bg.png").path) {
    add(sprite("cards-levelWait.png")).atFraction(0.23f, 0.8f);
}

// The face has to be added before addExperienceLines, which measures the room for its lines up to
// the face's left edge.
void TargetPanel::showTarget(const Card& card) {
    removeAllChildren();
    add(getFrontSprite(card), kFaceZ, kFaceTag).atFraction(0.69f, 0.5f);

    // The longer Russian lines start left of the panel, as far as the screen allows.
    const float screenEdge = toLocal(visible().origin).x + 8;
    // The larger value wins: on a panel 300 wide the Russian start is -30, but with the screen
    // edge at -20 the lines start at -20.
    const float left = std::max((language() == Language::Russian ? -0.1f : 0.03f) * width(), screenEdge);
    const Label& level =
        *add(boldLabel(text("L_level") + addCommaToNumber(card.level), 16)).anchor(0, 1).at(left, 0.98f * height());
    // Placed behind the end of the level text, whose width varies with the number.
    levels_ = add(boldLabel("", 16)).anchor(0, 1).at(level.bounds().right() + 0.01f * width(), level.y());
    addExperienceLines(card, level);
    attackRange_ = addGainLabels("L_atk", kAttack, 0.51f, 0.37f);
    lifeRange_ = addGainLabels("L_life", kLife, 0.23f, 0.1f);
}

void TargetPanel::addExperienceLines(const Card& card, const Node& levelLine) {
    Point next = levelLine.bounds().origin;
    const auto addLine = [&](const std::string& words, Colour tint) -> Label& {
        const auto line = label(words, 12, tint);
        const float lineHeight = line->height();
        add(fitted(line, face()->bounds().left() - next.x)).anchor(0, 0.5f).at(next.x, next.y - lineHeight / 2);
        next.y -= lineHeight;
        return *line;
    };

    // At the highest level the numbers are left out, as there is no next level to count towards.
    const bool atMax = isAtMaxLevel(card);
    const int need = CardProfile::share().getUpgradeExp(card.star, card.level, card.born, true);
    addLine(text("L_exl"), kExperience);
    addLine(atMax ? "Max" : addCommaToNumber(card.exp) + "/" + addCommaToNumber(need), kExperience);
    addLine(text("L_zx") + (atMax ? "" : addCommaToNumber(experienceToMaxLevel(card))), colour::darkYellow);
    const Label& caption = addLine(text("L_hd"), kGained);
    // Starts at the right edge of its caption, so it must be placed after the caption.
    experience_ = add(label("", 12, kGained)).anchor(0, 0.5f).at(caption.bounds().at(1, 0.5f));
}

// Adds a fixed caption and returns the empty label for the range below it, which
// addCardUpAttribute fills.
Label* TargetPanel::addGainLabels(const char* captionKey, Colour tint, float captionY, float rangeY) {
    add(fitted(label(text(captionKey), 16, tint), 0.24f * width())).atFraction(0.32f, captionY);
    return add(label("", 12, tint)).atFraction(0.22f, rangeY);
}

void TargetPanel::addCardUpAttribute(const UpgradePreview& preview) {
    // No gain clears the text, so "+0" is not shown.
    levels_->setText(preview.levels == 0 ? "" : "+" + addCommaToNumber(preview.levels));
    experience_->setText(addCommaToNumber(preview.experience));
    attackRange_->setText(rangeText(preview.attack));
    lifeRange_->setText(rangeText(preview.life));
}

}  // namespace game
