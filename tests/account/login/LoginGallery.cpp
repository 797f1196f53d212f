/*
 * Walks through the login screens and takes a picture of each state, without checking what is on
 * them. One test visits the forms in the order in which a player meets them; the other scripts the
 * realm's replies to reach waiting, retry and refusal states.
 */
#include "tests/support/GameTest.h"

namespace {

class LoginGallery : public support::GameTest {};

TEST_F(LoginGallery, EveryLayer) {
    startAtLogin();
    player.shot("login");
    player.tapText("L_zhgl");
    player.shot("login-accounts");
    const std::pair<const char*, const char*> forms[] = {
        {"L_qhzh", "login-switch"}, {"L_xgmm", "login-change-password"}, {"L_wjmima", "login-recover"}};
    for (const auto& [key, name] : forms) {
        // Closing a form leads back to the account choices, where the next key is found.
        player.tapText(key);
        player.shot(name);
        player.tapPicture("main-HUO-closeBN.png");
    }

    player.tapText("L_zczh");
    int input = 0;
    for (const char* text : {"ann", "secret1", "secret1", "ann@example.org"})
        player.fill(player.input().nth(input++), text);
    player.shot("login-register");
    player.tapText("L_define");
    player.shot("login-hero");
    player.tapPicture("bonus-LongxBN.png");
    player.shot("login-servers");
}

TEST_F(LoginGallery, WaitingAndRefusals) {
    player.start();
    // Must be set before the tap that sends the request. Holding the replies as well keeps the
    // waiting screen up for its picture; releasing them lets the failure through.
    realm.dropNext("RegisterAccount.php");
    player.holdReplies();
    player.tapText("L_starGame");
    player.shot("login-waiting");
    player.releaseReplies();
    player.shot("login-retry");
    realm.answerNext("RegisterHeroInfo_.php", "0");
    player.tapText("L_define");
    player.shot("login-no-server");
    player.tapText("L_define");

    player.tapText("L_zhgl");
    player.tapText("L_qhzh");
    player.shot("login-unbound");
    player.tapText("L_define");
    player.tapText("L_xgmm");
    player.tapText("L_define");
    player.shot("login-bad-name");
}

}  // namespace
