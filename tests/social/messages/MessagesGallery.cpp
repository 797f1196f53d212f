/*
 * Brings the chat, the mailbox and the code popup into typical states and takes a named picture of
 * each. The tests check little themselves: they arrange mail and players, drive the screens with
 * the fixture's helpers and wait for movements to finish before a shot. The texts are long or
 * numerous on purpose, to show wrapping, scrolling and fading.
 */
#include "tests/social/messages/MessagesTest.h"

namespace game {
namespace {

class MessagesGallery : public MessagesTest {
protected:
    Neighbour ann{realm, "Annabelle"};
};

TEST_F(MessagesGallery, Chat) {
    // Set before Annabelle speaks, so that her first line already comes from a player with these
    // points.
    realm.withPlayer(ann.account.playerId, [](realm::Player& vip) { vip.vipPoints = 200; });
    startAtHome();
    openChat();
    hear(ann,
         "Who has beaten the tower's tenth floor? I have tried it with three different decks, and each time "
         "the dragon in the second row burns them all.");
    announce({{"huang_1", "Aldric"}, {"bai_1", " ★★★★★"}});
    player.wait(16);  // The banner passes.
    // Her name can also stand on the input bar, so the search is limited to the log.
    player.tap(inChat(player.label("Annabelle")));
    player.shot("chat-name");
    player.tap(player.text("Msg_sl").in(player.picture("talk-Fcbg.png")));
    say("Bring a healer.");
    hear(ann, "Thanks! Спасибо! 谢谢！");
    player.tap(onInputBar(player.label("Annabelle:")));
    player.shot("chat-partners");
    // The same text stands on the tab and on the input bar. The first match is taken as the tab,
    // and the next line names the bar.
    chooseTab("Msg_sj");
    player.tap(onInputBar(player.text("Msg_sj")));
    player.shot("chat-targets");
}

// More than the window holds: the log fades out above the newest lines.
TEST_F(MessagesGallery, LongChat) {
    startAtHome();
    openChat();
    for (const char* words : {"Who is up for the world boss?", "Me! Give me a minute to heal my deck.",
                              "The dragon's fire burns through shields, bring healers.", "Count me in.",
                              "Is the tower reset free today?", "Only the first one.", "See you there!"}) {
        // Waits for the line to arrive before the next is sent, which keeps their order fixed.
        hear(ann, words);
    }
    player.shot("chat-long");
}

TEST_F(MessagesGallery, Mail) {
    const std::string letter =
        "Thank you for the dragon. It carried me through the whole canyon, and I shall lend you "
        "my paladin as soon as he has finished his training.";
    ann.mail(account().playerId, "Welcome!");
    // The content goes out form-encoded, where a plus sign stands for a space. The letter has no
    // other character that needs escaping.
    ann.mail(account().playerId, replaceAll(letter, " ", "+"));
    startAtHome();
    openMailbox();
    // A part of the text is enough to find the letter, however the list shows the rest.
    player.tap(player.labelContaining("Thank you"));
    player.wait(1);
    player.shot("mail-read");
    tapRow("L_hf");
    player.fill(player.input(), "Gladly. See you in the arena!");
    player.shot("mail-write");
    tapRow("M_fs");
    acknowledge("F_yjfscg");
    player.wait(1);
    player.shot("mail-list");
}

// More letters than the mailbox shows at once: the list fades out where it goes on.
TEST_F(MessagesGallery, FullMailbox) {
    for (const char* letter :
         {"Thanks+for+the+loan!", "Tower+tonight?", "Your+paladin+won+me+the+arena", "Guild+meeting",
          "A+healer+for+you", "Happy+birthday!", "Revenge+is+sweet", "Good+luck+tomorrow"}) {
        ann.mail(account().playerId, letter);
    }
    startAtHome();
    openMailbox();
    player.wait(1);
    player.shot("mail-full");
}

TEST_F(MessagesGallery, NoMail) {
    startAtHome();
    openMailbox();
    player.wait(1);
    player.shot("mail-empty");
}

TEST_F(MessagesGallery, Codes) {
    startAtHome();
    player.tapPicture("giftcode-icon.png");
    player.shot("codes-invitation");
    player.tapText("Msg_dhm");
    // The code is typed but not redeemed, so the popup stays open for the picture.
    player.fill(player.input(), "welcome1");
    player.shot("codes-gift");
}

}  // namespace
}  // namespace game
