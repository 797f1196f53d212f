// What the game does at its launch and around a stay in the background.
#pragma once

namespace game::GameApplication {

/// The director has its frame size and its renderer by now.
void applicationDidFinishLaunching();
void applicationDidEnterBackground();
void applicationWillEnterForeground();

/// Keeps the online-reward countdown in the settings.
void saveOnlineRewardCountdown();

}  // namespace game::GameApplication

namespace game::MyKeypadDelegate {

/// Asks the host for its exit dialog.
void keyBackClicked();

}  // namespace game::MyKeypadDelegate
