#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm/Api.h"
#include "realm/Realm.h"
#include "tests/realm/support/Clients.h"

namespace realm::testing {

/// The test clock stands at this noon, UTC, until `Realm::advanceClock` moves it.
constexpr Seconds kTestNoon = 20000 * kDay + 12 * kHour;

/// In memory, on free ports, on the built content.
inline Options testOptions() {
    return {.clock = [] { return kTestNoon; }, .seed = 1, .cheapPasswordHashes = true, .recordRequests = true};
}

/// A realm in which the new player "Ada" is logged in through `client`.
class RealmTest : public ::testing::Test {
protected:
    explicit RealmTest(Options options = testOptions()) : realm(std::move(options)) {}

    /// Changes or inspects Ada.
    void withAda(const std::function<void(Player&)>& work) { realm.withPlayer(ada.playerId, work); }
    /// Her profile as a login would now deliver it.
    engine::Json profile() { return client.call("heroinfo_thrid.php"); }

    Realm realm;
    Credentials ada = realm.createPlayer("Ada");
    HttpClient client{realm};
    engine::Json loginReply = client.logIn(ada);
};

}  // namespace realm::testing
