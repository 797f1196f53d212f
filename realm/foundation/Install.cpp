/*
 * Registers the base endpoints: sessions, repeats and chat through their own installers, then a
 * few small replies of its own. Each of those reads the requesting player or the database anew and
 * changes nothing itself.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/core/Repeats.h"
#include "realm/core/Sessions.h"
#include "realm/foundation/Chat.h"

namespace realm {
namespace {

Reply stamina(Request& request) {
    const Player& player = request.player();
    return ok(
        {{"curstamina", player.stamina()}, {"addstamina", player.extraStamina()}, {"time", player.untilNextStamina()}});
}

Reply dailyCounters(Request& request) { return ok(wire::dailyCounters(request.player())); }

// The origin goes along because the profile is built for this request, not for the player alone.
Reply refreshedProfile(Request& request) { return ok(wire::profile(request.player(), request.origin)); }

/// Where the game's "official site" button leads.
std::string homePage(Request& request) {
    // Computer-run players are left out of the count, so an otherwise empty realm shows 0.
    return engine::format(
        "<!doctype html><title>Brakenhold</title><h1>Brakenhold</h1><p>This realm has {} players.</p>",
        request.world.db.number("SELECT COUNT(*) FROM players WHERE NOT computer"));
}

}  // namespace

void installFoundation(Rules& rules) {
    sessions::install(rules);
    repeats::install(rules);
    installChat(rules);
    rules.endpoint("updateherostamina.php", stamina);
    rules.endpoint("day_award_num.php", dailyCounters);
    rules.endpoint("heroinfo_thrid.php", refreshedProfile);
    rules.page("/", homePage);
}

}  // namespace realm
