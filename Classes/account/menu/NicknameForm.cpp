/*
 * Changes the nickname in two steps: first the price, then the name itself. The first change skips
 * the price check and the question; later ones need 200 gems and a yes. Both ways meet in
 * GoUpdateNickName, which validates and posts, and success updates the local player before the
 * form is built afresh.
 */
#include "Classes/account/menu/NicknameForm.h"

#include "Classes/account/AccountRules.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/app/SavedAccount.h"

namespace game {
namespace {

constexpr int kRenameGems = 200;

enum Code { kTaken = 5, kNotAllowed = 6, kTooFewGems = 7 };

constexpr ReplyRules kStayInMenu{.notLoggedIn = {OnSessionLost::Tell, SessionNotice::NotLoggedIn},
                                 .sessionEnded = {OnSessionLost::Tell, SessionNotice::EndedElsewhere},
                                 .retryOnServerFailure = false};

void UpdateUpdatChangeNickNameComplete(MainSceneMenuLayer& menu, const std::string& nickname, const Reply& reply) {
    switch (reply.code()) {
        // Only success leaves the switch; every other code returns before the local player is
        // touched.
        case result::kSuccess: break;
        case kTaken: return menu.tell(text("Meg_ncbsy"));
        case kNotAllowed: return menu.tell(text("Meg_ncbhf"));
        case kTooFewGems: return menu.tell(text("Meg_gmbs"));
        default: return menu.tell(reply.unknownCodeMessage());
    }
    hero().nickname = nickname;
    // The balance comes from the reply, not from subtracting the price here, so a free change
    // needs no special case.
    hero().gems = reply["gems"].toInt();
    // Decides the next price check: after going from 0 to 1, another change asks for gems.
    ++hero().nicknameChanges;
    menu.refreshGems();
    savedAccount::setNickname(nickname);
    menu.tell(text("Meg_xgnccg"));
    // Comes after the updates, since the new form reads the nickname for its placeholder.
    menu.show<NicknameForm>();
}

}  // namespace

NicknameForm::NicknameForm(MainSceneMenuLayer& menu) : MenuPage(menu) {
    add(boldLabel(text("M_xgnc"), 20, kCaptionColour)).anchor(0, 0.5f).atFraction(0.17f, 0.57f);
    // The current name is only a placeholder, so an untouched box counts as empty when sent.
    nickname_ = &addEditBox(0.5f, hero().nickname);
    nickname_->setMaxLength(accountRules::kMaxLength);
    addSendButton("M_xg", 24, [this] { UpdateNickNmaeCheck(); }).atFraction(0.5f, 0.3f);
}

void NicknameForm::UpdateNickNmaeCheck() {
    if (hero().nicknameChanges <= 0) return GoUpdateNickName();
    // Exactly 200 gems are enough.
    if (hero().gems < kRenameGems) return tell("Meg_gmbs");
    menu().ask({.message = text("Meg_xgqr"), .yes = bound(this, [this] { GoUpdateNickName(); }), .yesKey = "L_xg"});
}

void NicknameForm::GoUpdateNickName() {
    const std::string nickname = nickname_->text();
    if (nickname.empty()) return tell("Meg_ncbnwk");
    if (PlatformOperation::checkStringlength(nickname, 0)) return tell("Meg_ncgz");
    if (nickname == hero().nickname) return tell("Meg_ncbd");
    if (CommaNumber::checkStringChar(nickname) || PlatformOperation::isemoji(nickname)) return tell("Meg_ncgz2");
    // The handler keeps its own copy of the name, which it stores on success.
    post(&menu(), endpoint::kUpdateNickName, GenenalUpdate::getRequestData_ChangeNickName(nickname),
         std::bind_front(UpdateUpdatChangeNickNameComplete, std::ref(menu()), nickname), kStayInMenu);
}

}  // namespace game
