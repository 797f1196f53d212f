/*
 * Builds the account tab in its constructor, with two choices or, while bing is "1", a third
 * between them.
 */
#include "Classes/account/menu/AccountPage.h"

#include "Classes/account/menu/BindingForm.h"
#include "Classes/account/menu/NicknameForm.h"
#include "Classes/foundation/net/ServerList.h"

namespace game {

AccountPage::AccountPage(MainSceneMenuLayer& menu) : MenuPage(menu) {
    const auto nickname = addChoice("M_xgnc", 20, [&menu] { menu.show<NicknameForm>(); });
    const auto logOut = addChoice("M_tcdl", 20, [&menu] { menu.exitLogin(); });
    // A successful binding sets bing to "2", so the page built after it leaves the third choice
    // out.
    if (ServerList::share().bing == "1") {
        nickname.atFraction(0.5f, 0.69f);
        addChoice("M_zhbd", 20, [&menu] { menu.show<BindingForm>(); }).atFraction(0.5f, 0.48f);
        logOut.atFraction(0.5f, 0.28f);
    } else {
        nickname.at(width() / 2, 366);
        logOut.at(width() / 2, 206);
    }
    // Comes last, since it measures the placed buttons.
    addEmblemUnderChoices("menu-account-crest.png");
}

}  // namespace game
