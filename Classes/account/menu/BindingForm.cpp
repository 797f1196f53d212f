/*
 * Checks the three inputs locally and posts them only when all of them pass. The reply goes to a
 * free function that is given the menu and not this page, so it needs nothing from the form.
 * Success stores the account and reopens the account tab, which replaces this form.
 */
#include "Classes/account/menu/BindingForm.h"

#include "Classes/account/AccountRules.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/ServerList.h"

namespace game {
namespace {

using namespace accountRules;

constexpr int kNameTaken = 1;

void UpdateBindingAccountComplete(MainSceneMenuLayer& menu, const Reply& reply) {
    if (reply.code() == kNameTaken) return menu.tell(text("M_zhyicz"));
    if (!reply.succeeded()) return menu.tell(reply.unknownCodeMessage());
    menu.tell(text("M_zhbdcg"));
    // What is saved is the name and password of the reply, not the text in the boxes.
    savedAccount::save(reply["act"].toString(), reply["pwd"].toString());
    // Must precede adminAc(), because the AccountPage built there reads bing to decide whether to
    // offer binding again.
    ServerList::share().bing = "2";
    menu.adminAc();
}

}  // namespace

BindingForm::BindingForm(MainSceneMenuLayer& menu) : MenuPage(menu) {
    account_ = addField("L_Account", 0.8f, 0.73f, "L_TouchAccount");
    account_->setMaxLength(kMaxLength);
    password_ = addField("L_Password", 0.64f, 0.57f, "L_EnterPassword");
    password_->setMaxLength(kMaxLength);
    password_->setPassword(true);
    email_ = addField("L_Mail", 0.49f, 0.42f, "L_TouchMail");
    addSendButton("M_bd", 24, [this] { doneBindAc(); }).atFraction(0.5f, 0.13f);
}

EditBox* BindingForm::addField(const char* captionKey, float captionY, float inputY, const char* placeholderKey) {
    // Centred on its place; a long caption wraps before it leaves the panel.
    constexpr float kCaptionWidth = 0.32f;
    // A width of 0.32 centred on 0.21 spans 0.05 to 0.37 of the panel.
    add(boxed(boldLabel(text(captionKey), 20, kCaptionColour), {kCaptionWidth * width(), 0}))
        .atFraction(0.21f, captionY);
    return &addEditBox(inputY, text(placeholderKey));
}

void BindingForm::doneBindAc() {
    const std::string& account = account_->text();
    const std::string& password = password_->text();
    const std::string& email = email_->text();
    // The first failed check ends the attempt, so one message shows at a time and nothing is sent.
    if (!isAccountName(account)) return tell("M_zhTips");
    if (!isNewPassword(password)) return tell("M_mmTips");
    if (!containsEmail(email) || CommaNumber::checkStringChar(email)) return tell("M_emTIps");
    // The patterns leave only the address room for a pictograph.
    if (PlatformOperation::isemoji(email)) return tell("M_srTips");
    post(&menu(), endpoint::kBinding, GenenalUpdate::getRequestData_BindingAccount(account, password, email),
         std::bind_front(UpdateBindingAccountComplete, std::ref(menu())), kOwnCodes);
}

}  // namespace game
