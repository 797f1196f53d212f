/*
 * Checks the form of a typed code, sends it as the kind in mode_, and on success records the
 * result and fetches the daily awards again. Control runs from sendButton through
 * UpdateGiftCodeComplete and recordRedemption to UpdateDailyAwardsComplete, and a refusal ends it
 * early. The hero's giftState and usedInvitation decide which kinds of code are offered. Once
 * neither is left exhausted_ is set, and answering the next message box tells the owner so.
 */
#include "Classes/social/gifts/GiftLayer.h"

#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/GlobalSchedule.h"

namespace game {
namespace {

constexpr int kMenuPriority = -131;
constexpr int kCodeLength = 8;

struct ModeTexts {
    const char* placeholder;
    const char* tips;
    const char* malformed;
};

ModeTexts textsOf(GiftLayer::Mode mode) {
    return mode == GiftLayer::Mode::GiftCode ? ModeTexts{"Msg_srdum", "Msg_wxdum", "Meg_dhm"}
                                             : ModeTexts{"Msg_sryqm", "Msg_yqmyxj", "Meg_yqm"};
}

// These numbers have their meaning only in replies to a redeemed code; code 5 in a reply to a
// friend's gift means something else.
enum Refusal { kCodeSpent = 5, kAlreadyRedeemed = 6, kUnknownInvitation = 7, kOwnInvitation = 8 };

std::string refusalMessage(const Reply& reply) {
    switch (reply.code()) {
        case kCodeSpent: return text("Meg_dhmysy");
        case kAlreadyRedeemed: return text("Meg_lgl");
        case kUnknownInvitation: return text("Meg_yqmwx");
        case kOwnInvitation: return text("Meg_bnyzj");
        default: return reply.unknownCodeMessage();
    }
}

// This screen has the two notices the other way round.
constexpr ReplyRules kRedeemRules{.notLoggedIn = {OnSessionLost::TellThenLeave, SessionNotice::Ended},
                                  .sessionEnded = {OnSessionLost::TellThenLeave, SessionNotice::NotLoggedIn},
                                  .retryOnServerFailure = false};

/// Saves the running countdown of the online reward, or starts it again when the last one has been used up.
void refreshOnlineReward() {
    // Only the first award of class 1 counts; the return at the end of the body stops the search
    // there.
    for (const Json& award : hero().getOnlineJson().items()) {
        if (award["class"].toInt() != 1) continue;
        // A reference into the shared schedule, so assigning to it below restarts the running
        // countdown itself.
        int& countdown = GlobalSchedule::share().onlineRewardCountdown;
        const int seconds = award["second"].toInt();
        // A countdown beyond the longest possible reward is not a real remaining time, so the
        // award's full length is taken instead.
        const int left = countdown > savedAccount::kLongestOnlineReward ? seconds : countdown;
        if (left > 0) {
            // With an award of 300 seconds and 120 still to run, 120 is saved. At 0 with no time
            // saved, both the countdown and the saved time go back to 300. At 0 with a time still
            // saved, nothing changes.
            savedAccount::setOnlineRewardTime(left);
        } else if (left == 0 && savedAccount::onlineRewardTime() == GlobalSchedule::kIdle) {
            countdown = seconds;
            savedAccount::setOnlineRewardTime(seconds);
        }
        return;
    }
}

}  // namespace

void GiftLayer::initWithDelegate(GiftLayerDelegate* owner) {
    playButtonSound();
    owner_ = weakOwner(owner);
    Node& panel = *add(sprite("giftcode-bg.png")).at(visible().centre());
    Menu& menu = addMenu(panel, 0, kMenuPriority);
    menu.add(button("main-HUO-closeBN.png", [this] { backButton(); })).atFraction(0.94f, 0.755f);
    menu.add(button(packaged("Login-BN01.png"), boldLabel(text("Msg_dh"), 24, colour::ink), [this] { sendButton(); }))
        .atFraction(0.788f, 0.235f);
    tips_ = panel.add(boxed(label("", 20, colour::ink), {0.9f * panel.width(), 0}, Align::Left, VerticalAlign::Centre))
                .anchor(0, 0.5f)
                .atFraction(0.03f, 0.6f);

    const Size fieldSize(0.6f * panel.width(), 0.23f * panel.height());
    field_ = panel.add(make<EditBox>(fieldSize, downloadPath("login-input-clearBG.png"))).atFraction(0.34f, 0.25f);
    // Must agree with the {8} in sendButton's pattern, or no code that fits the field would pass.
    field_->setMaxLength(kCodeLength);
    field_->setTouchPriority(kMenuPriority);

    // An empty string means that the hero has not used an invitation yet.
    const bool mayUseInvitation = hero().usedInvitation.empty();
    const int gift = hero().giftState;
    if (mayUseInvitation && gift == 1) addTabs(menu);
    // With no invitation used, state 1 gives both tabs and starts on the invitation, and state 0
    // gives the invitation alone. Any other case gives gift codes alone. This comes last because
    // chooseMode writes to the field, the tips and the tabs.
    chooseMode(mayUseInvitation && (gift == 0 || gift == 1) ? Mode::InviteCode : Mode::GiftCode);
}

void GiftLayer::addTabs(Menu& menu) {
    const auto addTab = [&](Mode mode, float x) -> MenuItem* {
        const auto tab = button("friends-Hbn.png", [this, mode] { chooseMode(mode); });
        tab->setDisabled(sprite("friends-Hbn2.png"));
        return menu.add(tab).anchor(0, 0).atFraction(x, 0.8f);
    };
    const auto caption = [](const char* key) { return boldLabel(text(key), {24, 16}, colour::ink); };
    inviteTab_ = addTab(Mode::InviteCode, 0.026f);
    addCaption(*inviteTab_, caption("Msg_yqm1")).at(menu.size().at(0.15f, 0.166f));
    giftTab_ = addTab(Mode::GiftCode, 0.34f);
    addCaption(*giftTab_, caption("Msg_dhm"));
}

void GiftLayer::chooseMode(Mode mode) {
    mode_ = mode;
    // The tab of the current mode is disabled, so only the other one can be pressed. Both are
    // tested because often there are no tabs.
    if (giftTab_) giftTab_->setEnabled(mode != Mode::GiftCode);
    if (inviteTab_) inviteTab_->setEnabled(mode != Mode::InviteCode);
    refreshTips();
}

void GiftLayer::keepOnly(Mode mode) {
    dismiss(giftTab_);
    dismiss(inviteTab_);
    chooseMode(mode);
}

void GiftLayer::refreshTips() {
    field_->setPlaceholder(text(textsOf(mode_).placeholder));
    tips_->setText(text(textsOf(mode_).tips));
}

void GiftLayer::sendButton() {
    const std::string code = field_->text();
    // An empty field is ignored without a message; a code of the wrong form gets one.
    if (code.empty()) return;
    // The pattern also keeps out emoji, apostrophes and backslashes.
    if (!matches(code, "[a-z0-9]{8}")) return report(text(textsOf(mode_).malformed));
    post(endpoint::kGiftCodeAward,
         GenenalUpdate::getRequestData_UpdateGiftCode(code, std::to_string(static_cast<int>(mode_))),
         &GiftLayer::UpdateGiftCodeComplete, kRedeemRules);
}

void GiftLayer::backButton() {
    if (owner_) owner_->removeCodeGiftLayer();
}

void GiftLayer::UpdateGiftCodeComplete(const Reply& reply) {
    // Emptied after a refusal as well as a success, so the next code starts from a blank field.
    field_->setText({});
    if (!reply.succeeded()) return report(refusalMessage(reply));
    // Done before the second request, so what has been used up is known even if fetching the
    // awards fails.
    recordRedemption(reply);
    post(endpoint::kDayAwardNum, GenenalUpdate::getRequestData_DeviceID(), &GiftLayer::UpdateDailyAwardsComplete,
         {.notLoggedIn = {}, .retryOnServerFailure = false});
}

void GiftLayer::recordRedemption(const Reply& reply) {
    Hero& player = hero();
    // Goes by the kind named in the reply and not by mode_, which the tabs can change while the
    // request is under way.
    switch (static_cast<Mode>(reply["type"].toInt())) {
        case Mode::GiftCode:
            player.giftState = reply["gift"].toInt();
            // Not zero means that gift codes can still be redeemed, so the tabs and the mode stay.
            // At zero either the invitation is left, or, if that is used too, nothing is.
            if (player.giftState != 0) return;
            exhausted_ = !player.usedInvitation.empty();
            if (!exhausted_) keepOnly(Mode::InviteCode);
            return;
        case Mode::InviteCode:
            player.usedInvitation = reply["use"].toString();
            // Only one invitation can be used, so what remains depends on gift codes alone, and
            // state 0 means that they are gone too.
            exhausted_ = player.giftState == 0;
            return keepOnly(Mode::GiftCode);
    }
}

void GiftLayer::UpdateDailyAwardsComplete(const Reply& reply) {
    if (reply.code() == result::kNotLoggedIn) {
        log("没有登陆,跳转到登陆界面");
        return leaveForLogin();
    }
    if (reply.code() == result::kServerFailed) {
        log("更新奖励服务器返回失败,重新更新");
        // The awards on hand are kept, and neither the owner nor the countdowns are touched.
        return GeneralMethod::showNotice(text("F_wlbgl"));
    }
    if (!reply.succeeded()) return;

    log("更新奖励");
    hero().towerReset = reply["resert"].toInt();
    hero().setDalyJson(reply["awards"]);
    hero().setOnlineJson(reply["online"]);
    // The home screen's mark counts these, and the code's gift waits among them.
    if (reply["award"].isObject()) hero().setAwardCounts(reply["award"]);
    GlobalSchedule::share().awardCountdown = reply["time"].toInt();
    // Has to follow setOnlineJson, because it looks for its award in the hero's online list.
    refreshOnlineReward();
    // Sent at once while codes remain. Otherwise report sends the call with true once the box is
    // answered, so the owner hears only one of the two.
    if (!exhausted_ && owner_) owner_->refreshGiftAndAward(false);
    report(text("Meg_jlyff"));
}

void GiftLayer::report(const std::string& message) {
    tell(message, [this] {
        // exhausted_ is read when the box is answered, so after an ordinary refusal the popup just
        // stays open.
        if (exhausted_ && owner_) owner_->refreshGiftAndAward(true);
    });
}

}  // namespace game
