/*
 * Runs the two chains of requests that end in the game. A login goes from the account server's
 * reply to a hero request that carries the session key; a registration goes from the new account,
 * through the subclass's accountCreated, to a new hero. Both then load the profile, start the
 * timers and tell the owner. Each reply handler picks the next step by the reply's code.
 */
#include "Classes/account/login/AccountLayer.h"

#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

// The values count up from 2, so Locked is 5 and Unknown is 8. They are compared with the server's
// codes, and a new name in the middle would shift those after it.
enum class AccountResult { Accepted = 2, NoSuchName, WrongPassword, Locked, NoHero, Maintenance, Unknown };
enum class HeroResult { Accepted = 2, Broken };
// Serves the replies for a new account and for a new hero. Created is 4.
enum class Registration { Taken = 3, Created, NotLoggedIn = 6, BadName };

// Takes the first award of class 1. If resuming is allowed, a saved time up to
// kLongestOnlineReward is used in place of the award's full time. Without such an award the
// countdown is 0.
int onlineRewardSeconds(bool resumeSavedTime) {
    for (const Json& award : hero().getOnlineJson().items()) {
        if (award["class"].toInt() != 1) continue;
        const int saved = savedAccount::onlineRewardTime();
        return resumeSavedTime && saved <= savedAccount::kLongestOnlineReward ? saved : award["second"].toInt();
    }
    return 0;
}

// The hero is filled before the timers are set, because onlineRewardSeconds reads the award list
// from the hero.
void loadProfile(const Reply& reply, bool resumeSavedTime) {
    hero().loadLoginReply(reply.value());
    ServerList& servers = ServerList::share();
    servers.set_active_url(reply["act"].asString());
    servers.bbs = reply["bbs"].asString();
    servers.showActivity = true;
    GlobalSchedule& timer = GlobalSchedule::share();
    timer.staminaCountdown = reply["time"].toInt();
    timer.onlineRewardCountdown = onlineRewardSeconds(resumeSavedTime);
    timer.awardCountdown = 0;
}

// These flags are kept in the settings and not with the hero, so a new hero would otherwise
// inherit the progress of an earlier one.
void resetTutorial() {
    using namespace tutorial;
    for (const auto flag :
         {kPrologueStarted, kScriptedBattle, kFirstStageHint, kSecondStageHint, kFirstMapHint,    kDeckAtLevel1,
          kFirstBattle,     kSecondBattle,   kSecondMapHint,  kAwardsOpened,    kAwardsLeft,      kEquipmentUpgrade,
          kDeckAtLevel3,    kCardDraw,       kDeckAtLevel5,   kCardUpgrade,     kEquipmentMaking, kDeckAtLevel10,
          kTower,           kTowerFought,    kTraining}) {
        settings().setBool(flag, false);
    }
    settings().setInt(kDeckNoticeLevel, 1);
    settings().setInt(kLastLevelUp, 1);
    settings().flush();
}

}  // namespace

void AccountLayer::initWithDelegate(LoginSceneDelegate* owner) {
    owner_ = weakOwner(owner);
    build();
}

void AccountLayer::report(void (LoginSceneDelegate::*operation)()) {
    if (owner_) (owner_.get()->*operation)();
}

void AccountLayer::goLoginWithUserNameAndPwd(const std::string& name, const std::string& password) {
    post(endpoint::kLoginAccount, GenenalUpdate::getRequestData_LoginAccount(name, password),
         &AccountLayer::UpdateLoginAccountComplete, kOwnCodes);
}

void AccountLayer::UpdateLoginAccountComplete(const Reply& reply) {
    const std::string heroId = reply["heroid"].toString();
    const std::string serverId = reply["serverid"].toString();
    // The server is chosen whatever the code says, and so before a registration form that reads
    // ServerList can open.
    ServerList::share().chooseServer(serverId);
    switch (AccountResult(reply.code())) {
        case AccountResult::Accepted:
            hero().sessionKey = reply["key"].asString();
            return loginHeroInfo(heroId, hero().sessionKey, serverId);
        case AccountResult::NoSuchName: return tell(text("Meg_zh"));
        case AccountResult::WrongPassword: return tell(text("Meg_mmcw"));
        case AccountResult::Locked: return tell(text("Meg_zhsd"));
        case AccountResult::NoHero:
            // Nothing may follow this call but the return, as the scene dismisses this layer to
            // show the registration form.
            if (owner_) owner_->goRegisterfromLogin(heroId);
            return;
        case AccountResult::Maintenance: return tell(text("Meg_fwqwh"));
        case AccountResult::Unknown: return accountUnknown();
        default: return tell(text("Meg_dlsb"));
    }
}

void AccountLayer::loginHeroInfo(const std::string& heroId, const std::string& key, const std::string& serverId) {
    post(endpoint::kLoginHeroInfo, GenenalUpdate::getRequestData_LoginHeroInfo(heroId, key, serverId),
         &AccountLayer::UpdateLoginHeroInfoComplete, kOwnCodes);
}

void AccountLayer::UpdateLoginHeroInfoComplete(const Reply& reply) {
    switch (HeroResult(reply.code())) {
        case HeroResult::Accepted:
            // isSavedAccount has to be asked before loggedIn. ChangeAccount saves the typed name
            // in loggedIn, after which that name would always match the saved one.
            loadProfile(reply, isSavedAccount());
            loggedIn();
            return enterGame();
        case HeroResult::Broken:
            // The next start makes a device account.
            savedAccount::save({}, {});
            return tell(text("Meg_zhyc"));
        default: return tell(text("Meg_dlsb"));
    }
}

void AccountLayer::createAccount(std::string body) {
    post(endpoint::kRegisterAccount, std::move(body), &AccountLayer::UpdateRegisterAccountComplete, kOwnCodes);
}

void AccountLayer::UpdateRegisterAccountComplete(const Reply& reply) {
    switch (Registration(reply.code())) {
        case Registration::Created:
            // Saved before the hero is made, so that if the hero request fails, the start button
            // can still log in with this account.
            savedAccount::save(reply["act"].asString(), reply["pwd"].asString());
            return accountCreated(reply["heroid"].toString());
        case Registration::Taken: return tell(text("M_zhyicz"));
        default: return tell(text("Meg_zcsb"));
    }
}

void AccountLayer::createHero(std::string body) {
    ReplyRules rules = kOwnCodes;
    // An empty reply has to reach the handler, which first checks the server and then either
    // offers a retry or shows a message.
    rules.retryWhenEmpty = false;
    post(endpoint::kRegisterHeroInfo, std::move(body), &AccountLayer::UpdateRegisterHeroInfoComplete, rules);
}

void AccountLayer::UpdateRegisterHeroInfoComplete(const Reply& reply) {
    if (reply.isEmpty()) return GenenalUpdate::checkSeverAvailable() ? reply.offerRetry() : tell(text("Meg_fwqwh1"));
    switch (Registration(reply.code())) {
        case Registration::Created:
            hero().storyStep = 1;
            resetTutorial();
            // A reward time saved on this device belongs to an earlier hero, so the new one starts
            // with the full time.
            loadProfile(reply, false);
            return enterGame();
        case Registration::Taken: return tell(text("Meg_ncbsy"));
        case Registration::NotLoggedIn: return tell(text("Meg_dlsb"));
        case Registration::BadName: return tell(text("Meg_ncbhf"));
        // Other codes become part of the text key, so a code text of 9 looks up Meg_zcsb9.
        default: return tell(textOrItself("Meg_zcsb" + reply.codeText()));
    }
}

void AccountLayer::enterGame() {
    if (!owner_) return;
    // Started only now, when loadProfile has set the countdowns.
    GlobalSchedule::share().start();
    owner_->logingSuccessFromLoingLayer();
}

}  // namespace game
