/*
 * Answers the three campaign requests by building a Stage from the ids sent and checking whether
 * the player may fight it. Stage does the paying and the progress; the code here picks the refusal
 * codes and shapes the replies.
 */
#include "realm/adventure/Campaign.h"

#include "realm/Api.h"
#include "realm/adventure/Stage.h"

namespace realm {
namespace {

constexpr int kSweepLevel = 10;
constexpr int kSweepRuns = 10;
constexpr int kBossSweepRuns = 5;

Stage missionOf(const Request& request) {
    return {request.world.catalogue, request.integer("missionId"), request.integer("missionType")};
}

/// Costs nothing yet: a lost fight is never reported, and fighting again does not ask for the opponent.
Reply sendOpponent(Request& request) {
    const Stage stage = missionOf(request);
    // Stamina is only compared here; Stage::win takes it when the win is reported.
    require(stage.isOpenTo(request.player()) && request.player().balance(Currency::Stamina) >= stage.stamina());
    return ok(stage.opponent());
}

Reply rewardWin(Request& request) {
    constexpr int kCheated = 6;
    Player& player = request.player();
    const Stage stage = missionOf(request);
    require(stage.isOpenTo(player), kCheated);
    return ok(wire::spoils(player, stage.win(player, 1, result::kRefused)));
}

Reply sweep(Request& request) {
    constexpr int kSweepsUsedUp = 5, kNotWon = 6, kTooTired = 7;
    Player& player = request.player();
    const Stage stage(request.world.catalogue, request.integer("task_id"), request.integer("task_type"));
    require(player.level >= kSweepLevel);
    require(player.timesToday(Event::StageSwept) < player.vipBenefits().stageSweeps, kSweepsUsedUp);
    require(stage.isWonBy(player), kNotWon);
    // On the first difficulty both kinds cost 50 stamina: ten runs at 5, or five boss runs at 10.
    const Granted granted = stage.win(player, stage.isBoss() ? kBossSweepRuns : kSweepRuns, kTooTired);
    // Reported after the win and before the reply is built, so "m_r" already includes this sweep.
    player.report(Event::StageSwept, {.subject = stage.number()});
    return ok(wire::spoils(player, granted).set("m_r", player.timesToday(Event::StageSwept)));
}

}  // namespace

void installCampaign(Rules& rules) {
    rules.endpoint("downloadtask.php", sendOpponent);
    rules.endpoint("taskreward_.php", rewardWin);
    rules.endpoint("Task_Raids_.php", sweep);
}

}  // namespace realm
