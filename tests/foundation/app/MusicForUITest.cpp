/*
 * Plays music and effects through MusicForUI and reads from the recording speaker what would be
 * heard. The fixture only launches the game. The tests then turn the switches and use
 * buttonClicks, which clears the recorded sounds before it plays the button, to learn whether
 * effects are on. The player's choices lie in the settings and outlast a restart, while a
 * temporary mute leaves them untouched.
 */
#include "Classes/foundation/app/MusicForUI.h"

#include "engine/backends/headless/RecordingAudio.h"
#include "engine/core/Settings.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class Sound : public support::GameTest {
protected:
    void SetUp() override { player.launch(); }

    bool buttonClicks() {
        player.forgetSounds();
        music().playButtonEffect();
        return player.heard("Button.wav");
    }
};

TEST_F(Sound, TheSwitchesStartOnAndSurviveARestart) {
    for (const char* key : {"MusicSet", "Music", "Effect", "OpenScreen"}) EXPECT_TRUE(settings().getBool(key)) << key;
    music().setMusicOpen(false);
    music().setEffectOpen(false, false);
    music().setScreenOpen(false);

    player.restart();
    EXPECT_EQ(player.music(), "");
    EXPECT_FALSE(buttonClicks());
    EXPECT_FALSE(music().isScreenOpen());
    // The switch brings the music back by itself, with no call to a play method.
    music().setMusicOpen(true);
    EXPECT_EQ(player.music(), "MainsenceBG.mp3");
}

TEST_F(Sound, EachPieceReplacesTheLastAndNonePlaysWithMusicOff) {
    const struct {
        void (MusicForUI::*play)();
        const char* file;
        bool loops;
    } pieces[] = {
        {&MusicForUI::playLoginSceneMusic, "LoginScene.mp3", true},
        {&MusicForUI::playUIBackgroundMusic, "MainsenceBG.mp3", true},
        {&MusicForUI::playNormalSceneMusic, "NormalScene.mp3", true},
        {&MusicForUI::playBossSceneMusic, "BossScene.mp3", true},
        {&MusicForUI::playPVPSceneMusic, "pvprank.mp3", true},
        {&MusicForUI::playWinMusic, "WinPlay.mp3", false},
        {&MusicForUI::playWinAtoMusic, "WinAtionPlay.wav", false},
        {&MusicForUI::playFailMusic, "FailPlay.mp3", false},
    };
    for (const auto& piece : pieces) {
        (music().*piece.play)();
        EXPECT_EQ(player.music(), piece.file);
        EXPECT_EQ(player.speaker().musicLoops(), piece.loops) << piece.file;
    }
    // This also silences the piece that was still playing, and the calls below must not start
    // another.
    music().setMusicOpen(false);
    for (const auto& piece : pieces) {
        (music().*piece.play)();
        EXPECT_EQ(player.music(), "");
    }
}

TEST_F(Sound, ATemporaryMuteGivesWayToThePlayersChoice) {
    for (const bool choice : {true, false}) {
        // The second argument marks a change as temporary. With the choice on, (false, true)
        // silences the button though the setting stays true, and (true, true) lets it sound again.
        // With the choice off, the same (true, true) changes nothing, for it lifts the mute and
        // not the choice.
        music().setEffectOpen(choice, false);
        music().setEffectOpen(false, true);
        EXPECT_FALSE(buttonClicks());
        EXPECT_EQ(settings().getBool("Effect"), choice);
        music().setEffectOpen(true, true);
        EXPECT_EQ(buttonClicks(), choice);
    }
}

TEST_F(Sound, ALoopingEffectPausesInTheBackgroundAndEndsWithItsStopOrTheSwitch) {
    const RecordingAudio& speaker = player.speaker();
    music().playMainFireEffect();
    music().playMainChirp();
    EXPECT_THAT(player.sounds(), testing::ElementsAre("Bonfire.wav", "Chirp.wav"));
    player.background();
    EXPECT_TRUE(speaker.effectsPaused());
    player.foreground();
    EXPECT_FALSE(speaker.effectsPaused());

    music().stopChirpEffect();
    // Each stop ends its own loop alone: of the two, the fire is still burning here.
    EXPECT_EQ(speaker.loopingEffects().size(), 1u);
    music().stopFireEffectMusic();
    EXPECT_TRUE(speaker.loopingEffects().empty());

    music().playMainFireEffect();
    // Turning effects off for good ends a running loop as well, without its stop being called.
    music().setEffectOpen(false, false);
    EXPECT_TRUE(speaker.loopingEffects().empty());
}

}  // namespace
}  // namespace game
