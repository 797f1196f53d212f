/*
 * Shows a popup over a dark veil, either both sides of one card or a player's summary, and closes
 * it at the end of a touch. A popup made by open removes itself, while one with an owner tells the
 * owner through removeCardInfoLayer.
 */
#include "Classes/cards/detail/CardInfo.h"

#include "Classes/cards/detail/PlayerSummary.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Flourishes.h"
#include "engine/core/Files.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 220;
constexpr int kHintTag = 100;

struct SnapshotFrame {
    float windowWidth;
    Size picture;
    Point popupPosition;
};
constexpr SnapshotFrame kSnapshotFrames[] = {
    {960, {599, 408}, {-181, -100}},
    {1024, {758, 485}, {-120, -150}},
    {1136, {758, 485}, {-175, -78}},
};

}  // namespace

void CardInfo::open(Node& screen, Card& card, int z) {
    director().resume();
    CardInfo& popup = *screen.add(create(), z);
    popup.removesItself_ = true;
    popup.initWithCard(&card, nullptr);
}

CardInfo::CardInfo() { listenForTouches(kPriority); }

void CardInfo::initWithCard(Card* card, CardInfoDelegate* owner) {
    owner_ = weakOwner(owner);
    add(veil(kVeilOpacity), 1);

    const Point centre = visible().centre();
    Sprite& side = *add(getBackSprite(*card), 2).at(centre);
    // A boss card shows its back side alone, in the centre. For other cards, or without a chat
    // object, the two sides meet at the centre line: a back 300 wide moves 150 to the right.
    const SocktChat* chat = SocktChat::existing();
    if (!chat || !chat->isBossCard(card->list_id)) {
        side.setX(centre.x + side.width() / 2);
        const auto face = getFrontSprite(*card, CostBadge::Shown, Face::Large);
        add(face, 2).at(centre.x - face->width() / 2, centre.y);
    }
    if (wantSnapshot) saveSnapshot();
}

void CardInfo::saveSnapshot() {
    for (const SnapshotFrame& frame : kSnapshotFrames) {
        // The width must match exactly, so a window of another width writes no picture. The popup
        // is shifted for the capture and then put back at the origin.
        if (frame.windowWidth != windowSize().width) continue;
        setPosition(frame.popupPosition);
        director().savePng(*this, frame.picture, files::writablePath() + "cardPic.png");
        setPosition({});
    }
}

void CardInfo::initEq(SummarySide side, CardInfoDelegate* owner) {
    owner_ = weakOwner(owner);
    add(veil(kVeilOpacity), 1);
    add(playerSummary(side), 2).at(windowSize().centre());
    // The hint lies on whatever the popup leaves of the screen beneath it, so a dark rim keeps it readable there.
    constexpr Colour kRim{12, 8, 20, 230};
    constexpr float kRimWidth = 3;
    Label& hint = *add(fitted(boldLabel(text("Msg_gbxq"), 36), visible().width()), 2, kHintTag)
                       .at(windowSize().width / 2, 150)
                       .run(slowBlink());
    hint.setHalo(kRim, kRimWidth);
}

void CardInfo::touchEnded(const Touch&) {
    director().resume();
    removeCardInfo();
}

// Removing itself comes last, because that can release the popup and no member may be used
// afterwards.
void CardInfo::removeCardInfo() {
    stopListening();
    removeAllChildren();
    if (owner_) owner_->removeCardInfoLayer();
    if (removesItself_) removeFromParent();
}

}  // namespace game
