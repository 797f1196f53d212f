// The overlay's ready-made guides: where the hand goes on each screen, and what the tip beside it says.
#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/tutorial/HelpLayer.h"

namespace game {
namespace {

using ConfigGeneralMethod::isFrameLong;

constexpr float kLow = 0.25f;
constexpr float kMiddle = 1 / 3.0f;
constexpr float kHigh = 0.4f;
constexpr float kFirstSlotX = 0.258f;
constexpr float kSecondSlotX = 0.37f;

}  // namespace

// Cards and equipment

void HelpLayer::showDrag(std::string_view tipKey, TipLook look, Point from, Point to) {
    remove();
    HelpMoveAton5(from, to);
    showTip(kTipPicture, visible().centre(), text(tipKey), look);
}

void HelpLayer::helpCardEit() {
    const Size corner{visible().right(), visible().top()};
    showDrag("helpCardEit", {14, kHigh}, corner.at(0.2f, 0.26f), corner.at(0.5f, 0.63f));
}

void HelpLayer::helpInfo_zb() {
    showDrag("helpInfo_zb", {14, kMiddle}, centreTimes(1, 1.1f), centreTimes(0.55f, 1.2f));
}

void HelpLayer::helpCardUp() { showDrag("helpCardUp", {14, kLow}, centreTimes(0.7f, 0.2f), centreTimes(0.6f, 1.1f)); }

void HelpLayer::helpCardUp2() {
    remove();
    helpAnimation(isFrameLong() ? centreTimes(0.33f, 0.05f) : centreTimes(0.45f, 0.15f), false);
}

void HelpLayer::helpCardUp3() { showDrag("helpCardUp3", {14, kLow}, centreTimes(0.7f, 0.2f), centreTimes(1.1f, 1)); }

void HelpLayer::helpGroom() {
    const Point slot = isFrameLong() ? centreTimes(0.35f, 1.5f) : centreTimes(0.45f, 1.1f);
    showDrag("helpGroom", {16, kLow}, centreTimes(0.7f, 0.2f), slot);
}

void HelpLayer::helpGroom2() {
    // On the narrow frame the liquids and the slot stand elsewhere, so the hand has points of its own there: from the
    // first life liquid to the slot.
    const Point slot = isFrameLong() ? centreTimes(0.7f, 1.3f) : centreTimes(0.66f, 1.2f);
    const Point liquid = isFrameLong() ? centreTimes(1, 1.25f) : centreTimes(0.92f, 1.35f);
    showDrag("helpFroom2", {16, kLow}, liquid, slot);
}

// The shop and the map

void HelpLayer::helpShop() {
    // The price button is flat, so here it is the fingertip that takes the point, not the palm.
    const Point fingertip(0, isFrameLong() ? 45 : 37);
    remove();
    helpAnimation(centreTimes(1.4f, isFrameLong() ? 0.75f : 0.95f) - fingertip, false);
}

void HelpLayer::HlePMapLayer() {
    constexpr Point kFirstChapter{220, 420};
    remove();
    helpAnimation(kFirstChapter, false);
}

// Battles

void HelpLayer::showPlayingCard(std::string_view tipKey, TipLook look, float toX) {
    HelpMoveAton5(battleSize_.at(kFirstSlotX, 0.033f), battleSize_.at(toX, 0.353f));
    showTip(kTipPicture, battleSize_.at(0.5f, 0.5f), text(tipKey), look);
}

void HelpLayer::showEndingTurn(std::string_view tipKey, TipLook look, Point tipPosition) {
    helpAnimation(battleSize_.at(0.94f, 0.53f), false);
    showTip(kTipPicture, tipPosition, text(tipKey), look);
}

void HelpLayer::HlepGameLayer(BattleHint hint) {
    remove();
    switch (hint) {
        case BattleHint::PlayCard: return showPlayingCard("HelpAttak", {14, kLow}, kFirstSlotX);
        case BattleHint::Life: return showPlayingCard("HlePmyHero", {16, kMiddle}, kFirstSlotX);
        case BattleHint::EndTurn:
        case BattleHint::EndTurnAgain: return showEndingTurn("HelpSuoM", {14, kLow}, battleSize_.at(0.5f, 0.7f));
        case BattleHint::OwnHero:
            return showEndingTurn("HelpGoAttak", {16, kMiddle}, battleSize_.at(0.5f, 0.6f) + Point(50, 0));
    }
}

void HelpLayer::HelpHelpOver() { showPlayingCard("HelpHelpOver", {14, kLow}, kSecondSlotX); }

}  // namespace game
