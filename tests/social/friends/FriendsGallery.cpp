/*
 * Walks through the friends scene and takes a named picture at each stop, without checking
 * anything itself. Screens fills the realm with friends, requests and gifts and then visits the
 * screens in one run, so each step relies on the previous one having gone back to the list.
 */
#include "tests/social/friends/FriendsTest.h"

namespace game {
namespace {

class FriendsGallery : public FriendsTest {};

TEST_F(FriendsGallery, NoRequests) {
    startAtFriends();
    tapRow("fFriend-26");
    player.shot("friends-requests-empty");
}

TEST_F(FriendsGallery, Screens) {
    using enum realm::GiftType;
    hold({1, 9, 19, 20, 2, 3}, {});
    const realm::Id ann = befriend({.name = "Annabel", .points = 310, .lends = 41, .occasion = 12});
    // The points run 40, 90, 140, 190, 240, 290, so the rows show friends below the first title
    // and on several steps above it.
    for (int i = 1; i <= 6; ++i) befriend({.name = format("Wanderer {}", i), .points = 50 * i - 10});
    for (const char* name : {"Brannoch", "Ceridwen", "Dagomar"}) beAskedBy(name);
    receive(ann, {InvitedVeteran, Invitation, Blessing, Gift, Call, FirstFriend});
    realm.advanceClock(20 * realm::kMinute);
    startAtFriends();
    player.wait(0.5);
    player.shot("friends-list");
    tapInRow("Annabel", "F_hd");
    player.shot("friends-actions");
    player.tapText("F_dzh");
    player.shot("friends-called");
    player.tapText("L_define");

    tapRow("Fbonus-20");
    player.tap(player.text("F_lq").nth(0));
    player.tapText("L_define");
    player.shot("friends-gift-box");
    player.tapPicture("main-HUO-closeBN.png");
    tapRow("fFriend-26");
    player.shot("friends-requests");
    goBack();
    tapRow("addfriend-22");
    player.shot("friends-search");
    goBack();
    tapRow("helpFcard-24");
    dropIntoSlot(19);
    player.shot("friends-lend");
    goBack();

    // Borrowing works because Annabel has more than 300 points and lends a card.
    act("Annabel", "F_bjzz");
    player.shot("friends-fight-together");
    player.tapText("F_yqzz");
    player.wait(0.4);
    dropIntoSlot(9);
    player.shot("friends-borrow");
    goBack();
    player.shot("friends-borrow-question");
}

}  // namespace
}  // namespace game
