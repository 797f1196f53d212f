/*
 * Holds the steps that the friend screens repeat: sending a friend request of a given kind,
 * reading the players from a reply, and sorting replies into success and failure. The expect
 * methods tell the player about a failure themselves, so a caller only has to stop when they
 * return false.
 */
#include "Classes/social/friends/FriendsScreen.h"

#include "Classes/social/friends/FriendScene.h"

namespace game {
namespace {

constexpr int kOwnListFull = 5;
constexpr int kOtherListFull = 6;

void openRecharge() {
    // The scene is looked up when the player answers the box, not when it opens, as it may be gone
    // by then.
    if (FriendScene* scene = FriendScene::shareFriendScene()) scene->goShopLayer(Shop_Action::Recharge);
}

}  // namespace

void FriendsScreen::setFrameBar(SceneFrameViewLayer* bar) { bar_ = bar; }

void FriendsScreen::showBar(bool shown) {
    if (bar_) bar_->setVisible(shown);
}

FriendList FriendsScreen::playersOf(const Reply& reply) {
    FriendList players;
    for (const Json& entry : reply["Friends"].items()) players.push_back(FriendsData::fromJson(entry));
    return players;
}

std::string FriendsScreen::twoLines(std::string_view first, std::string_view second) {
    return text(first) + "\n" + text(second);
}

void FriendsScreen::manage(FriendAction action, const std::string& wordOrUserId, ReplyHandler handler,
                           FriendAnswer answer, const ReplyRules& rules) {
    // The one string is passed twice, so a search can give a word and the other actions a user id
    // through the same parameter.
    post(endpoint::kFriendManage,
         GenenalUpdate::getRequestData_UpdateHandleFriends(static_cast<int>(action), wordOrUserId, wordOrUserId,
                                                           static_cast<int>(answer)),
         std::move(handler), rules);
}

bool FriendsScreen::expectSuccess(const Reply& reply) {
    if (!reply.succeeded()) tell(reply.unknownCodeMessage());
    return reply.succeeded();
}

bool FriendsScreen::expectRoomForFriend(const Reply& reply) {
    // Code 5 offers a recharge, 6 only tells, and the rest, success included, is left to
    // expectSuccess.
    switch (reply.code()) {
        case kOwnListFull:
            ask({.message = twoLines("F_tjsb", "F_tjhysb") + text("F_tghy"), .yes = openRecharge, .yesKey = "L_moeny"});
            return false;
        case kOtherListFull: tell(twoLines("F_tjsb", "F_tjsb_1")); return false;
        default: return expectSuccess(reply);
    }
}

}  // namespace game
