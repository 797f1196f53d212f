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

}  // namespace
