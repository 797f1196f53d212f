/*
 * Checks the four typed fields one after another, shows a notice for the first that fails, and
 * sends the request when all pass. The reply handler turns the server's code into a notice. A
 * successful change also leads back to the account menu.
 */
#include "Classes/account/login/ChangePassWord.h"

#include "Classes/account/AccountRules.h"
#include "Classes/foundation/app/SavedAccount.h"

namespace game {

using namespace accountRules;
using GeneralMethod::showNotice;

void ChangePassWord::build() {
    addPanel([this] { report(&LoginSceneDelegate::backfromChangePassWord); });
    addDoneMenuItem(0.17f, [this] { doneItemPressed(); });
    name_ = addField({"L_Account", 0.8f, 0.745f, "L_TouchAccount", kMaxLength});
    // The password fields set no maximum length; the patterns in doneItemPressed hold them to 15
    // characters.
    oldPassword_ = addField({"L_BeforePassword", 0.647f, 0.59f, "L_TouchBeforeP", 0, true});
    newPassword_ = addField({"L_NewPasswrod", 0.5f, 0.44f, "L_TouchNewPass", 0, true});
    repeated_ = addField({"L_qrxmima", 0.35f, 0.288f, "L_srxmima", 0, true});
}

void ChangePassWord::doneItemPressed() {
    const std::string name = name_->text();
    const std::string before = oldPassword_->text();
    const std::string after = newPassword_->text();
    if (!isAccountName(name)) return showNotice(text("M_zhTips"));
    // The old password may be shorter than the new one: abcd passes as the old one but fails as
    // the new.
    if (!isAccountName(before) || !isNewPassword(after)) return showNotice(text("M_mmTips"));
    if (after == before) return showNotice(text("Msg_xjbt"));
    if (after != repeated_->text()) return showNotice(text("Msg_smmcw"));
    // The name and the new password are captured by value, because the fields can change before
    // the reply arrives.
    post(
        endpoint::kChangePassword, GenenalUpdate::getRequestData_ChangePWD(name, before, after, repeated_->text()),
        [this, name, after](const Reply& reply) { UpdateChangePWDComplete(reply, name, after); }, kOwnCodes);
}

void ChangePassWord::UpdateChangePWDComplete(const Reply& reply, const std::string& name, const std::string& password) {
    enum Result { Changed = 2, NoSuchName, WrongPassword, Mismatch };
    switch (reply.code()) {
        case Changed:
            showNotice(text("Msg_xgcg"));
            // Without the comparison, a change to another account would make that account the
            // saved one.
            if (savedAccount::name() == name) savedAccount::save(name, password);
            playButtonSound();
            return report(&LoginSceneDelegate::backfromChangePassWord);
        case NoSuchName: return showNotice(text("Meg_zh"));
        case WrongPassword: return showNotice(text("Msg_jmmcw"));
        case Mismatch: return showNotice(text("Msg_xmmbyz"));
        default: return showNotice(text("Msg_xgsb"));
    }
}

}  // namespace game
