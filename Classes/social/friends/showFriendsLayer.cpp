/*
 * Keeps the friend list on screen and carries out what the actions pop-up asks for. The list reply
 * fills friends_, both daily limits and the hero's gift count, and the rows are then built from
 * friends_. A row's tag is its index in friends_ plus kFirstRowTag, so the two must stay in step.
 * Opening the pop-up sets current_, which the actions, and the replies to what they send, go on
 * using after it has closed.
 */
#include "Classes/social/friends/showFriendsLayer.h"

#include <algorithm>

#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/social/friends/FightTogetherLayer.h"
#include "Classes/social/friends/FriendItem.h"
#include "engine/scene/Particles.h"

namespace game {
namespace {

constexpr int kFirstRowTag = 1;
// Sits on a child of a row, while row tags belong to children of the container, so the two cannot
// clash even in a list of 200 friends.
constexpr int kSparkleTag = 200;
constexpr int kPointsPerGift = 5;
constexpr int kMaxPoints = 320;
constexpr int kBlessingGold = 1000;
constexpr int kTooLittleGold = 5;

// Caps the points: 318 and a gift of 5 would make 323 and becomes 320.
int checkMaxFriendShipNum(int points) { return std::min(points, kMaxPoints); }

}  // namespace

// The list

void showFriendsLayer::init(showFriendsLayerDeletage* owner) {
    owner_ = weakOwner(owner);
    const Size row = FriendItem::rowSize();
    const Size view{2 * row.width + 0.02 * visible().width(), 4 * row.height};
    view_ = add(make<ScrollView>(view, Direction::Vertical), 1)
                .at(visible().centre() - Point(view.width / 2 + 0.05 * visible().width(), 0.6 * view.height));
    EdgeFade::on(*view_, EdgeFade::kOnHall);
    post(endpoint::kFriend, GenenalUpdate::getRequestData_FriendList(), &showFriendsLayer::UpdateFriendsListComplete,
         kRules);
}

void showFriendsLayer::UpdateFriendsListComplete(const Reply& reply) {
    if (!expectSuccess(reply)) return;
    friends_ = playersOf(reply);
    calls_ = DailyLimit::of(reply, "send", "today");
    takeOverGiftCounts(reply);
    showFriendList();
    if (owner_) owner_->RefreshNewEail(reply["newMes"].asBool(), reply["newApply"].asBool(), reply["newgift"].asBool());
}

void showFriendsLayer::showFriendList() {
    const Size row = FriendItem::rowSize();
    const Size gap{0.05 * unit().width, 0.16 * unit().height};
    const int count = static_cast<int>(friends_.size());
    // One line is added whatever the count: 5 friends give 3 lines, 4 also give 3 with the last
    // one empty, and none give 1, which keeps the height above zero.
    const int lines = count / 2 + 1;
    // The last line has no gap below it, so one gap is taken off again.
    const float height = lines * (row.height + gap.height) - gap.height;

    view_->container()->removeAllChildren();
    view_->setContentSize({2 * row.width + 0.2 * unit().width, height});
    // Comes after the new content size, on which the position of the top depends.
    view_->scrollToTop();
    for (int i = 0; i < count; ++i) {
        const int line = i / 2;
        addRow(i, {i % 2 * (row.width + gap.width) + row.width / 2,
                   height - line * (row.height + gap.height) - row.height / 2});
    }
}

void showFriendsLayer::addRow(int index, Point position) {
    const Ptr<FriendsData> player = friends_[index];
    Sprite& row = *view_->container()->add(FriendItem::getItem(*player, true), 0, kFirstRowTag + index).at(position);
    // The button keeps its own Ptr to the friend, so it does not depend on the index staying the
    // same.
    const auto actions = button("friends-userBN.png", [this, player] { InteractiveBtn(*player); });
    addMenu(row).add(FriendItem::captioned(actions, "F_hd", {0.5, 0.3})).atFraction(0.84f, 0.5f);
    // Marks a friend whose words are waiting. The tag lets bless find the sparkle and take it
    // away.
    if (player->cong != "0") {
        row.add(make<Particles>("sl1.plist"), 0, kSparkleTag).atFraction(0.84f, 0.5f)->setRemoveWhenEnded(true);
    }
}

Node* showFriendsLayer::rowOf(const FriendsData* player) const {
    // For a player who is not in friends_ this gives the tag one past the last row, which no row
    // has; bless therefore tests the result.
    const auto found = std::ranges::find(friends_, player, &Ptr<FriendsData>::get);
    return view_->container()->childByTag(kFirstRowTag + static_cast<int>(found - friends_.begin()));
}

void showFriendsLayer::changeFriendShipNum(std::string_view userId) {
    const auto found = std::ranges::find_if(friends_, [&](const FriendsData* each) { return each->userId == userId; });
    if (found == friends_.end()) return;
    (*found)->num = checkMaxFriendShipNum((*found)->num + kPointsPerGift);
    // Holds the row by Ptr, because its tag and position are still read after it has left its
    // parent. Replacing this one row leaves the others and the scroll position alone.
    const Ptr<Node> row = rowOf(*found);
    row->removeFromParent();
    addRow(row->tag() - kFirstRowTag, row->position());
}

// The actions pop-up

void showFriendsLayer::InteractiveBtn(FriendsData& player) {
    // The bar stays hidden while the pop-up is open; removeInteractiveMenu brings it back.
    showBar(false);
    current_ = &player;
    actions_ = add(InterMenuLayer::create(), 5);
    actions_->initUI(this, player);
}

void showFriendsLayer::removeInteractiveMenu() {
    showBar(true);
    dismiss(actions_);
}

void showFriendsLayer::FriendCall() {
    removeInteractiveMenu();
    if (!calls_.isReached()) return send(GiftType::Call);
    offerShop(twoLines("F_Tipszssb", "F_zssbcz") + text("F_zsti"), "L_moeny", Shop_Action::Recharge);
}

void showFriendsLayer::FriendGift() {
    removeInteractiveMenu();
    // Having no gifts is tested before the daily limit, so a player to whom both apply is offered
    // the shop.
    if (hero().friendGifts <= 0) return offerShop(text("F_lbbzgm"), "s_buy", Shop_Action::Mall);
    if (gifts_.isReached()) return tell(twoLines("F_Tipszssb", "F_sx"));
    send(GiftType::Gift);
}

void showFriendsLayer::FriendBlessing() {
    removeInteractiveMenu();
    // Exactly 1000 gold is enough. The server may still refuse, which UpdateSendGiftComplete
    // handles.
    if (hero().gold < kBlessingGold) return tell(text("F_jbbz"));
    ask({.message = text("F_Tipsjb"), .yes = [this] { bless(); }, .yesKey = "F_Tipszf"});
}

void showFriendsLayer::FriendWithFighting() {
    removeInteractiveMenu();
    director().nextScene()->add(FightTogetherLayer::create(current_), 10);
}

void showFriendsLayer::messageFriend() {
    showBar(true);
    if (owner_) owner_->goReadEMailLayer(current_);
}

void showFriendsLayer::removeFriend() {
    removeInteractiveMenu();
    // The friend is captured now, since current_ may be someone else by the time the reply comes.
    manage(FriendAction::Remove, current_->userId, [this, leaving = current_](const Reply& reply) {
        if (!expectSuccess(reply)) return;
        std::erase(friends_, leaving);
        // Each friend behind the removed one moves down an index, so the rows and their tags are
        // all made again.
        showFriendList();
    });
}

void showFriendsLayer::offerShop(const std::string& message, const char* yesKey, Shop_Action tab) {
    const auto open = [this, tab] {
        if (owner_) owner_->BuyGoodsOrBuyGmesFromShowFriends(tab);
    };
    ask({.message = message, .yes = open, .yesKey = yesKey, .yesClick = false});
}

// Sending

void showFriendsLayer::bless() {
    // Set before the reply arrives, so a pop-up opened in the meantime has no bubble and its
    // blessing button is off.
    current_->cong = "0";
    if (Node* row = rowOf(current_)) row->removeChildByTag(kSparkleTag);
    send(GiftType::Blessing);
}

void showFriendsLayer::send(GiftType type) {
    post(endpoint::kSendGift, GenenalUpdate::getRequestData_SendGift(current_->userId, static_cast<int>(type)),
         &showFriendsLayer::UpdateSendGiftComplete, kRules);
}

void showFriendsLayer::UpdateSendGiftComplete(const Reply& reply) {
    // Has a message of its own, so it is picked out before expectSuccess deals with the other
    // failures.
    if (reply.code() == kTooLittleGold) return tell(text("F_jbbzTips"));
    if (!expectSuccess(reply)) return;
    switch (static_cast<GiftType>(reply["type"].toInt())) {
        case GiftType::Call:
            // The new counts are taken over first, because the message below reads what is left
            // from them.
            calls_ = DailyLimit::of(reply, "send", "today");
            // Turns the call button off the next time this friend's pop-up opens.
            current_->can = false;
            tell(twoLines("F_zscg", "F_nyjx") + calls_.left() + text("F_hyzstl"));
            break;
        case GiftType::Gift:
            takeOverGiftCounts(reply);
            tell(twoLines("F_zshy", "F_njt") + gifts_.left() + text("F_qylb"));
            break;
        case GiftType::Blessing:
            tell(text("F_zfhycg"));
            hero().gold = reply["gold"].toInt();
            if (owner_) owner_->RefreshGold();
            break;
        default: break;
    }
}

void showFriendsLayer::takeOverGiftCounts(const Reply& reply) {
    gifts_ = DailyLimit::of(reply, "totalGift", "todayGift");
    // Stored before the owner is told, so an owner that reads the hero's count gets the new one.
    hero().friendGifts = reply["gift"].toInt();
    if (owner_) owner_->RefreshGiftNum();
}

}  // namespace game
