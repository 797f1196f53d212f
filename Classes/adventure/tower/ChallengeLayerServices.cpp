// The tower's reset and sweep.
#include "Classes/adventure/tower/ChallengeLayer.h"
#include "Classes/adventure/tower/FloorColumn.h"
#include "Classes/adventure/tower/FloorPanel.h"
#include "Classes/battle/scene/StartBattle.h"

namespace game {
namespace {

// Below this level prompt_Tower_Done offers the shop instead of the sweep.
constexpr int kSweepVipLevel = 3;
constexpr int kTopVipLevel = 10;

/// A lost session is only told of, and "3" is a code like any other.
constexpr ReplyRules kServiceRules{.notLoggedIn = {OnSessionLost::Tell, SessionNotice::EndedElsewhere},
                                   .sessionEnded = {OnSessionLost::Tell, SessionNotice::NotLoggedIn},
                                   .retryOnServerFailure = false};

// With 3 resets in all and 1 counted, the text begins with 2. Russian needs another word form
// after such a number, hence the second key.
std::string resetsLeftText() {
    const int left = hero().towerResetTotal - hero().towerReset;
    const bool russianFew = language() == Language::Russian && russianCount(left) == RussianCount::Few;
    return std::to_string(left) + text(russianFew ? "Meg_chongzhi2-4" : "Meg_chongzhi2");
}

std::string resetLimitText() {
    const std::string limit = text("Meg_czsx") + "\n";
    // Below the top VIP level two more texts follow the limit. A player at level 10 gets the first
    // line alone.
    return hero().vipLevel < kTopVipLevel ? limit + text("Meg_zcz") + text("Meg_hdjh") : limit;
}

}  // namespace

void ChallengeLayer::NoButtonSelected() {
    // The frame bar is shown again before the base class does its own part.
    if (bar_) bar_->setVisible(true);
    Screen::NoButtonSelected();
}

void ChallengeLayer::offerShop(const std::string& message, const char* yesKey, const char* noKey) {
    const auto goShop = [this] {
        if (owner_) owner_->Chall_GoShopLayer();
    };
    ask({.message = message, .yes = goShop, .yesKey = yesKey, .noKey = noKey});
}

// The reset

void ChallengeLayer::reSet() {
    const Hero& player = hero();
    const std::string price = text("Meg_czxh") + player.towerResetPrice + text("Meg_jtcz") + "\n";
    if (player.towerFloors.items().empty()) {
        tell(text("Tower_tips_1"), {}, "L_moeny");
    } else if (player.towerReset == 0) {
        offerReset(text("Meg_chongzhi1") + "\n" + text("Meg_chongzhi12") + resetsLeftText());
    } else if (player.towerReset < 0 || player.towerReset >= player.towerResetTotal) {
        offerShop(resetLimitText(), "L_moeny");
    } else if (player.gems < toInt(player.towerResetPrice)) {
        offerShop(price + text("Meg_czxh1"), "L_moeny");
    } else {
        offerReset(price + text("Meg_jtcz1") + resetsLeftText());
    }
}

void ChallengeLayer::offerReset(const std::string& message) {
    const auto reset = [this] {
        post(endpoint::kResetTower, GenenalUpdate::getRequestData_DeviceID(), &ChallengeLayer::UpdateResteTowerComplete,
             kServiceRules);
    };
    ask({.message = message, .yes = reset, .yesKey = "Meg_cz"});
}

// The server decides again on gems and limit, so its codes 5 and 6 meet the same two cases that
// reSet checks beforehand. The profile is changed only after a success, and before the bar and the
// floors are redrawn.
void ChallengeLayer::UpdateResteTowerComplete(const Reply& reply) {
    constexpr int kTooFewGems = 5, kResetsUsedUp = 6;
    if (reply.code() == kTooFewGems) return tell(text("Meg_bsbz"));
    if (reply.code() == kResetsUsedUp) return offerShop(resetLimitText(), "L_moeny", "L_define");
    if (!reply.succeeded()) return tell(reply.unknownCodeMessage());

    hero().gems = reply["gems"].toInt();
    takeOverProgress(reply.value());
    if (bar_) {
        bar_->freshenBtStaue(SceneType::Tower, false, false, false);
        bar_->refreshGems();
    }
    resetUi();
}

void ChallengeLayer::takeOverProgress(const Json& reply) {
    Hero& player = hero();
    player.towerFloors = reply["finish"];
    player.towerTopFloor = reply["maxfloor"].toInt();
    player.towerReset = reply["isreset"].toInt();
    player.towerResetTotal = reply["total"].toInt();
    // Stays text, because reSet puts it into its message as it is and converts it only to compare
    // it with the gems.
    player.towerResetPrice = reply["price"].toString();
    player.towerWins = reply["win"].toString();
}

void ChallengeLayer::resetUi() {
    // The floors reopen first, because chooseFloor asks the column whether floor 1 is finished and
    // sets canChallenge_ by the answer.
    column_->reopenFloors();
    chooseFloor(1);
    panel_->showWins("Meg_ct");
}

// The sweep

void ChallengeLayer::prompt_Tower_Done() {
    const Hero& player = hero();
    if (player.vipLevel < kSweepVipLevel) return offerShop(text("Msg_M_Tips1"), "L_define");
    if (player.towerSweeps >= player.towerSweepLimit) {
        return offerShop(text("Msg_M_Tips") + std::to_string(player.towerSweeps) + text("Msg_M_Tips_1"), "L_define");
    }
    const int lowest = getMinNoChallengeLayer();
    // A sweep needs an unfinished floor below the top one: with a top floor of 8, a lowest open
    // floor of 5 passes and 8 does not. kNoFloor is tested by itself, since -1 would pass as a low
    // floor.
    if (lowest == kNoFloor || lowest >= player.towerTopFloor) return tell(text("Meg_tzcz"));

    const auto sweep = [this] {
        post(endpoint::kTowerRaids, GenenalUpdate::getRequestData_DeviceID(),
             &ChallengeLayer::UpdateResteTowerPromptDone, kServiceRules);
    };
    ask({.message = text("Msg_M_Tips2"), .yes = sweep});
}

void ChallengeLayer::UpdateResteTowerPromptDone(const Reply& reply) {
    // Codes belong to their request: 5 means used-up sweeps here, but too few gems in the answer
    // to a reset.
    constexpr int kSweepsUsedUp = 5;
    if (reply.code() == kSweepsUsedUp) return tell(text("Msg_M_Tips"));
    if (!reply.succeeded()) return tell(reply.unknownCodeMessage());
    log("扫荡完成");
    // The battle scene gets the sweep's result through this static, so it is set before the start.
    GameScene::_json = reply.value();
    startBattle(BattleMode::TowerSweep);
}

}  // namespace game
