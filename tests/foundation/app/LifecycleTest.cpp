/*
 * Sends the whole game to the background and back, through lost sessions, log-out and shutdown,
 * and checks what pauses, what is saved and what is asked of the realm again. The tests first
 * bring the player as far as they need, because the chat and the counters belong to a player who
 * is logged in. Several turn on the countdowns of GlobalSchedule: they set a value, cross the
 * background or let time pass, and then read the value, the ReTime setting or the realm's request
 * counts.
 */
#include <chrono>
#include <thread>

#include "Classes/foundation/app/EntryPoints.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/home/MainScene.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "realm/core/Sessions.h"
#include "realm/core/World.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr const char* kAwards = "day_award_num.php";
constexpr const char* kStamina = "updateherostamina.php";
constexpr auto kRealPause = std::chrono::milliseconds(10);

class Lifecycle : public support::GameTest {};

TEST_F(Lifecycle, ANarrowFrameCropsTheWindowAtItsSides) {
    player.setup.frame = {1024, 768};
    player.launch();
    EXPECT_EQ(director().windowSize(), Size(1136, 640));
    // The height sets the scale, 768 / 640 = 1.2, so 1024 / 1.2 = 853.3 of the 1136 units are
    // visible and (1136 - 853.3) / 2 = 141.3 are cut off at each side.
    EXPECT_NEAR(visible().left(), 141.3, 0.1);
    EXPECT_NEAR(visible().height(), 640, 0.1);
}

TEST_F(Lifecycle, TheBackgroundBeforeALoginOnlyPauses) {
    player.start();
    player.background();
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(player.music(), "");

    player.foreground();
    player.wait(2);
    EXPECT_EQ(player.music(), "LoginScene.mp3");
    // With nobody logged in, no countdown is saved, and the return neither asks for the counters
    // nor links the chat.
    EXPECT_FALSE(settings().has("ReTime"));
    EXPECT_EQ(realm.requestCount(kAwards) + realm.requestCount(kStamina), 0);
    EXPECT_FALSE(SocktChat::share().getIsLink());
}

TEST_F(Lifecycle, TheReturnRelinksTheChatAndFetchesTheCounters) {
    startAtHome();
    player.wait(2);
    ASSERT_TRUE(SocktChat::share().getAuthorization());
    const int awardRequests = realm.requestCount(kAwards);
    GlobalSchedule::share().onlineRewardCountdown = 500;

    player.background();
    player.skip(100);
    EXPECT_FALSE(SocktChat::share().getIsLink());
    EXPECT_EQ(settings().getInt("ReTime"), 500);

    player.foreground();
    EXPECT_TRUE(SocktChat::share().getAuthorization());
    EXPECT_EQ(realm.requestCount(kAwards), awardRequests + 1);
    EXPECT_EQ(realm.lastBody(kStamina), "type=0&fatigue=0&DeviceID=test");
    // The 100 seconds away do not count. The saved 500 is taken up again on the return, and ten
    // whole seconds of the 10.5 bring it to 490.
    player.wait(10.5);
    EXPECT_EQ(GlobalSchedule::share().onlineRewardCountdown, 490);
}

TEST_F(Lifecycle, ANewDevicesPlayerHasNoKeyAndStillChatsAgainOnTheReturn) {
    player.start();
    player.tapText("L_starGame");
    player.until<MainScene>();
    // The test rests on this: such a player is in the game without a session key, so a return that
    // relinked the chat only for players with a key would leave this one without it.
    ASSERT_TRUE(hero().sessionKey.empty());
    const auto authorized = [] { return SocktChat::share().getAuthorization(); };
    player.until(authorized, "the chat's authorization");

    player.background();
    // The realm hears of the closed line on its own thread, in real time, while the game's clock runs far ahead: a
    // newcomer's second line is refused while the first is still open.
    const realm::Id newcomer = realm.newestPlayer();
    const auto realmHearsTheLine = [&] {
        bool open = false;
        realm.transact([&](realm::World& world) { open = world.chat.isOnline(newcomer); });
        return open;
    };
    // 500 looks with pauses of 10 ms give the realm about five seconds of real time. The assertion
    // after the loop tells a line that was never closed from a chat that fails to come back.
    for (int look = 0; look < 500 && realmHearsTheLine(); ++look) std::this_thread::sleep_for(kRealPause);
    ASSERT_FALSE(realmHearsTheLine()) << "the realm keeps the line that the game closed";
    player.skip(100);
    player.foreground();
    player.until(authorized, "the chat's authorization after the return");
}

TEST_F(Lifecycle, TheReturnRestartsTheCountdownsAndDistrustsAnOverlongOne) {
    startAtHome();
    // With the replies held, the counters requested on the return cannot alter the countdowns
    // before they are read.
    player.holdReplies();
    GlobalSchedule& timer = GlobalSchedule::share();
    // 7200 is the longest countdown that is taken over as saved; one second more and 360 takes its
    // place. The stamina and award countdowns start again at 300 and 3600 in both cases.
    for (const auto& [saved, restored] : {std::pair(7200, 7200), std::pair(7201, 360)}) {
        timer.onlineRewardCountdown = saved;
        player.background();
        player.foreground();
        EXPECT_EQ(timer.onlineRewardCountdown, restored);
        EXPECT_EQ(timer.staminaCountdown, 300);
        EXPECT_EQ(timer.awardCountdown, 3600);
    }
}

TEST_F(Lifecycle, ALoanAndTheScreensTimersSurviveTheBackground) {
    startAtHome();
    hero().loanSeconds = 100;
    int ticks = 0;
    GlobalSchedule::share().scheduler().schedule(director().runningScene(), "tick", 1, [&](float) { ++ticks; });

    player.background();
    player.foreground();
    // The extra half second keeps the reading away from the edge of a tick: five whole ticks have
    // passed, and the loan has gone from 100 to 95.
    player.wait(5.5);
    EXPECT_EQ(hero().loanSeconds, 95);
    EXPECT_EQ(ticks, 5);
}

TEST_F(Lifecycle, EitherRefreshNoticesALostSession) {
    // The first loss closes the player's session, the second leaves the rows but marks them as no
    // longer live. The realm tells them apart, so each has a notice of its own.
    const auto expire = [this](realm::World& world) { realm::sessions::close(world, account().playerId); };
    const auto logInElsewhere = [](realm::World& world) { world.db.run("UPDATE sessions SET live = 0"); };
    const std::pair<std::function<void(realm::World&)>, const char*> losses[] = {{expire, "s_Tips1"},
                                                                                 {logInElsewhere, "s_Tips4"}};
    startAtLogin();
    // Two countdowns and two losses make four rounds. Each ends at the login, which is why each
    // begins by logging in again.
    for (const auto countdown : {&GlobalSchedule::staminaCountdown, &GlobalSchedule::awardCountdown}) {
        for (const auto& [lose, notice] : losses) {
            player.logIn();
            player.wait(2);
            realm.transact(lose);
            // At zero the refresh falls due on the next tick, within the 1.1 seconds below, and
            // its request is the one that meets the lost session.
            GlobalSchedule::share().*countdown = 0;
            player.wait(1.1);
            ASSERT_TRUE(player.sees(player.ofClass("LoginScene")) && player.seesText(notice)) << player.screen();
            EXPECT_FALSE(hero().isLoggedIn() || SocktChat::share().getIsLink());
            // The notice has to be answered before the next round can log in.
            player.tapText("L_define");
        }
    }
}

TEST_F(Lifecycle, OnlyARunningRecordingIsPausedAndResumed) {
    player.launch();
    const auto leaveAndReturn = [this] {
        player.background();
        player.foreground();
        return std::pair(player.host.callCount("pauseRecording"), player.host.callCount("resumeRecording"));
    };
    EXPECT_EQ(leaveAndReturn(), std::pair(0, 0));
    player.host.recordingStatus = host::kRecorderRecording;
    EXPECT_EQ(leaveAndReturn(), std::pair(1, 1));
    // The counts are totals since the launch, so an unchanged (1, 1) means that nothing was added.
    // Without getRecordingStatus the state is unknown, and an unknown recorder is neither paused
    // nor resumed.
    player.host.getRecordingStatus = nullptr;
    EXPECT_EQ(leaveAndReturn(), std::pair(1, 1));
}

TEST_F(Lifecycle, TheBackKeyAsksAndOnlyTheHostsOrderEnds) {
    player.start();
    player.back();
    player.back();
    EXPECT_EQ(player.host.callCount("showNativeDialog"), 2);
    EXPECT_EQ(player.host.lastCall("showNativeDialog"), text("Msg_exit") + "|" + text("L_define") + "|" + text("L_qx"));
    EXPECT_FALSE(director().hasEnded());
    // The key only opens the host's dialog, once for each press. The end comes through this entry
    // point.
    exitGame();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Lifecycle, TheLogOutOrderTellsTheServerAndReturnsToTheLogin) {
    startAtHome();
    GlobalSchedule::share().onlineRewardCountdown = 77;
    // Clicks made on the way to the home screen would otherwise satisfy the last check.
    player.forgetSounds();
    backToGameStartLayer();
    player.settle();
    EXPECT_TRUE(player.sees(player.ofClass("LoginScene")));
    EXPECT_EQ(realm.lastBody("LogOut.php"), "ServerID=" + ServerList::share().id);
    EXPECT_EQ(settings().getInt("ReTime"), 77);
    EXPECT_TRUE(player.heard("Button.wav"));
}

TEST_F(Lifecycle, ARestoredContextIsAnnouncedAndKeepsTheScene) {
    player.start();
    Scene* scene = director().runningScene();
    int announcements = 0;
    Notifications::share().observe(scene, "event_come_to_foreground", [&] { ++announcements; });
    restoreContext();
    player.settle();
    EXPECT_EQ(announcements, 1);
    // The same pointer shows that the scene was kept and not built anew.
    EXPECT_EQ(director().runningScene(), scene);
}

TEST_F(Lifecycle, AShutdownLeavesNothingBehindAndTheGameStartsAgain) {
    player.launch();
    player.quit();
    // The count is taken after a first launch and quit, so whatever stays for the life of the
    // process is already in it, and only leftovers of the second run can raise it.
    const int objects = Ref::liveObjects();

    startAtHome();
    // Held replies leave requests open at the quit, and the shutdown has to release their objects
    // as well.
    player.holdReplies();
    player.background();
    player.foreground();
    player.quit();
    EXPECT_EQ(Ref::liveObjects(), objects);

    player.start();
    EXPECT_FALSE(hero().isLoggedIn());
    player.logIn();
    EXPECT_EQ(hero().level, kReadyLevel);
}

}  // namespace
}  // namespace game
