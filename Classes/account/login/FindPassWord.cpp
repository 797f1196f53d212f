/*
 * Checks a typed account name and e-mail address and sends both to the server. When the request is
 * accepted, a notice is shown and the scene returns to the account menu; otherwise the form stays
 * open for another try.
 */
#include "Classes/account/login/FindPassWord.h"

#include "Classes/account/AccountRules.h"
#include "Classes/foundation/app/SavedAccount.h"

namespace game {

using namespace accountRules;
using GeneralMethod::showNotice;

void FindPassWord::build() {
    addPanel([this] { report(&LoginSceneDelegate::backfromFindPassWord); });
    addDoneMenuItem(0.254f, [this] { doneItemPressed(); });
    name_ = addField({"L_Account", 0.7f, 0.644f, "L_TouchAccount", kMaxLength}, exactly(20));
    // Has no maximum length, as addresses are often longer than the 15 characters of a name.
    email_ = addField({"L_Mail", 0.53f, 0.474f, "L_TouchMail"});
}

void FindPassWord::doneItemPressed() {
    if (!isAccountName(name_->text())) return showNotice(text("M_zhTips"));
    if (!containsEmail(email_->text())) return showNotice(text("M_emTIps"));
    post(endpoint::kFindBackPassword, GenenalUpdate::getRequestData_FindBackPWD(name_->text(), email_->text()),
         &FindPassWord::UpdateFindBackPWDComplete, kOwnCodes);
}

void FindPassWord::UpdateFindBackPWDComplete(const Reply& reply) {
    // Success is 3 here but 2 for a password change, so the two handlers can't share their codes.
    constexpr int kAccepted = 3;
    if (reply.code() != kAccepted) return showNotice(text("Msg_czmmsb"));
    showNotice(text(name_->text() == savedAccount::nickname() ? "Msg_xmmyf" : "Msg_mmyf"));
    playButtonSound();
    report(&LoginSceneDelegate::backfromFindPassWord);
}

}  // namespace game
