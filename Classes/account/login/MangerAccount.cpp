/*
 * Builds the account menu from a table in which each entry names a caption, a height and the
 * delegate operation that its button reports. An entry that would leave the current account is
 * refused while that account is unbound.
 */
#include "Classes/account/login/MangerAccount.h"

#include "Classes/foundation/net/ServerList.h"

namespace game {

struct MangerAccount::Choice {
    const char* captionKey;
    float y;
    void (LoginSceneDelegate::*open)();
    /// A device account that is left before it is bound cannot be reached again.
    bool leavesAccount;
};

void MangerAccount::build() {
    // Static because the buttons' callbacks keep references to the entries after build has
    // returned.
    static constexpr Choice kChoices[] = {
        {"L_zczh", 0.7f, &LoginSceneDelegate::registerAccountfromAccountManage, true},
        {"L_qhzh", 0.555f, &LoginSceneDelegate::goChangeAccount, true},
        {"L_xgmm", 0.417f, &LoginSceneDelegate::goChangePWDlayer, false},
        {"L_wjmima", 0.278f, &LoginSceneDelegate::goFindPassWord, false},
    };
    addPanel([this] { report(&LoginSceneDelegate::backfromAccountManagerLayer); });
    const FontSize size(language() == Language::English ? 20 : 24, 20);
    Menu& menu = addMenu(page());
    for (const Choice& choice : kChoices) {
        auto caption = boldLabel(text(choice.captionKey), size, colour::ink);
        menu.add(button("bonus-bn.png", caption, [this, &choice] { buttonPressed(choice); }))
            .atFraction(0.5f, choice.y);
    }
}

void MangerAccount::buttonPressed(const Choice& choice) {
    // A bing of 1 marks an unbound device account; Login sets it when it has just made one.
    if (choice.leavesAccount && ServerList::share().bing == "1") return tell(text("Meg_fzzhds"));
    report(choice.open);
}

}  // namespace game
