/*
 * Takes screenshots of the home screen: plain, crowded, under the map with its chat, and with a
 * locked feature tapped. Balances are arranged before the start, while flags on the shared server
 * list and the hero are set before a new home scene is entered, which then shows them.
 */
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "realm/core/World.h"
#include "tests/hub/HubTest.h"

namespace game {
namespace {

using HomeGallery = HubTest;

TEST_F(HomeGallery, Home) {
    arrange([](realm::Player& me) {
        me.setBalance(realm::Currency::Gold, 1284500);
        me.setBalance(realm::Currency::Gems, 12250);
        me.setBalance(realm::Currency::Stamina, 85);
    });
    startAtHome();
    player.wait(0.5);
    player.shot("home");

    // With everything that the screen can show at once.
    ServerList::share().code = true;
    // With the code flag set as well, leaving this on would open the activities over the new
    // screen.
    ServerList::share().showActivity = false;
    hero().firstPurchase = hero().event = true;
    hero().giftState = 1;
    hero().dayAwards = 12;
    enterFrom(backScene::kHome);
    realm.transact([](realm::World& world) { world.chat.announce({{"huang_1", "Aldric"}, {"bai_1", " ★★★★★"}}); });
    for (const char* words : {"Good evening!", "Who is joining the world boss tonight? I could use a hand."}) {
        SocktChat::share().sendInfoToServer(ChatPacket::PublicChat, words, -1, "0");
        player.wait(2.5);
    }
    player.wait(2);
    player.shot("home-busy");
}

TEST_F(HomeGallery, ChatOverTheMap) {
    startAtHome();
    // Otherwise the map would first tell of the deck's free slot.
    settings().setInt(tutorial::kDeckNoticeLevel, hero().level);
    tapRow("map-02");
    player.tapPicture("BmapBN01.png");
    player.wait(1);
    player.shot("home-map");
    player.tapPicture("main-BN-talk.png");
    player.shot("home-map-chat");
}

TEST_F(HomeGallery, LockedFeature) {
    startAtLevel(3);
    tapRow("pub-04");
    player.shot("home-locked");
}

}  // namespace
}  // namespace game
