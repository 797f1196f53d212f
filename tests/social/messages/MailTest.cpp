/*
 * Plays the mailbox from both ends: the player works the screens, while neighbours send and list
 * mail through the bare protocol. Texts are followed from the input field to the realm and on to a
 * second client, and back from the realm to the list and the open letter. Mail for the player is
 * sent before the game starts, so it is there when the mailbox opens. Scripted answers cover the
 * failures that the realm would not give by itself.
 */
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/scene/Label.h"
#include "tests/social/messages/MessagesTest.h"
#include "tests/support/SecondPlayer.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "messagemanage.php";

class Mail : public MessagesTest {
protected:
    void read(std::string_view content) {
        player.tapLabel(content);
        player.wait(1);
    }
    // Leaves the player in front of an empty reply to Ann. It returns nothing because ASSERT_EQ
    // can only be used in a void function.
    void startReply() {
        ASSERT_EQ(ann.mail(account().playerId, "Hello"), 2);
        startAtHome();
        openMailbox();
        read("Hello");
        tapRow("L_hf");
    }
    bool shows(const char* screen) { return player.sees(player.ofClass(screen)); }

    Neighbour ann{realm, "Ann"};
};

TEST_F(Mail, AReplyReachesTheOtherClientAsItWasTyped) {
    // Holds the characters that form encoding treats specially, two kinds of format placeholder
    // and letters beyond ASCII. An escaping step left out or done twice would change the text.
    const std::string words = "5% &type=4 + {} %s 你好";
    startReply();
    // Nothing has been typed yet, so sending is refused and the screen must stay open.
    tapRow("M_fs");
    acknowledge("F_yjnr");
    ASSERT_TRUE(shows("WriteMessage"));
    player.fill(player.input(), words);
    tapRow("M_fs");
    acknowledge("F_yjfscg");
    EXPECT_TRUE(shows("EMailList") && !shows("WriteMessage"));

    support::SecondPlayer other(realm, ann.account);
    for (const char* step : {"tap text L_friends", "wait 1", "tap text L_ckxx", "wait 1"}) other.run(step);
    // The label is looked up by the typed words, so finding it proves that they arrived unchanged.
    other.run("tap label " + words);
    other.run("until text F_lz");
    EXPECT_TRUE(other.sees(hero().nickname));
}

TEST_F(Mail, ReadingMarksOnceAndDeletingReturnsToTheList) {
    ann.mail(account().playerId, "older");
    // Decodes to "%n{}", a line break and the byte FF, which is not valid UTF-8 and is shown as
    // the replacement character.
    ann.mail(account().playerId, "%25n%7B%7D%0A%FF");
    // The list shows the line break as a space; the open letter below keeps it.
    const std::string odd = "%n{} \uFFFD";
    startAtHome();
    openMailbox();
    // World y grows upwards, so the newer mail stands above the older one.
    EXPECT_GT(player.label(odd).centre().y, player.label("older").centre().y);
    EXPECT_EQ(player.label(odd)->colour(), colour::white);

    read(odd);
    EXPECT_EQ(realm.lastBody(kEndpoint), "DeviceID=test&type=3&msgId=2");
    EXPECT_TRUE(shows("ReadMessage") && player.seesLabel("%n{}\n\uFFFD"));
    player.tap(player.scrollTo(player.picture("MBN-back-14.png")));
    player.wait(1);
    EXPECT_EQ(player.label(odd)->colour(), (Colour{128, 128, 128}));

    // The mail was marked on its first reading, so opening it again must send nothing.
    const int requests = realm.requestCount(kEndpoint);
    read(odd);
    EXPECT_EQ(realm.requestCount(kEndpoint), requests);
    tapRow("L_sc");
    EXPECT_TRUE(player.seesLabel("older") && !player.seesLabel(odd));
    EXPECT_FALSE(player.seesPicture("mail-none.png"));
    read("older");
    tapRow("L_sc");
    EXPECT_TRUE(player.seesPicture("mail-none.png")) << "an empty mailbox says what it holds";
}

// The sender line is three labels placed by their widths, so a short word such as "Von" once ran into the name. Their
// boxes, with the spaces that the texts carry, must stand apart.
TEST_F(Mail, TheSenderLineKeepsItsWordsApartInEveryLanguage) {
    ann.mail(account().playerId, "Hello");
    startAtHome();
    openMailbox();
    // Gives the box of the drawn lines in world points, so that labels with different parents can
    // be compared.
    const auto lines = [&](const support::Query& query) {
        const auto& words = dynamic_cast<const engine::Label&>(query.node());
        return words.toWorldTransform().apply(words.linesBounds());
    };
    for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English,
                                    Language::German, Language::Russian}) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language changes while the list is open, and the letter is opened afterwards, so its
        // sender line is laid out in the new language.
        YLocalizedStringGetter::share().chooseLanguage(language);
        read("Hello");
        const engine::Rect from = lines(player.text("F_lz"));
        const engine::Rect name = lines(player.label("Ann"));
        const engine::Rect to = lines(player.text("F_dxx"));
        // A space is a fraction of the text's height, which differs by frame.
        const float apart = name.height() / 16;
        // For a name 32 points high the gap must be at least 2 points on either side.
        EXPECT_GE(name.left() - from.right(), apart);
        EXPECT_GE(to.left() - name.right(), apart);
        player.tap(player.scrollTo(player.picture("MBN-back-14.png")));
        player.wait(1);
    }
}

TEST_F(Mail, AMailTooLongForTheRealmKeepsItsTextToBeShortened) {
    startReply();
    std::string longest;
    // Each character takes three bytes in UTF-8, so 500 of them make 1500 bytes. This length must
    // pass, and one character more must fail.
    for (int character = 0; character < 500; ++character) longest += "你";
    player.fill(player.input(), longest + "你");
    // The field itself must not cut the text, or the refusal below would never be reached.
    ASSERT_EQ(player.input().text(), longest + "你");
    tapRow("M_fs");
    acknowledge("F_yjsczj");
    EXPECT_TRUE(shows("WriteMessage") && player.input().text() == longest + "你") << player.screen();
    EXPECT_TRUE(ann.mailbox().empty());

    player.fill(player.input(), longest);
    tapRow("M_fs");
    acknowledge("F_yjfscg");
    EXPECT_TRUE(shows("EMailList") && !shows("WriteMessage"));
    ASSERT_EQ(ann.mailbox().size(), 1);
    EXPECT_EQ(ann.mailbox()[0]["content"].asString(), longest);
}

TEST_F(Mail, FailuresAreRetriedExplainedOrEndTheLogin) {
    startReply();
    player.fill(player.input(), "Not for you");
    // This result shows no alert and leaves the writing screen open, so the next tap can send
    // again.
    realm.answerNext(kEndpoint, R"({"result":"1"})");
    tapRow("M_fs");
    EXPECT_TRUE(shows("WriteMessage") && !shows("AlertBox"));

    // A refused mail keeps its text.
    realm.answerNext(kEndpoint, R"({"result":"3"})");
    tapRow("M_fs");
    // Set before the box is tapped, because its button sends the mail again and that second
    // request takes this answer.
    realm.answerNext(kEndpoint, R"({"result":"5"})");
    player.tap(player.ofClass("MenuItem").in(player.ofClass("AlterBoxCallBack")));
    acknowledge("F_yjsczj");
    EXPECT_TRUE(shows("WriteMessage") && player.input().text() == "Not for you") << player.screen();

    realm.answerNext(kEndpoint, R"({"result":"4"})");
    tapRow("M_fs");
    player.untilText("s_Tips4");
    EXPECT_TRUE(shows("LoginScene"));
    // The scripted answers took the place of the realm's own handling, so none of the attempts
    // delivered a mail.
    EXPECT_TRUE(ann.mailbox().empty());
}

TEST_F(Mail, TheRealmKeepsMailboxesApartAndBounded) {
    Neighbour bob(realm, "Bob");
    const std::int64_t annId = ann.account.playerId;
    ASSERT_EQ(bob.mail(annId, "secret"), 2);
    EXPECT_TRUE(bob.mailbox().empty());
    // Bob names the id of a mail that belongs to Ann. It must still be in her mailbox afterwards,
    // and unread.
    for (const char* attempt : {"type=3&msgId=1", "type=4&msgId=1"}) bob.web.call(kEndpoint, attempt);
    EXPECT_EQ(ann.mailbox()[0]["isRead"], Json("0"));

    // A mail to oneself and a mail to an unknown player get the same refusal.
    EXPECT_EQ(ann.mail(annId, "self"), 5);
    EXPECT_EQ(ann.mail(999999, "nobody"), 5);
    while (bob.mail(annId, "flood") == 2) ASSERT_LE(ann.mailbox().size(), 50);
    // The first mail and 49 more fill the mailbox, and the refusal of the next one ends the loop.
    // The assertion inside stops the loop if the mailbox grows past 50.
    EXPECT_EQ(ann.mailbox().size(), 50);
}

}  // namespace
}  // namespace game
