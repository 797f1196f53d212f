/*
 * Sets up the game and its realm from environment variables, makes the test account when it is
 * first needed and reports content faults at the end. Settings for the account and the device must
 * be made before the game starts, since the start helpers pass them on. The home start builds on
 * the login start, and both create the account if no test has done so.
 */
#include "tests/support/GameTest.h"

#include <cstdlib>

#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/MessageBox.h"
#include "engine/core/Text.h"
#include "realm/model/Player.h"
#include "tests/support/Device.h"
#include "tests/support/Greetings.h"
#include "tests/support/LocalRealm.h"

namespace support {
namespace {

// A variable that is set but empty counts as unset.
std::string environment(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

// The player is declared before the realm, so it already exists when the realm's options are made
// from it.
GameTest::GameTest() : realm(realmOptionsFor(player)) {
    const std::string frame = environment("BRAKENHOLD_FRAME", "1136x640");
    player.setup.server = realm.url();
    // A malformed frame throws here and does not fall back to the default.
    player.setup.frame = parseFrame(frame).value();
    player.setup.echoLog = !environment("BRAKENHOLD_LOG").empty();
    player.host.country = environment("BRAKENHOLD_COUNTRY", "US");
    if (const std::string gallery = environment("BRAKENHOLD_GALLERY"); !gallery.empty()) {
        // With "shots" as the gallery this gives "shots/1136x640-US", so runs in different frames
        // or countries do not overwrite each other.
        player.setup.galleryFolder = engine::format("{}/{}-{}", gallery, frame, player.host.country);
    }
}

GameTest::~GameTest() {
    // The realm is destroyed before the player, so the game has to quit while its server still
    // exists.
    player.quit();
    const std::vector<std::string> missing = player.takeMissing();
    if (!missing.empty()) ADD_FAILURE() << "Missing content:\n  " << engine::join(missing, "\n  ");
    const std::vector<std::string> illegible = player.takeIllegible();
    if (!illegible.empty()) ADD_FAILURE() << "Hard to read:\n  " << engine::join(illegible, "\n  ");
}

const realm::Credentials& GameTest::account() {
    // An id of 0 means that no account has been made yet.
    if (account_.playerId != 0) return account_;
    account_ = realm.createPlayer("Tester");
    if (!newcomer_) {
        realm.withPlayer(account_.playerId, [](realm::Player& hero) {
            hero.setLevel(kReadyLevel);
            hero.guided = true;
        });
    }
    return account_;
}

void GameTest::beNewcomer() {
    // The level and tutorial state are settled when the account is made, so a later call would
    // have no effect.
    if (account_.playerId != 0) throw std::logic_error("beNewcomer must come before the account is used");
    newcomer_ = true;
}

// Creates the account if need be, so beNewcomer can no longer be called afterwards.
void GameTest::arrange(const std::function<void(realm::Player&)>& work) { realm.withPlayer(account().playerId, work); }

void GameTest::startAtLogin() {
    player.rememberAccount(account().account, account().password);
    if (!newcomer_) player.skipTutorial();
    player.start();
}

void GameTest::startAtHome() {
    startAtLogin();
    player.logIn();
    closeGreetings(player);
}

void GameTest::inEachFrame(const std::function<void()>& work, std::initializer_list<std::string_view> countries) {
    std::vector<std::string> languages(countries.begin(), countries.end());
    // Without named countries the current one is used, and two frames give two runs. With two
    // countries there are four.
    if (languages.empty()) languages.push_back(player.host.country);
    for (const engine::Size frame : kFrames) {
        for (const std::string& country : languages) {
            SCOPED_TRACE(engine::format("in {}x{}, {}", frame.width, frame.height, country));
            // The game must be down before its frame and country change, and work starts it again
            // with the new ones.
            player.quit();
            player.setup.frame = frame;
            player.host.country = country;
            work();
        }
    }
}

void GameTest::expectBox(std::string_view key, std::string_view answerKey) {
    // The query is looked up anew at each use, so the same one can show that the box appeared and
    // then went.
    const Query shown = player.labelContaining(game::text(key)).in(player.the<game::MessageBox>());
    EXPECT_TRUE(player.sees(shown)) << key << player.screen();
    player.tap(player.text(answerKey).in(player.the<game::MessageBox>()));
    EXPECT_FALSE(player.sees(shown)) << key << player.screen();
}

void GameTest::acknowledge(std::string_view key) {
    EXPECT_TRUE(player.seesText(key)) << key << "\n" << player.screen();
    player.tapText("L_define");
}

}  // namespace support
