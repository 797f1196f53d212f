/*
 * Follows chat data from the raw stream to the inbox: CBase64 codes the payloads, ChatSplitter
 * cuts the stream into JSON objects, and ChatInbox turns each object into a channel entry or a
 * part of the world boss state. The fixture wraps its payloads with chatMessage and hands them
 * straight to the inbox, so these tests need no socket.
 */
#include "Classes/foundation/net/ChatInbox.h"
#include "tests/foundation/net/FakeChatServer.h"
#include "tests/foundation/net/NetTest.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Base64, PadsSkipsAndRespectsItsRoom) {
    // The explicit length 3 keeps the zero byte in the last sample, which a plain literal would
    // lose at its end.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(CBase64::Encode(bytes), text);
        EXPECT_EQ(CBase64::Decode(text), bytes);
    }
    // Blanks, line breaks and the byte FF are skipped, and the incomplete last group "Zm9" yields
    // nothing. The literal is split because the F that follows would otherwise be read as part of
    // the hex escape.
    EXPECT_EQ(CBase64::Decode("Zm 9v\r\nYm\xFF"
                              "Fy Zm9"),
              "foobar");
    EXPECT_EQ(CBase64::Decode("===="), "");
    // The second argument is the room in decoded bytes: six hold "foobar", while five give no
    // value at all instead of a shortened one.
    EXPECT_EQ(CBase64::Decode("Zm9vYmFy", 6), "foobar");
    EXPECT_FALSE(CBase64::Decode("Zm9vYmFy", 5));
}

TEST(ChatSplitter, FindsEveryMessageHoweverTheReadsFall) {
    // The first object carries braces and an escaped quote inside a string, so counting braces
    // alone would end it too early.
    const std::string first = R"({"a":"}\"{"})", second = R"({"b":{"c":1}})", third = "{}";
    // Text before an object is skipped, and a line feed gives up the unfinished object, so the
    // third message is still found.
    const std::string stream = "noise" + first + second + "\n{\"unfinished\n" + third + "\n{\"rest";
    // The cut runs from 0 to the full length, so either half may be empty and each message gets
    // split at every byte once.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        ChatSplitter splitter;
        auto messages = splitter.feed(stream.substr(0, cut));
        for (const std::string& message : splitter.feed(stream.substr(cut))) messages.push_back(message);
        EXPECT_THAT(messages, ElementsAre(first, second, third)) << cut;
    }
    // An object that grows too long is dropped up to its end, and the splitter then finds the next
    // one.
    EXPECT_THAT(ChatSplitter().feed("{" + std::string(20000, 'x') + "}{}"), ElementsAre("{}"));
}

class ChatMessages : public NetTest {
protected:
    static std::string line(std::string_view text, std::string_view prefix = "to") {
        return Json::object({{"clientid", 7},
                             {"vip", "2"},
                             {"data", CBase64::Encode(text)},
                             {"name", "QW5u"},
                             {"benga", CBase64::Encode(prefix)},
                             {"end", "Og=="}})
            .dump();
    }

    // Returns the newest entry of all channels. A message that stores nothing yields the entry
    // before it, so tests for refused messages must look at allMessages instead.
    ChatBody receive(std::string_view command, std::string_view inner) {
        inbox.receive(chatMessage(command, inner));
        return inbox.allMessages().empty() ? ChatBody() : inbox.allMessages().back();
    }

    ChatInbox inbox;
};

TEST_F(ChatMessages, BecomeEntriesOfTheirChannels) {
    // A public line keeps the vip level and takes its suffix from the language file; a private one
    // keeps its prefix and its own ending. A system message has no sender, hence the id -1.
    EXPECT_EQ(receive("public_chat", line("hi")), (ChatBody{ChatChannel::Public, "2", "", "Ann", " says:", "hi", 7}));
    EXPECT_EQ(receive("private_chat", line("psst")), (ChatBody{ChatChannel::Private, "", "to", "Ann", ":", "psst", 7}));
    EXPECT_EQ(receive("system_broad", "{}"), (ChatBody{ChatChannel::System, "0", "", "", "", "{}", -1}));

    // With one system message, -1 and 1 lie outside the queue. The flag is checked before each
    // call, so only index 0 may have set it.
    for (const int index : {-1, 1, 0}) {
        EXPECT_FALSE(inbox.messages(ChatChannel::System).at(0).shown);
        inbox.setSystemBodyTrue(index);
    }
    EXPECT_TRUE(inbox.messages(ChatChannel::System).at(0).shown);
}

TEST_F(ChatMessages, OversizedPartsStayAsTheyCame) {
    const std::string longLine = line(std::string(1024, 'x'));
    EXPECT_EQ(receive("public_chat", longLine).content, longLine);
    EXPECT_EQ(receive("public_chat", line("")).name, "QW5u");
    // Nine bytes of prefix are decoded; with ten the field stays in Base64.
    EXPECT_EQ(receive("private_chat", line("a", "123456789")).prefix, "123456789");
    EXPECT_EQ(receive("private_chat", line("a", "1234567890")).prefix, "MTIzNDU2Nzg5MA==");
}

TEST_F(ChatMessages, UnusableOnesChangeNothing) {
    EXPECT_EQ(inbox.receive("{broken}"), ChatCommand::Unknown);
    // The payload [1] is valid JSON but no object, so even authorization_done must not authorize.
    for (const char* command : {"public_chat", "private_chat", "authorization_done", "authorization", "quit", "odd"}) {
        receive(command, "[1]");
    }
    EXPECT_TRUE(inbox.allMessages().empty());
    EXPECT_FALSE(inbox.authorized());
}

TEST_F(ChatMessages, FullQueuesDropTheirOldest) {
    // 51 rounds bring 102 entries. Each channel keeps 50 and the common list 100, so round 0 drops
    // out of both and "1" comes first.
    for (int number = 0; number < 51; ++number) {
        receive("public_chat", line(std::to_string(number)));
        receive("system_broad", "news");
    }
    EXPECT_EQ(inbox.messages(ChatChannel::Public).size(), 50u);
    EXPECT_EQ(inbox.messages(ChatChannel::Public).front().content, "1");
    EXPECT_EQ(inbox.allMessages().size(), 100u);
    EXPECT_EQ(inbox.allMessages().front().content, "1");
    EXPECT_TRUE(inbox.messages(ChatChannel::Team).empty());
}

TEST_F(ChatMessages, EachBossAnswerOverwritesOnlyItsOwnFields) {
    // Before the first boss answer an empty name must not match the still empty boss name.
    EXPECT_FALSE(inbox.isBossCard(""));
    receive("worldBoss", R"({"type":"1","bossHP":"900","bossName":"137","bossTotalHp":"1000","datel":"30",
                             "bossEndTime":600,"gemsa":"1","Top":[{"username":"Ann","atk":"100"}]})");
    EXPECT_TRUE(inbox.authorized() && inbox.answerArrived() && inbox.isBossCard("137"));
    // Type 2 brings new hit points but no total, so 800 replaces 900 while 1000 stays from the
    // first answer.
    receive("worldBoss", R"({"type":"2","bossHP":"800","bossName":"137","bossAtk":"50","time_date":true})");
    WorldBossState boss = inbox.worldBoss();
    EXPECT_TRUE(boss.bossOpen && boss.time_date);
    EXPECT_THAT((std::vector{boss.bossHP, boss.bossTotalHp, boss.datel, boss.bossEndTime, boss.gemsa, boss.bossAtk}),
                ElementsAre(800, 1000, 30, 600, 1, 50));
    EXPECT_EQ(boss.ranking.at(0).atk, 100);

    receive("worldBoss", R"({"type":"3","bossHP":"700","myAtkHarm":"100","awardsGold":"25"})");
    receive("worldBoss", R"({"type":"0"})");
    // The flag is lowered so that the next check proves that even an unreadable answer raises it
    // again.
    inbox.clearAnswerArrived();
    receive("worldBoss", "unreadable");
    // boss is a copy, so it has to be fetched again to show the later answers.
    boss = inbox.worldBoss();
    EXPECT_TRUE(inbox.answerArrived());
    EXPECT_FALSE(boss.bossOpen);
    EXPECT_THAT((std::vector{boss.bossHP, boss.myAtkHarm, boss.awardsGold}), ElementsAre(700, 100, 25));
    EXPECT_TRUE(boss.ranking.empty());
}

}  // namespace
}  // namespace game
