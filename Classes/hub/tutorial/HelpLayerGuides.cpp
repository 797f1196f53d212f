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

/// Where the hand picks up a card of the upgrade's or the training's pool. The lesson's point lies on the card's life
/// in the narrow frame, and on its level badge and the first card's stars in the long one, so it takes the card by its
/// picture, above its figures.
Point poolCard() { return centreTimes(0.7f, 0.2f) + Point(0, 46); }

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

Point firstPiecesPicture() {
    // The lesson's point lies in the middle of the piece's row, where the hand hid its figures and its worn mark; the
    // piece's picture stands at the row's left.
    const Point ontoThePicture = isFrameLong() ? Point(-125, 7) : Point(-104, 6);
    return centreTimes(1, 1.1f) + ontoThePicture;
}

void HelpLayer::helpInfo_zb() {
    showDrag("helpInfo_zb", {14, kMiddle}, firstPiecesPicture(), centreTimes(0.55f, 1.2f));
}

void HelpLayer::helpCardUp() { showDrag("helpCardUp", {14, kLow}, poolCard(), centreTimes(0.6f, 1.1f)); }

void HelpLayer::helpCardUp2() {
    remove();
    helpAnimation(isFrameLong() ? centreTimes(0.33f, 0.05f) : centreTimes(0.45f, 0.15f), false);
}

void HelpLayer::helpCardUp3() { showDrag("helpCardUp3", {14, kLow}, poolCard(), centreTimes(1.1f, 1)); }

void HelpLayer::helpGroom() {
    const Point slot = isFrameLong() ? centreTimes(0.35f, 1.5f) : centreTimes(0.45f, 1.1f);
    showDrag("helpGroom", {16, kLow}, poolCard(), slot);
}

void HelpLayer::helpGroom2() {
    // On the narrow frame the liquids and the slot stand elsewhere, so the hand has points of its own there: from the
    // first life liquid to the slot. It takes the liquid by its picture, above the name and the count under it.
    const Point slot = isFrameLong() ? centreTimes(0.7f, 1.3f) : centreTimes(0.66f, 1.2f);
    const Point liquid =
        isFrameLong() ? centreTimes(1, 1.25f) + Point(-34, 50) : centreTimes(0.92f, 1.35f) + Point(0, 40);
    showDrag("helpFroom2", {16, kLow}, liquid, slot);
}

// The shop and the map

void HelpLayer::helpShop() {
    // The price button is flat, so here it is the fingertip that takes the point, not the palm. That point lies on the
    // caption, or between it and the price, whose ends the ring would cover, so the hand taps the button's coin.
    const Point ontoTheCoin(isFrameLong() ? -87 : -118, 0);
    remove();
    helpAnimation(centreTimes(1.4f, isFrameLong() ? 0.75f : 0.95f) - clickFingertip() + ontoTheCoin, false);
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
