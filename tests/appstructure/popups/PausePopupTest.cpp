/*
 * Checks what a pause does to the level's clock, its music and the events on the stage. The
 * fixture opens level 0, waits for the board, registers its listeners and only then pauses, so a
 * test begins with the pause popup open and gamePaused already noted. From there the tests close
 * the popup, leave for the menu or pause again.
 */
#include "appstructure/popups/PausePopup.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/popups/CreditsPopup.h"
#include "support/MenuFixture.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/events/GameEvents.h"

namespace brisel {
namespace {

struct PausePopupTest : MenuFixture, platform::Tracked {
    PausePopupTest() {
        Start();
        menus::OpenLevel(game, 0);
        menus::AwaitBoard(game);
        // Both listeners have to be in place before Pause() below, or the first gamePaused would
        // be missed.
        Global::StageRef->AddEventListener(GameEvents::GAME_PAUSED, {this, &PausePopupTest::Note});
        Global::StageRef->AddEventListener(GameEvents::GAME_RESUMED, {this, &PausePopupTest::Note});
        Pause();
    }

    void Pause() { game.TapPicture(Assets::game_button_pauseUp); }
    void Note(const platform::Event& event) { events.emplace_back(event.type); }

    std::vector<std::string> events;
};

TEST_F(PausePopupTest, TheLevelStandsStillUntilThePopupIsClosed) {
    const double timeLeft = GameRegistry::Clock->TimeRemaining();
    game.TapPicture(Assets::rollout_options_button_helpPopup);
    EXPECT_TRUE(Popups().Credits().IsActive());
    menus::TapClose(game);
    // Two seconds pass with the pause popup still open, so the time left must be exactly equal,
    // not just close.
    game.Wait(2);
    EXPECT_TRUE(Popups().Pause().IsActive());
    EXPECT_EQ(GameRegistry::Clock->TimeRemaining(), timeLeft);
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));

    menus::TapClose(game);
    game.Wait(1);
    EXPECT_LT(GameRegistry::Clock->TimeRemaining(), timeLeft);
    EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::music_game_theme), 1) << "resumed, not restarted";
    EXPECT_THAT(events, testing::ElementsAre("gamePaused", "gameResumed"));
}

TEST_F(PausePopupTest, MenuLeavesTheLevelWithoutAResult) {
    game.TapPicture(Assets::popup_pause_button_menu);

    EXPECT_TRUE(AtTitle());
    EXPECT_FALSE(AppRegistry::GamePaused);
    EXPECT_THAT(events, testing::ElementsAre("gamePaused", "gameResumed"));
    EXPECT_EQ(game.SavedFile("savedata.vrq"), std::nullopt);

    // The level's music was stopped, so nothing brings it back.
    game.GoToBackground();
    game.ReturnFromBackground();
    EXPECT_TRUE(game.Sounds().IsPlaying(Assets::music_gameTheme));
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
}

TEST_F(PausePopupTest, SoundButtonShowsTheVolumeAtEveryOpening) {
    // The picture names the present state, not the action: tapping soundOn mutes, and the reopened
    // popup must show soundOff for the next tap to find it.
    game.TapPicture(Assets::rollout_options_button_soundOn);
    EXPECT_EQ(AudioManager::GlobalVolume(), 0);
    menus::TapClose(game);
    Pause();

    game.TapPicture(Assets::rollout_options_button_soundOff);
    EXPECT_EQ(AudioManager::GlobalVolume(), 1);
    EXPECT_TRUE(game.Sounds().IsPlaying(Assets::sound_audioEnable));
    menus::TapClose(game);
    Pause();

    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_options_button_soundOn));
}

} // namespace
} // namespace brisel
