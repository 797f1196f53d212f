// The player starts and stops the game, lets its time pass, and keeps its records.
#include "tests/support/Player.h"

#include <cstdio>

#include "Classes/foundation/app/EntryPoints.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/SocktChat.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/Legibility.h"
#include "tests/support/PlayerState.h"

namespace support {

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
// Bounds `settle` at 120 extra frames, so a game that keeps sending requests cannot hold it for
// ever.
constexpr int kLongestSettling = 2 * kFramesPerSecond;
/// Real time. It only bounds a test whose server hangs.
constexpr std::chrono::seconds kReplyTimeout{60};
/// A first start takes a frame for each file of the pack.
constexpr double kStartPatience = 300;

constexpr const char* kTutorialFlags[] = {
    "Help_str",           "Help_str_1",       "Help_str_3",    "Help_str_4",     "Map_1",          "Map_2",
    "level_1_cardJh_end", "Acvicty_end_1",    "Acvicty_end_2", "Fighting_End",   "Fighting_2_End", "Card_eide_3",
    "Card_eide_5",        "Card_eide_10_end", "Card_up_end",   "Map_4_EqUp_end", "Eq_HC_end",      "hlepShopGoMap",
    "Peiyan_end",         "Tower_end",        "Tower_Atk"};

// Rounds to the nearest frame, so 1.0 / 60 gives 1 even if the product falls just short of it.
// Less than half a frame gives 0.
int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

}  // namespace

// Both callbacks capture `this` and take the state's mutex, so the state must exist before they
// are set and they must go before it does.
Player::Player() : state_(std::make_unique<State>()) {
    setLogSink([this](std::string_view line) {
        const std::lock_guard lock(state_->mutex);
        state_->log.append(line).push_back('\n');
        if (setup.echoLog) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    setMissingWatcher([this](std::string_view kind, std::string_view name) {
        const std::lock_guard lock(state_->mutex);
        state_->missing.push_back(format("{} {}", kind, name));
    });
    openDataFolder();
}

// The game shuts down while the callbacks still work, so what it logs on the way out has somewhere
// to go. They are cleared before `state_` is destroyed.
Player::~Player() {
    quit();
    setMissingWatcher({});
    setLogSink({});
}

std::string Player::dataFolder() {
    return setup.dataFolder.empty() ? state_->temporaryFolder.path() : setup.dataFolder;
}

void Player::openDataFolder() {
    const std::string folder = dataFolder();
    // An unchanged folder keeps the shared Settings. So `rememberAccount` and `skipTutorial` can
    // write before the launch, which calls this again.
    if (files::writablePath() == folder + "/") return;
    Settings::releaseShare();
    files::createDirectories(folder);
    files::setFolders(files::contentFolder() + "/package", folder);
}

void Player::launch() {
    openDataFolder();
    if (setup.preinstalled) installPack(dataFolder(), setup.frame);
    // Seeded at each launch, so a restart draws the same numbers again.
    sharedRandom().seed(setup.seed);
    forgetSounds();
    {
        // The lock must end before the game launches: the log sink takes the same non-recursive
        // mutex, and a line logged on this thread would deadlock. Only the log starts afresh;
        // missing and illegible records stay until taken.
        const std::lock_guard lock(state_->mutex);
        state_->log.clear();
    }
    director().setRenderer(&state_->backend.renderer());
    game::launch({.host = &host, .dataFolder = dataFolder(), .versionServer = setup.server, .frame = setup.frame});
    frame();
}

void Player::start() {
    // A game that is already running is not launched again, only waited for.
    if (!game::isLaunched()) launch();
    until(ofClass("LoginScene"), kStartPatience);
}

void Player::rememberAccount(const std::string& account, const std::string& password) {
    openDataFolder();
    game::savedAccount::save(account, password);
}

void Player::skipTutorial() {
    openDataFolder();
    for (const char* flag : kTutorialFlags) settings().setBool(flag, true);
}

void Player::logIn() {
    start();
    tapPicture("login-startBN.png");
    until(ofClass("MainScene"));
}

void Player::quit() {
    game::shutDown();
    // A hold must not outlast the session, or `frame` would no longer wait for replies after the
    // next launch.
    state_->holdingReplies = false;
}

void Player::restart() {
    quit();
    start();
}

void Player::background() { game::enterBackground(); }

void Player::foreground() {
    game::enterForeground();
    settle();
}

// The order matters: replies and chat come in first, then the clock moves, then the scene updates
// and sees both. Throws Stuck when the game is not running.
void Player::frame(double seconds) {
    if (!game::isLaunched()) throw Stuck("the game is not running");

    // Every server answers within a frame, whatever the machine's speed, so that each run is the same.
    if (HttpClient* http = HttpClient::existing(); http && !state_->holdingReplies && http->requestsInFlight() > 0) {
        if (!http->waitForReply(kReplyTimeout)) throw Stuck("a request got no reply");
    }
    if (game::SocktChat* chat = game::SocktChat::existing()) chat->waitUntilSettled();

    // The clock moves even when the director is not animating, so time also passes for a game in
    // the background.
    state_->backend.advance(seconds);
    if (director().isAnimating()) director().update(static_cast<float>(seconds));
}

void Player::settle() {
    const auto underWay = [this] {
        // A paused director would not get any further, so `settle` then costs a single frame.
        if (director().isPaused()) return false;
        const HttpClient* http = HttpClient::existing();
        // Held replies do not count, or each `settle` during a hold would run to its limit.
        return (http && http->requestsInFlight() > 0 && !state_->holdingReplies) || director().isChangingScene();
    };
    frame();
    for (int i = 0; i < kLongestSettling && underWay(); ++i) frame();
}

void Player::wait(double seconds) {
    // Starts at 1 because `settle` runs the last frame: one second is 59 frames here and one
    // there. Even `wait(0)` runs one frame.
    for (int i = 1; i < framesIn(seconds); ++i) frame();
    settle();
}

void Player::skip(double seconds) {
    const auto wholeSeconds = static_cast<int>(seconds);
    // For 90.5 seconds this runs 90 frames of a second each, then `wait(0.5)` runs 30 short ones.
    // A whole number still ends with one short frame.
    for (int second = 0; second < wholeSeconds; ++second) frame(1);
    wait(seconds - wholeSeconds);
}

void Player::until(const std::function<bool()>& condition, std::string_view what, double limit) {
    // The condition is tested before the first frame and again after the last. A limit of 60
    // allows 3600 frames; a limit of 0 tests once and runs none.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) throw Stuck(format("waited {} s in vain for {}", limit, what));
        frame();
    }
}

void Player::until(const Query& query, double limit) {
    until([&] { return sees(query); }, query.description(), limit);
    // A scene that has just come asks for its data and may still be fading in.
    if (director().isChangingScene() || (HttpClient::existing() && HttpClient::share().requestsInFlight() > 0))
        settle();
}

void Player::untilGone(const Query& query, double limit) {
    until([&] { return !sees(query); }, "the end of " + query.description(), limit);
}

void Player::holdReplies() {
    // The flag stops `frame` and `settle` from waiting for replies; pausing the client in the
    // scheduler stops their delivery. Both are needed.
    state_->holdingReplies = true;
    Scheduler::main().setPaused(&HttpClient::share(), true);
}

void Player::releaseReplies() {
    state_->holdingReplies = false;
    // Delivery must resume before `settle`, which then waits for the replies that were held.
    Scheduler::main().setPaused(&HttpClient::share(), false);
    settle();
}

double Player::now() const { return state_->backend.now(); }

// The backend takes a step, not a time: `setClock(now() + 3600)` advances it by 3600.
void Player::setClock(double time) { state_->backend.advance(time - now()); }

std::vector<std::string> Player::sounds() const { return state_->backend.audio().played(); }

bool Player::heard(std::string_view name) const { return state_->backend.audio().timesPlayed(name) > 0; }

void Player::forgetSounds() { state_->backend.audio().forgetPlayed(); }

std::string Player::music() const {
    const RecordingAudio& audio = state_->backend.audio();
    return audio.musicPaused() ? std::string() : audio.music();
}

const RecordingAudio& Player::speaker() const { return state_->backend.audio(); }

void Player::shot(std::string_view name) {
    // Faults are gathered whether or not a gallery is asked for.
    for (std::string& fault : legibilityFaults(name)) state_->illegible.push_back(std::move(fault));
    if (setup.galleryFolder.empty()) {
        director().buildDrawList();
        return;
    }
    files::createDirectories(setup.galleryFolder);
    saveScreenshot(format("{}/{}.png", setup.galleryFolder, name));
}

void Player::saveScreenshot(const std::string& path) {
    if (!director().saveScreenshot(path)) throw Stuck("cannot write " + path);
}

std::string Player::log() const {
    const std::lock_guard lock(state_->mutex);
    return state_->log;
}

// Needs no lock, since only `shot` adds to this list. The exchange leaves it empty, so the next
// call gives only newer faults.
std::vector<std::string> Player::takeIllegible() { return std::exchange(state_->illegible, {}); }

std::vector<std::string> Player::takeMissing() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->missing, {});
}

}  // namespace support
