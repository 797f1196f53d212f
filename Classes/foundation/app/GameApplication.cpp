/*
 * Sets up the first scene and handles a stay in the background. Leaving saves the reward countdown
 * and stops the schedule, the chat, the drawing, the sound and a running recording. Returning
 * starts drawing and sound again, and for a logged-in player also reloads the countdown from the
 * settings, reconnects the chat and refreshes the awards and the fatigue.
 */
#include "Classes/foundation/app/GameApplication.h"

#include "Classes/foundation/app/LogoScene.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/FatigueCallBack.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/GeneralMethod.h"

namespace game {
namespace {

constexpr Size kDesignResolution{1136, 640};

/// Replaces a saved time that cannot be trusted.
constexpr int kFallbackOnlineReward = 360;
constexpr int kAwardPeriod = 3600;

void restartCountdowns() {
    const int saved = savedAccount::onlineRewardTime();
    GlobalSchedule& timer = GlobalSchedule::share();
    // Only a time above the limit is replaced: one equal to it is kept, and anything larger
    // becomes 360. The other two countdowns start from their full periods, whatever was left of
    // them.
    timer.onlineRewardCountdown = saved > savedAccount::kLongestOnlineReward ? kFallbackOnlineReward : saved;
    timer.staminaCountdown = GlobalSchedule::kStaminaPeriod;
    timer.awardCountdown = kAwardPeriod;
    timer.start();
}

}  // namespace

void GameApplication::applicationDidFinishLaunching() {
    // The resolution is set before the scene is made, because the scene's constructor already
    // places its splash by the visible area.
    director().setDesignResolution(kDesignResolution);
    GeneralMethod::setOriginAndVisibleSize();
    director().replaceScene(LogoScene::scene());
    director().keyboard().onBackKey(MyKeypadDelegate::keyBackClicked);
}

void GameApplication::applicationDidEnterBackground() {
    // Without a login the countdown is not saved, so the stored value is not overwritten.
    if (hero().isLoggedIn()) {
        saveOnlineRewardCountdown();
        // Stopped but kept: it also carries a loan's countdown and the timers of screens.
        GlobalSchedule::share().stop();
    }
    SocktChat::share().closeSocket();
    director().stopAnimation();
    director().pause();
    music().pauseBackgroundMusic();
    music().pauseEffectMusic();
    PlatformOperation::pauseRecordingIfRunning();
}

void GameApplication::applicationWillEnterForeground() {
    director().startAnimation();
    director().resume();
    music().resumeBackgroundMusic();
    music().resumeEffectMusic();
    PlatformOperation::resumeRecordingIfPaused();
    if (!hero().isLoggedIn()) return;

    // Goes on from the value saved on leaving, so the time spent in the background is not
    // subtracted.
    restartCountdowns();
    SocktChat::share().linkSockt();
    DailyAwardsCallBack::refresh();
    FatigueCallBack::refresh();
}

void GameApplication::saveOnlineRewardCountdown() {
    savedAccount::setOnlineRewardTime(GlobalSchedule::share().onlineRewardCountdown);
}

void MyKeypadDelegate::keyBackClicked() {
    PlatformOperation::showExitDialog(text("Msg_exit"), text("L_define"), text("L_qx"));
}

}  // namespace game
