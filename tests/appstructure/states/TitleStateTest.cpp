/*
 * Checks the title screen: its zooming logo, the marker files read at the start, the prize button,
 * and the way into a level and back. Files and services are arranged before the game starts, since
 * the tests look at what the start makes of them. Most tests use the fixture's Start, while those
 * concerned with the start itself call the driver's.
 */
#include "support/MenuFixture.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {
namespace {

using TitleStateTest = MenuFixture;

TEST_F(TitleStateTest, LogoZoomsInWhileTheRolloutsWait) {
    game.Start();
    const platform::Image& logo = *game.Pictures(Assets::title_gameLogo).at(0);
    // The driver's Start leaves the logo at the beginning of its zoom, at 20 times its size.
    EXPECT_EQ(logo.scaleX, 20);
    // Tapped while the logo still zooms: the buttons stay away at frame 54, yet are out half a
    // second after the zoom without a second tap.
    game.TapPicture(Assets::rollout_options_button_toggleUp);

    game.Frames(54);
    EXPECT_GT(logo.scaleX, 1);
    EXPECT_NEAR(logo.StageBounds().Center().x, 320, 0.5);
    EXPECT_FALSE(game.ShowsPicture(Assets::rollout_options_button_soundOn));

    // Frames 54 and 56 bracket the end of the zoom: still above 1 at the first, exactly 1 at the
    // second.
    game.Frames(2);
    EXPECT_EQ(logo.scaleX, 1);
    EXPECT_DOUBLE_EQ(logo.y, 96);
    game.Wait(0.5);
    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_options_button_soundOn));
}

TEST_F(TitleStateTest, MarkerFilesSayWhichTutorialsHaveBeenPlayed) {
    // Only two of the markers are written, so the three flags expected false show that each file
    // sets its own flag alone.
    files.Write("sp.vrq", "");
    files.Write("ph.vrq", "");
    game.Start();

    EXPECT_FALSE(GameRegistry::ClassicPlayed);
    EXPECT_TRUE(GameRegistry::SpacePlayed);
    EXPECT_FALSE(GameRegistry::PuzzlePlayed);
    EXPECT_FALSE(GameRegistry::MoveModePlayed);
    EXPECT_TRUE(GameRegistry::PowerupHelpPlayed);
}

TEST_F(TitleStateTest, PrizeButtonGlowsUntilTheWaitingPrizeIsClaimed) {
    files.Write("earned2.vrq2", "true");
    Start();

    game.TapPicture(Assets::popup_powerUpSelect_button_prize_glow);
    // Closing without claiming must keep the glow, which the next tap relies on.
    menus::TapClose(game);
    game.TapPicture(Assets::popup_powerUpSelect_button_prize_glow);
    game.TapPicture(Assets::popup_powerUpSelect_button_prize_get);
    menus::OpenChests(game);
    menus::TapClose(game);

    EXPECT_FALSE(game.ShowsPicture(Assets::popup_powerUpSelect_button_prize_glow));
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_powerUpSelect_button_prize));
}

TEST_F(TitleStateTest, RoundTripsThroughALevelLeaveNothingBehind) {
    Start();
    const auto roundTrip = [&] {
        menus::OpenLevel(game, 0);
        EXPECT_FALSE(game.ShowsPicture(Assets::rollout_social_button_toggleUp));
        EXPECT_FALSE(game.Sounds().IsPlaying(Assets::music_gameTheme));
        EXPECT_TRUE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
        menus::EndLevel(game, 100);
        game.TapPicture(Assets::popup_results_button_goToMenu);
        // Has to come before AwaitTitle, while the logo is still wider than 640.
        EXPECT_GT(BoundsOf(Assets::title_gameLogo).width, 640) << "the logo zooms at every entry";
        menus::AwaitTitle(game);
        EXPECT_TRUE(game.Sounds().IsPlaying(Assets::music_gameTheme));
    };

    // Objects are counted before the first trip and listeners only after it; both must be
    // unchanged after the second.
    const std::size_t objects = game.ObjectCount();
    roundTrip();
    // The game state has come into being, with subscriptions that last.
    const std::size_t listeners = game.ListenerCount();
    roundTrip();

    EXPECT_EQ(game.ObjectCount(), objects);
    EXPECT_EQ(game.ListenerCount(), listeners);
}

TEST_F(TitleStateTest, RunsOnADeviceWithoutAnyService) {
    // Clears all services before the start, so every step up to the return to the title has to
    // manage without them.
    game.GetRuntime().GetServices() = {};
    Start();
    menus::OpenLevel(game, 0);
    menus::EndLevel(game, 100);

    EXPECT_FALSE(game.ShowsPicture(Assets::popup_results_captionShare));
    game.TapPicture(Assets::popup_results_button_goToMenu);
    EXPECT_TRUE(AtTitle());
}

} // namespace
} // namespace brisel
