// What the tests of the friends scene share: friends made to order, and the ways to its screens.
#pragma once

#include "Classes/social/friends/FriendScene.h"
#include "realm/social/Friends.h"
#include "tests/cards/CardsTest.h"

namespace game {

// The helpers that arrange data write to the realm, so call them before startAtFriends, or leave
// and reopen the scene afterwards. The row helpers expect the list to be on screen.
class FriendsTest : public CardsTest {
protected:
    struct Friend {
        std::string name;
        int points = 0;
        /// The kind of card that the friend lends, or 0.
        int lends = 0;
        /// The level to bless the friend for, or 0.
        int occasion = 0;
    };

    FriendsTest() {
        arrange([](realm::Player& me) { me.counter("friends.welcomed") = 1; });
    }

    // A friendship is saved once for each side, with the same points; the occasion is kept only on
    // this player's side. The friend must exist before the records that name it.
    realm::Id befriend(const Friend& wanted) {
        const realm::Id id = realm.createPlayer(wanted.name).playerId;
        arrange([&](realm::Player& me) {
            realm::Player& other = me.world.player(id);
            realm::Friendship{.other = id, .points = wanted.points, .occasion = wanted.occasion}.save(me);
            realm::Friendship{.other = me.id, .points = wanted.points}.save(other);
            if (wanted.lends != 0) other.addCard(wanted.lends, 5).lent = true;
        });
        return id;
    }
    void beAskedBy(const std::string& name) {
        const realm::Id id = realm.createPlayer(name).playerId;
        // The player who is asked comes first in the record, the one asking second.
        arrange([id](realm::Player& me) { me.world.db.run("INSERT INTO friend_requests VALUES (?, ?)", {me.id, id}); });
    }
    void receive(realm::Id sender, std::initializer_list<realm::GiftType> types) {
        arrange([&](realm::Player& me) {
            for (const realm::GiftType type : types) realm::deliverGift(me, me.world.player(sender), type);
        });
    }

    void openFriends() {
        tapRow("friends-05");
        player.wait(0.3);
    }
    void startAtFriends() {
        startAtHome();
        openFriends();
    }

    // Finds the row by the name in it, so names must be unique within a test.
    support::Query rowOf(std::string_view name) {
        return player.picture("friends-userBG.png").with(player.label(name));
    }
    void tapInRow(std::string_view name, std::string_view key) { player.tap(player.text(key).in(rowOf(name))); }
    /// Opens the friend's pop-up and taps the button with this caption.
    void act(std::string_view name, std::string_view key) {
        tapInRow(name, "F_hd");
        player.tapText(key);
    }
    void startBorrowingFrom(std::string_view name) {
        act(name, "F_bjzz");
        player.tapText("F_yqzz");
        player.wait(0.4);
    }
    void dropIntoSlot(int kind) {
        // The last slot is the one for the player's own card; when borrowing, the friend's card
        // lies in another.
        carry(face(kind).in(player.the<CardRow>()), player.picture("cards-pickBG.png").nth(-1));
    }
    bool hasBadge(std::string_view art) {
        // Scrolls first, because a row outside the table's view would look as if it had no badge.
        player.scrollTo(row(art), player.ofClass("TableView").in(player.the<SceneFrameViewLayer>()));
        return player.sees(player.picture("WNUMbar.png").in(row(art)));
    }
    // The layer, the bar and the hero's screen stack must agree, so a shop left open or a stale
    // stack entry also fails.
    bool isAtList() {
        return player.sees<showFriendsLayer>() && !shows("ShopLayer") && bar().isVisible() &&
               bar().screen() == SceneType::Friends && hero().screenStack.back() == SceneType::Friends;
    }
};

}  // namespace game
