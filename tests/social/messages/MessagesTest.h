// The fixture of the tests of chat, mail and codes: the player, and others who act through the bare protocols.
#pragma once

#include <chrono>
#include <thread>

#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/Widgets.h"
#include "realm/Api.h"
#include "tests/realm/support/Clients.h"
#include "tests/support/GameTest.h"

namespace game {

/// Another player, logged in to the game server and the chat.
struct Neighbour {
    Neighbour(realm::Realm& realm, std::string_view name) : account(realm.createPlayer(name)), web(realm), chat(realm) {
        invitation = web.logIn(account)["heroinfo"]["invitcode"].asString();
        EXPECT_TRUE(chat.authorize(account.playerId, web.key));
    }

    /// `content` is form-encoded.
    int mail(std::int64_t receiver, std::string_view content) {
        return web.resultOf("messagemanage.php", format("type=1&userId={}&content={}", receiver, content));
    }
    Json mailbox() { return web.call("messagemanage.php", "type=2")["Message"]; }

    realm::Credentials account;
    realm::testing::HttpClient web;
    realm::testing::ChatClient chat;
    std::string invitation;
};

class MessagesTest : public support::GameTest {
protected:
    support::Query inChat(const support::Query& query) { return query.in(player.ofClass("ChatLog")); }
    support::Query onInputBar(const support::Query& query) { return query.in(player.ofClass("ChatInputBar")); }

    void openChat() {
        player.until([] { return SocktChat::share().getAuthorization(); });
        player.tapPicture("main-BN-talk.png");
    }
    void chooseTab(const char* key) { player.tap(player.text(key).nth(0)); }
    /// Returns when the open window has had the time to show the line.
    void hear(Neighbour& speaker, std::string_view words) {
        const auto before = SocktChat::share().allMessages();
        speaker.chat.send("public_chat", words);
        awaitLineAfter(before);
    }
    void announce(const realm::Reply& segments) {
        const auto before = SocktChat::share().allMessages();
        realm.transact([&](realm::World& world) { world.chat.announce(segments); });
        awaitLineAfter(before);
    }
    void say(std::string_view words) {
        player.fill(player.input(), words);
        player.tapText("M_fs");
        player.wait(0.6);
    }

    void openMailbox() {
        player.tap(player.scrollTo(player.text("L_friends")));
        player.wait(1);
        tapRow("L_ckxx");
    }
    void tapRow(const char* key) {
        player.tap(player.scrollTo(player.text(key).in(player.ofClass("SceneFrameViewLayer"))));
        player.wait(1);
    }

    void redeem(std::string_view code) {
        player.fill(player.input(), code);
        player.tapText("Msg_dh");
    }

private:
    void awaitLineAfter(const std::vector<ChatBody>& before) {
        // The line travels in real time, which the game's clock does not wait for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (SocktChat::share().allMessages() == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        player.wait(0.6);
    }
};

}  // namespace game
