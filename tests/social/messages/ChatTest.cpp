/*
 * Tests the chat window: sending, tabs, choice of target, and the pop-up on a name. Messages come
 * from neighbours who talk to the realm directly or from a full second client, and pass through
 * SocktChat, whose stored messages the window draws per tab. Each Chat test starts with the window
 * already open, because SetUp opens it. Since the connection is shared, a test that closes it must
 * link again and wait for authorization before sending.
 */
#include "Classes/foundation/model/Hero.h"
#include "tests/social/messages/MessagesTest.h"
#include "tests/support/SecondPlayer.h"

namespace game {
namespace {

class Chat : public MessagesTest {
protected:
    void SetUp() override {
        startAtHome();
        openChat();
    }
    // Looks only inside the chat, since the frame bar can show the same words.
    bool shows(std::string_view words) { return player.sees(inChat(player.label(words))); }
    // The log's first child holds one child for each message drawn.
    int rows() { return static_cast<int>(player.ofClass("ChatLog")->children().front()->children().size()); }
    void tapName(std::string_view name) { player.tap(inChat(player.label(name))); }
    void whisperTo(std::string_view name) {
        tapName(name);
        // A tab has the same caption, so the button is looked up inside the pop-up.
        player.tap(player.text("Msg_sl").in(player.picture("talk-Fcbg.png")));
    }
};

TEST_F(Chat, TwoClientsTalkInPublicAndInPrivate) {
    support::SecondPlayer ann(realm, realm.createPlayer("Ann"));
    Neighbour bystander(realm, "Bob");
    ann.run("wait 2");
    ann.run("tap picture main-BN-talk.png");
    ann.run("tap text L_xz");
    ann.run("type Anybody here?\\n");
    ann.run("tap text M_fs");
    player.until(inChat(player.label("Anybody here?")));

    whisperTo("Ann");
    EXPECT_TRUE(player.sees(onInputBar(player.label("Ann:"))));
    say("Only me");
    EXPECT_EQ(player.input().text(), "");
    ann.run("until label Only me");

    chooseTab("Msg_sl");
    EXPECT_TRUE(shows("Only me") && !shows("Anybody here?"));
    chooseTab("Msg_sj");
    EXPECT_TRUE(!shows("Only me") && shows("Anybody here?"));
    say("And Bob");
    ann.run("until label And Bob");
    // Bob receives the two public lines one after the other. The whisper was sent between them, so
    // had it reached him, the second command would differ.
    for (int line = 0; line < 2; ++line) EXPECT_EQ(bystander.chat.next().command, "public_chat");

    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_FALSE(player.sees(player.ofClass("ChatLayer")));
}

TEST_F(Chat, WhatOthersWriteIsOnlyShown) {
    Neighbour ann(realm, "Ann");
    // Each pair is what is sent and what must be shown. Format marks and text keys stay as they
    // are, line breaks and the zero byte become one space each, and a byte that isn't valid UTF-8
    // becomes U+FFFD. The split literals keep b from being read as part of the hex escape, and the
    // length 3 keeps the text from ending at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"%s%n%999999d {} {0:>99999}", "%s%n%999999d {} {0:>99999}"},
        {"L_define", "L_define"},
        {"\"}\ncmd=>quit\r\n{\"", "\"} cmd=>quit  {\""},
        {"a\xff"
         "b",
         "a\uFFFD"
         "b"},
        {std::string("a\0b", 3), "a b"},
        {std::string(700, '\n') + "end", std::string(700, ' ') + "end"},
        {std::string(700, 'W'), std::string(700, 'W')},
    };
    for (const auto& [sent, shown] : cases) {
        hear(ann, sent);
        ASSERT_TRUE(shows(shown)) << sent;
        const Node& words = inChat(player.label(shown)).node();
        // 700 letters without a space must still be wrapped to the width of their row.
        EXPECT_LE(words.width(), words.parent()->width());
        player.wait(2);  // The frame bar's box shows it too.
    }
    // One row for each message: none was dropped or broken into two. The connection must also have
    // outlived the text that imitates a command.
    EXPECT_EQ(rows(), std::ssize(cases));
    EXPECT_TRUE(SocktChat::share().getAuthorization());
}

TEST_F(Chat, BroadcastsAreJoinedAndABrokenOneHidesNothing) {
    Neighbour ann(realm, "Ann");
    hear(ann, "before");
    // The pieces are given as " wins", "Aldric" and "!" but must read "Aldric wins!", so they are
    // not simply joined in the order given.
    announce({{"bai_1", " wins"}, {"huang_1", "Aldric"}, {"hong_3", "!"}});
    announce("no segments");
    EXPECT_TRUE(shows("before") && shows("Aldric wins!"));
    chooseTab("Msg_xt");
    EXPECT_TRUE(!shows("before") && shows("Aldric wins!"));
}

TEST_F(Chat, ATabChangeAlwaysRedraws) {
    say("one");
    say("two");
    chooseTab("Msg_jt");
    EXPECT_EQ(rows(), 0);

    // Messages already received must be drawn without a connection, so both lines come back.
    SocktChat::share().closeSocket();
    chooseTab("Msg_zh");
    EXPECT_EQ(rows(), 2);

    // The new connection's queue is shorter than what the tab remembers.
    SocktChat::share().linkSockt();
    // Without this wait the next line could be sent before the new connection accepts it.
    player.until([] { return SocktChat::share().getAuthorization(); });
    chooseTab("Msg_sj");
    say("three");
    chooseTab("Msg_xt");
    chooseTab("Msg_zh");
    EXPECT_TRUE(shows("three"));
}

TEST_F(Chat, SendingDependsOnTheTargetAndTheLength) {
    const std::string tooLong(141, 'a');
    // The text is refused for its length and must stay in the field, so that the writer can
    // shorten it.
    say(tooLong);
    acknowledge("Msg_srgc");
    EXPECT_EQ(player.input().text(), tooLong);

    const auto sendTo = [this](const char* current, const char* next) {
        player.tap(onInputBar(player.text(current)));
        // The three choices stand on a plate over the log, which goes with them.
        const support::Query plate = player.picture("talk-2-BG.png");
        const std::vector<engine::Node*> choices = player.picture("levelup-BN.png").in(plate).all();
        EXPECT_EQ(choices.size(), 3U);
        for (const engine::Node* choice : choices) {
            const engine::Rect bounds = choice->worldBounds();
            // Two opposite corners inside the plate are enough to show that the whole button is.
            EXPECT_TRUE(plate->worldBounds().contains(bounds.at(0, 0)) &&
                        plate->worldBounds().contains(bounds.at(1, 1)));
        }
        player.tap(onInputBar(player.text(next)));
        EXPECT_FALSE(player.seesPicture("talk-2-BG.png"));
    };
    sendTo("Msg_sj", "Msg_sl");
    EXPECT_EQ(player.input().text(), tooLong);
    // No private partner has been chosen yet, so nothing is sent and the text stays.
    say("to nobody");
    EXPECT_EQ(player.input().text(), "to nobody");
    sendTo("Msg_sl", "Msg_jt");
    say("to the team");
    EXPECT_EQ(player.input().text(), "");
    sendTo("Msg_jt", "Msg_sj");
    say("");
    // None of the texts may have gone out: too long, without a partner, for the team, or empty.
    EXPECT_EQ(realm.requestCount("public_chat") + realm.requestCount("private_chat"), 0);
}

TEST_F(Chat, TheSixNewestPartnersAreOffered) {
    // A list, because its elements stay in place while more neighbours are added.
    std::list<Neighbour> others;
    for (int i = 1; i <= 7; ++i) {
        const std::string name = format("Pal{}", i);
        hear(others.emplace_back(realm, name), name + " here");
        whisperTo(name);
    }
    player.tap(onInputBar(player.label("Pal7:")));
    // Seven were whispered to and six are offered, so the oldest, Pal1, drops out and Pal2 is the
    // last one left.
    EXPECT_FALSE(player.sees(onInputBar(player.label("Pal1"))));
    player.tap(onInputBar(player.label("Pal2")));
    EXPECT_FALSE(player.seesPicture("talk-3-BG.png"));
    say("psst");
    EXPECT_EQ(SocktChat::share().messages(ChatChannel::Private).at(0).name, "Pal2");

    chooseTab("Msg_sl");
    EXPECT_TRUE(player.sees(onInputBar(player.label("Pal7:"))));
}

TEST_F(Chat, OnlyAPlainTapOnSomebodyElsesNameOpensThePopup) {
    const auto popup = player.picture("talk-Fcbg.png");
    Neighbour ann(realm, "Ann");
    // Nine lines overflow the log, so that the drag below has something to scroll.
    for (int line = 0; line < 9; ++line) hear(ann, format("line {}", line));
    say("mine");
    tapName(hero().nickname);
    EXPECT_FALSE(player.sees(popup));

    const Point name = inChat(player.label("Ann")).nth(1).centre();
    // The finger starts on a name but moves 400 units: it must scroll back to the first line and
    // not open the pop-up.
    player.drag(name, name - Point(0, 400));
    player.wait(1);
    EXPECT_FALSE(player.sees(popup));
    EXPECT_TRUE(shows("line 0"));

    player.tap(inChat(player.label("Ann")).nth(1));
    EXPECT_TRUE(player.sees(popup));
    player.tap({20, 320});
    EXPECT_FALSE(player.sees(popup));

    player.tap(inChat(player.label("Ann")).nth(1));
    player.tapText("Msg_jwhy");
    player.wait(0.2);
    EXPECT_FALSE(player.sees(popup));
    acknowledge("Msg_hyqq");
    player.until(
        [&] { return ann.web.call("friendmanage.php", "type=6").dump().find(hero().nickname) != std::string::npos; },
        "the request", 2);
}

class ChatWindow : public MessagesTest {};

// The window stands over the frame bar's column; a caption cut by its rim reads as a broken word.
TEST_F(ChatWindow, LeavesTheFrameBarsCaptionsWholeInEitherFrame) {
    inEachFrame(
        [&] {
            startAtHome();
            openChat();
            const Rect window = player.picture("talk-bg.png")->worldBounds();
            for (const char* key : {"L_map", "L_shop", "L_friends", "L_cards"}) {
                const support::Query caption = player.text(key);
                // Checked first, because a caption that isn't shown at all could pass the overlap
                // test.
                ASSERT_TRUE(player.sees(caption)) << key;
                EXPECT_FALSE(caption->worldBounds().intersects(window)) << key;
            }
        },
        {"US", "DE", "RU"});
}

}  // namespace
}  // namespace game
