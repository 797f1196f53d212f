/*
 * Lays out the two cards of a loan side by side, the friend's on the left and the own card that
 * makes way on the right, and settles the exchange when the player leaves. The base class does the
 * dragging and hands its result over through chosen(). Leaving then checks the points, asks for
 * confirmation and posts the request. The hero's cards change only after the server has accepted,
 * and the owner is told through closer() at the end of each path.
 */
#include "Classes/social/loans/FriendsHelpCardLayer.h"

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

// Lending uses the same endpoint and request builder, and passes 1 in this place.
constexpr int kBorrow = 2;
constexpr int kPointsPerLoan = 100;
constexpr int kCardWithdrawn = 5;
constexpr int kTooFewPoints = 6;

std::string refusal(const Reply& reply) {
    switch (reply.code()) {
        case result::kNotLoggedIn: return text("s_Tips1");
        case kCardWithdrawn: return text("F_hyqx");
        case kTooFewPoints: return text("F_qyzbg_1");
        default: return reply.unknownCodeMessage();
    }
}

}  // namespace

void FriendsHelpCardLayer::init(FriendsHelpCardLayerDeletage* owner, Card* friendCard, const std::string& friendName,
                                int points) {
    owner_ = weakOwner(owner);
    friendCard_ = friendCard;
    points_ = points;

    // The strip comes first, because addCaptions() places the panel by the strip's position and
    // size.
    addStrip(0.7f * visible().width(), visible().at(0.1f, 0.05f));
    const Sprite& panel = addCaptions(friendName);
    const Point between = panel.position() + Point(0, (panel.height() + pictureSize("cards-pickBG.png").height) / 2);
    const Point aside{0.3 * panel.width(), 0};
    addSlot(between - aside, nullptr).add(getFrontSprite(*friendCard, CostBadge::Hidden)).centred();
    // With a loan already running, the slot opens with the card from hero().borrowed. That is only
    // a picture: chosen() stays null until a card is dropped, so leaving without a drop sends
    // nothing.
    addTargetSlot(between + aside, hero().borrowed.empty() ? nullptr : hero().borrowed.front().get());
    add(sprite("friends-Fb.png"), 1).at(between);
    showDeckTotals(addTotalsBar(), totalAttack(), totalLife());
}

Sprite& FriendsHelpCardLayer::addCaptions(const std::string& friendName) {
    Sprite& panel = *add(sprite("boss-msgBG.png"), 1);
    panel.setPosition(strip().position() + strip().size().at(0.5f, 1) +
                      Point(0, panel.height() / 2 + 0.03 * visible().height()));
    // `next` moves right by each part's width, so the three parts read as one line. The name is
    // held to 0.28 of the panel's width because the last caption starts at a fixed 0.6: from 0.1
    // on, that leaves 0.22 for the two captions around the name.
    Point next = panel.size().at(0.1f, 0.5f);
    const auto name = fitted(boldLabel(friendName, 11, PointConversion::getGreen()), 0.28f * panel.width());
    for (const Ptr<Label>& part : {boldLabel(text("Msg_lz"), 11), name, boldLabel(text("Msg_dkp"), 11)}) {
        next.x += panel.add(part).anchor(0, 0.5f).at(next)->width();
    }
    panel.add(boldLabel(text("Msg_thkp"), 11)).anchor(0, 0.5f).atFraction(0.6f, 0.5f);
    return panel;
}

// The owner is looked up when the callback runs, not when it is made, as a dialog or a reply may
// come in between.
Callback FriendsHelpCardLayer::closer() {
    return [this] {
        if (owner_) owner_->RmoveHelpCardLayer();
    };
}

void FriendsHelpCardLayer::SwapCardSaveTheServer() {
    // The points are checked before the choice: with 99 the player gets the message even if no
    // card was dropped, with 100 the exchange goes on.
    if (points_ < kPointsPerLoan) return tell(text("F_qyzbg"), closer());
    if (!chosen()) return closer()();
    const auto send = [this] {
        post(endpoint::kCardOperate, GenenalUpdate::getRequestData_BorrowCard(kBorrow, chosen()->id, friendCard_->id),
             &FriendsHelpCardLayer::UpdateBorrowCardComplete, kOwnCodes);
    };
    ask({.message = text("F_qdhykp") + "\n" + text("F_nyxh"), .yes = send, .no = closer()});
}

void FriendsHelpCardLayer::UpdateBorrowCardComplete(const Reply& reply) {
    if (!reply.succeeded()) return tell(refusal(reply), closer());
    hero().borrowCard(friendCard_, *chosen());
    // What was left of an earlier loan's time must not end this one. Without "time", the next login tells it.
    hero().loanSeconds = reply.value().has("time") ? reply["time"].toInt() : -1;
    closer()();
}

}  // namespace game
