/*
 * Lists the gifts that wait for the player and accepts them one at a time. init asks for the list;
 * the reply fills items_, the two daily limits and the count of unaccepted gifts, and only then is
 * the table built. A tap on a row checks the limits and posts the gift's id, and the reply to that
 * lowers the count, brings new limits and shows the result. On leaving, the count decides whether
 * the owner hears that gifts remain.
 */
#include "Classes/social/friends/GiftBoxLayer.h"

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 110;
constexpr int kOwnPriority = -128;
constexpr int kTablePriority = -129;
constexpr int kRowPriority = -130;
constexpr int kCardPopupZ = 40;
constexpr const char* kRowPicture = "friends-gift.png";

/// By type, from 1. What a friend sent has a third line, and starts with the friend's name.
constexpr const char* kDescriptions[][3] = {
    {"F_GiftTips1", "F_GiftTips1_1", "F_GiftTips1_2"},
    {"F_GiftTips2", "F_GiftTips2_1", "F_GiftTips2_2"},
    {"F_GiftTips3", "F_GiftTips3_1", "F_GiftTips3_2"},
    {"F_GiftTips4", "F_GiftTips4_1"},
    {"F_GiftTips5", "F_GiftTips5_1"},
    {"F_GiftTips6", "F_GiftTips6_1"},
};

std::string describe(const GiftData& gift) {
    // Types count from 1 to 6 and the table from 0, so type 5 reads row 4. Anything outside, such
    // as 0 or 7, gets an empty text instead of a read past the table.
    if (gift.type < 1 || gift.type > std::ssize(kDescriptions)) return {};
    const auto& [first, second, third] = kDescriptions[gift.type - 1];
    const std::string lines = text(first) + "\n" + text(second);
    // Rows with two entries have a null third one, as the language fills it in. This null marks
    // the game's own gifts, which name no friend.
    return third ? gift.f_name + lines + "\n" + text(third) : lines;
}

}  // namespace

void GiftBoxLayer::init(GiftBoxLayerDeletage* owner, SceneFrameViewLayer* bar) {
    owner_ = weakOwner(owner);
    setFrameBar(bar);
    listenForTouches(kOwnPriority);
    add(veil(kVeilOpacity));
    panel_ = add(sprite("friends-battleBG.png"), 1).at(visible().centre());
    addMenu(*panel_, 1, kTablePriority)
        .add(silentButton("main-HUO-closeBN.png", [this] { back(); }))
        .atFraction(0.935f, 0.91f);
    post(endpoint::kGiftBox, GenenalUpdate::getRequestData_DeviceID(), &GiftBoxLayer::UpdateGiftBoxComplete, kRules);
}

void GiftBoxLayer::UpdateGiftBoxComplete(const Reply& reply) {
    // Leaving here keeps unaccepted_ without a value, which back must be able to tell from zero.
    if (!expectSuccess(reply)) return;
    takeOverLimits(reply);
    // Both lists end up in one table, the entries of "hello" first.
    for (const char* list : {"hello", "giftarray"}) {
        for (const Json& entry : reply[list].items()) items_.push_back(GiftData::fromJson(entry));
    }
    // Set even when both lists are empty: a 0 here means that the box was read and holds nothing.
    unaccepted_ = static_cast<int>(items_.size());

    const Size cell = pictureSize(kRowPicture);
    // The table asks items_ through these callbacks, and the rows' buttons keep references to the
    // gifts. Each gift is held by its own Ptr, so the vector may move its elements without
    // breaking them.
    TableView::Source source{.cellSize = cell,
                             .count = [this] { return static_cast<int>(items_.size()); },
                             .fill = [this](Node& row, int index) { tableCellAtIndex(row, *items_[index]); }};
    const auto table = make<TableView>(Size(cell.width, 0.86 * panel_->height()), std::move(source));
    table->setTouchPriority(kTablePriority);
    panel_->add(table).atFraction(0.02f, 0.03f);
    EdgeFade::on(*table, EdgeFade::kOnPanel);
}

void GiftBoxLayer::tableCellAtIndex(Node& cell, GiftData& gift) {
    Sprite& row = *cell.add(sprite(kRowPicture)).centred();
    // Wraps a label in a box whose sides are fractions of the row, centred in height.
    const auto box = [&row](Ptr<Label> words, double width, double height, Align align) {
        return boxed(std::move(words), {width * row.width(), height * row.height()}, align, VerticalAlign::Centre);
    };
    row.add(sprite(gift.f_pic)).atFraction(0.06f, 0.5f).scale(0.38f);
    row.add(box(fitted(boldLabel(gift.f_name, 16, colour::darkYellow), 0.24f * row.width()), 0.28, 0.4, Align::Left))
        .anchor(0, 0.5f)
        .atFraction(0.11f, 0.64f);
    row.add(boldLabel(gift.date, 9, PointConversion::getGreen())).anchor(0, 0.5f).atFraction(0.11f, 0.328f);
    row.add(box(boldLabel(describe(gift), 12), 0.5, 0.9, Align::Centre)).atFraction(0.58f, 0.5f);

    MenuItem& accept = *addMenu(row, 0, kRowPriority)
                            .add(silentButton("friends-giftBN1.png", {}, "friends-giftBN1-off.png"))
                            .atFraction(0.91f, 0.5f);
    addCaption(accept, boldLabel(text("F_lq"), {16, 12}, colour::black));
    // Set only now because the callback needs the button itself, which exists once it has been
    // added to the menu.
    accept.setCallback([this, &gift, &accept] { getGift(gift, accept); });
    // Read from the gift, so a row that is filled again keeps its button off after the gift was
    // taken.
    accept.setEnabled(!gift.accepted);
}

void GiftBoxLayer::getGift(GiftData& gift, MenuItem& acceptButton) {
    // Only calls and gifts have a daily limit. Blessings and the game's gifts go straight to the
    // request.
    const auto type = static_cast<GiftType>(gift.type);
    if (type == GiftType::Call && calls_.isReached()) {
        const auto recharge = [this] {
            // The owner is held weakly and may have gone while the box was open.
            if (owner_) owner_->buyGemsFromGiftBox();
        };
        return ask({.message = twoLines("F_lqsbqy", "F_lqxdl"), .yes = recharge, .yesKey = "L_moeny"});
    }
    if (type == GiftType::Gift && gifts_.isReached()) return tell(twoLines("F_lqsbqy", "F_lqsbqy_1"));

    // Both are set before the reply comes: the button stops a second tap, and the flag does the
    // same for a row built anew.
    acceptButton.setEnabled(false);
    gift.accepted = true;
    post(endpoint::kGetGiftAward, GenenalUpdate::getRequestData_GetGiftAward(gift.id),
         &GiftBoxLayer::UpdateAcceptGiftComplete, kRules);
}

void GiftBoxLayer::UpdateAcceptGiftComplete(const Reply& reply) {
    if (!expectSuccess(reply)) return;
    // The count has a value here, because accept buttons appear only after the list's reply has
    // set it.
    --*unaccepted_;
    // Must precede the messages below, which show what is left after this gift: with 10 allowed
    // and 4 used, they say 6.
    takeOverLimits(reply);
    hero().stamina = reply["stamina"].toInt();

    switch (const auto type = static_cast<GiftType>(reply["type"].toInt())) {
        case GiftType::Call: tell(twoLines("F_lqcg", "F_lqcg_1") + calls_.left() + text("F_hyzhlb")); break;
        case GiftType::Gift: tell(twoLines("F_jscg", "F_jscg_1") + gifts_.left() + text("F_qylb")); break;
        case GiftType::Blessing: tell(text("F_lqhyzfcg")); break;
        default:
            // The game's gifts return without the refresh at the end, as no friend's points are
            // involved. An unknown type does nothing more either.
            if (type >= GiftType::FirstSystemGift && type <= GiftType::LastSystemGift) receiveCards(reply["card"]);
            return;
    }
    // Reached for types 1 to 3 only; the owner passes the friend's id on to the list if that is
    // shown.
    if (owner_) owner_->refreshFriendShipNum(reply["f_id"].toString());
}

void GiftBoxLayer::takeOverLimits(const Reply& reply) {
    calls_ = DailyLimit::of(reply, "totalAccept", "todayAccept");
    // Unlike in the friend list's replies, "gift" is the limit here.
    gifts_ = DailyLimit::of(reply, "gift", "today");
}

void GiftBoxLayer::receiveCards(const Json& cards) {
    for (const Json& entry : cards.items()) {
        Card* card = hero().winCard(entry["id"].toString(), entry["list_id"].toString(), true);
        // Each card opens its own view, so a reply with two cards opens two at the same depth.
        CardInfo::open(*this, *card, kCardPopupZ);
    }
}

// An optional without a value is unequal to 0, so before the list has come, or after it failed,
// this reports that gifts are left. Only a count that has reached 0 reports an empty box.
void GiftBoxLayer::back() {
    // A box that could not be read must not clear the badge.
    if (owner_) owner_->removeGiftLayer(unaccepted_ != 0);
}

}  // namespace game
