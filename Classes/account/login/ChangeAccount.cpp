/*
 * Checks a typed name and password and gives them to the login chain in AccountLayer, which calls
 * isSavedAccount and then loggedIn once the hero has been loaded.
 */
#include "Classes/account/login/ChangeAccount.h"

#include "Classes/account/AccountRules.h"
#include "Classes/foundation/app/SavedAccount.h"

namespace game {

using namespace accountRules;

void ChangeAccount::build() {
    addPanel([this] { report(&LoginSceneDelegate::backfromChangeAccount); });
    addDoneMenuItem(0.25f, [this] { doneItemPressed(); });
    name_ = addField({"L_Account", 0.7f, 0.64f, "L_TouchAccount", kMaxLength});
    password_ = addField({"L_Password", 0.53f, 0.47f, "L_EnterPassword", kMaxLength, true});
}

void ChangeAccount::doneItemPressed() {
    if (!isAccountName(name_->text())) return tell(text("M_zhTips"));
    if (!isAccountName(password_->text())) return tell(text("M_mmTips"));
    // The reply comes later, when the fields may hold other text, so both hooks work with the
    // copies that were sent.
    sentName_ = name_->text();
    sentPassword_ = password_->text();
    goLoginWithUserNameAndPwd(sentName_, sentPassword_);
}

bool ChangeAccount::isSavedAccount() const { return sentName_ == savedAccount::name(); }

void ChangeAccount::loggedIn() { savedAccount::save(sentName_, sentPassword_); }

}  // namespace game
