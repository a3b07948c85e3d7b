// The back key, Escape on a desktop: the pause button in a level, and the close control of whatever is in front.

#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "support/Dialogs.h"
#include "vrq2/GameStateFixture.h"
#include "vrq2/core/EffectManager.h"

namespace brisel {
namespace {

// Asks the same question in two ways, by the back key and by the pause button, so that a test can
// demand the same answer from both. Each helper leaves a level that it paused running again, which
// lets a test call them one after the other.
class BackKey : public GameStateFixture {
protected:
    bool LevelMusicPlays() { return game.Sounds().IsPlaying(GameAssetStore::music_game_theme); }

    static bool MapShown() { return AppRegistry::Popups->LevelSelect().IsActive(); }
    static bool CardShown() { return AppRegistry::Popups->LevelPreview().IsActive(); }
    static bool CreditsShown() { return AppRegistry::Popups->Credits().IsActive(); }

    /// Whether the back key pauses the level now; a pause that it opens is resumed again.
    bool BackKeyPauses() {
        game.PressBack();
        const bool paused = PauseShown();
        if (paused) {
            // Without this second press the popup would stay open and spoil whatever the test does
            // next.
            game.PressBack();
        }
        return paused;
    }
    /// The same by a tap on the pause button.
    bool PauseButtonPauses() {
        TapPause();
        const bool paused = PauseShown();
        if (paused) {
            // Closed by its own control, so that this answer does not depend on the back key.
            menus::TapClose(game);
        }
        return paused;
    }
};

TEST_F(BackKey, PausesALevelExactlyWhenThePauseButtonWouldAndThenResumesIt) {
    // Makes the meteor help come up on this level, which gives the test a second moment at which
    // pausing is refused.
    GameRegistry::SpacePlayed = false;
    menus::OpenLevel(game, 1);
    EXPECT_FALSE(BackKeyPauses()) << "pieces are falling";
    EXPECT_FALSE(PauseButtonPauses());
    menus::AwaitBoard(game);
    EXPECT_FALSE(BackKeyPauses()) << "the meteor help is up";
    EXPECT_FALSE(PauseButtonPauses());
    // This is the first cell of METEOR_MOVE. The tap sends the help away, and from here on the key
    // must pause.
    game.Tap(board::CenterOf({5, 3}));

    game.PressBack();
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(LevelMusicPlays());
    const double seconds = Clock().TimeRemaining();
    game.Wait(1);
    // Compared exactly, since a paused clock must not move at all during the second that passes.
    EXPECT_EQ(Clock().TimeRemaining(), seconds);

    game.PressBack();
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(LevelMusicPlays());
    EXPECT_TRUE(PauseButtonPauses());
}

// The first game's window keeps the pause button from the finger, also once its arrow has gone.
TEST_F(BackKey, WaitsWhileTheFirstGamesHelpHoldsTheScreen) {
    // Brings up the help of the first score level.
    GameRegistry::ClassicPlayed = false;
    menus::OpenLevel(game, 0);
    menus::AwaitBoard(game);
    EXPECT_FALSE(BackKeyPauses()) << "the arrow is up";
    // The cell is the mover of SWAP_MOVE. Tapping it takes the arrow away but leaves the window,
    // which the next line makes sure of before the key is tried again.
    game.Tap(board::CenterOf({3, 5}));
    ASSERT_TRUE(GameRegistry::Effects->ScreenBlocked());
    EXPECT_FALSE(BackKeyPauses()) << "the window is up";
    EXPECT_FALSE(PauseButtonPauses());
}

TEST_F(BackKey, DoesNothingOnceTheLevelsEndHasBegunAndThenClosesTheResults) {
    Play(TIMED_LEVEL);
    // Ends the level by its clock. The key is pressed after the level has seen the zero but before
    // the results are up, when a pause would come too late.
    Clock().SetTimeRemaining(0);
    game.Frames();
    game.PressBack();
    EXPECT_FALSE(PauseShown());
    ASSERT_TRUE(game.WaitUntil(ResultsShown, 1));
    menus::AwaitResults(game);

    // The same key that did nothing a moment ago now acts on the results, and closing them leads
    // back to the title.
    game.PressBack();
    EXPECT_FALSE(ResultsShown());
    menus::AwaitTitle(game);
    EXPECT_FALSE(AppRegistry::GameRunning);
}

TEST_F(BackKey, ClosesOnlyTheForemostPopupAndOnTheTitleNothing) {
    // An equal count of objects shows that the key neither opened nor closed anything, without
    // naming what that might have been.
    const std::size_t objects = game.ObjectCount();
    game.PressBack();
    EXPECT_EQ(game.ObjectCount(), objects);

    menus::OpenMap(game);
    game.PressBack();
    EXPECT_FALSE(MapShown());

    menus::OpenCard(game, 0);
    // One press must take away the card alone; the map needs a press of its own.
    game.PressBack();
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(MapShown()) << "as the card's close control does";
    game.PressBack();
    EXPECT_FALSE(MapShown());

    Play(TIMED_LEVEL);
    TapPause();
    // Puts the credits on top of the pause popup. The first press then has to leave the level
    // paused, and only the second resumes it and its music.
    game.TapPicture(AppAssetStore::rollout_options_button_helpPopup);
    ASSERT_TRUE(CreditsShown());
    game.PressBack();
    EXPECT_FALSE(CreditsShown());
    EXPECT_TRUE(PauseShown());
    game.PressBack();
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(LevelMusicPlays());
}

TEST_F(BackKey, ClosesTheTitlesOpenMenusOneByOneAndThenDoesNothing) {
    using Assets = AppAssetStore;
    // Presses the key, allows the menu half a second to close, and tells whether the given button
    // has gone from view.
    const auto closes = [&](std::string_view button) {
        game.PressBack();
        game.Wait(0.5);
        return !game.ShowsPicture(button);
    };
    // Each pair holds a menu's toggle and a button inside that menu, whose visibility tells
    // whether the menu is open.
    for (const auto& [toggle, button] :
         {std::pair{Assets::rollout_options_button_toggleUp, Assets::rollout_options_button_helpPopup},
          std::pair{Assets::rollout_social_button_toggleUp, Assets::rollout_social_button_likeUs}}) {
        menus::OpenRollout(game, toggle);
        ASSERT_TRUE(game.ShowsPicture(button));
        EXPECT_TRUE(closes(button)) << toggle;
        // Opening the menu a second time shows that the key left the toggle in step with it;
        // otherwise this tap might be taken as a closing one.
        menus::OpenRollout(game, toggle);
        EXPECT_TRUE(game.ShowsPicture(button)) << "its toggle opens it again";
        EXPECT_TRUE(closes(button)) << toggle;
    }

    // A popup that the menu opened goes first, and then the menu.
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
    menus::OpenRollout(game, Assets::rollout_social_button_toggleUp);
    game.TapPicture(Assets::rollout_options_button_helpPopup);
    ASSERT_TRUE(CreditsShown());
    game.PressBack();
    EXPECT_FALSE(CreditsShown());
    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_options_button_helpPopup));
    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_social_button_likeUs));
    // Two menus are open, so two presses are needed, each with its own wait. Which menu goes first
    // is left open, as only the state after both is checked.
    game.PressBack();
    game.Wait(0.5);
    game.PressBack();
    game.Wait(0.5);
    EXPECT_FALSE(game.ShowsPicture(Assets::rollout_options_button_helpPopup));
    EXPECT_FALSE(game.ShowsPicture(Assets::rollout_social_button_likeUs));

    // Nothing is left to close now, so a further press must change nothing and must not bring a
    // menu back.
    const std::size_t objects = game.ObjectCount();
    game.PressBack();
    game.Wait(0.5);
    EXPECT_EQ(game.ObjectCount(), objects);
    EXPECT_FALSE(game.ShowsPicture(Assets::rollout_options_button_helpPopup));
    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_options_button_toggleUp)) << "the title stays";
}

// A menu left open for a level comes back closed, and the back key does not open it again.
TEST_F(BackKey, AMenuLeftOpenForALevelComesBackClosedAndStaysSo) {
    menus::OpenRollout(game, AppAssetStore::rollout_social_button_toggleUp);
    Play(TIMED_LEVEL);
    // The menu was open when the level began, yet the key must reach the level and not that menu.
    EXPECT_TRUE(BackKeyPauses());
    LeaveLevel();
    EXPECT_FALSE(game.ShowsPicture(AppAssetStore::rollout_social_button_likeUs));
    const std::size_t objects = game.ObjectCount();
    game.PressBack();
    game.Wait(0.5);
    EXPECT_EQ(game.ObjectCount(), objects);
}

// The map's close control would show around the view's, so it stays hidden until the view has gone.
TEST_F(BackKey, ClosesTheGameServicesViewBeforeTheMapBeneathIt) {
    // Signing in comes first, because the leaderboards belong to the game services. The map is
    // then entered by the leaderboards button, and a tapped tile opens a dialog there.
    game.TapPicture(AppAssetStore::googleGames_button_signIn);
    game.Frames(2);
    game.TapPicture(AppAssetStore::googleGames_button_leaderboards);
    ASSERT_TRUE(game.ShowsPicture(AppAssetStore::popup_common_button_closeUp));
    menus::TapTile(game, 3);
    ASSERT_TRUE(game.WaitUntil([&] { return dialogs::AnyOpen(game); }, 1));
    EXPECT_FALSE(game.ShowsPicture(AppAssetStore::popup_common_button_closeUp));

    game.PressBack();
    // The key is given two frames to take effect, after which the map's close control must be back
    // along with the map itself.
    game.Frames(2);
    EXPECT_FALSE(dialogs::AnyOpen(game));
    EXPECT_TRUE(MapShown());
    EXPECT_TRUE(game.ShowsPicture(AppAssetStore::popup_common_button_closeUp));
    game.PressBack();
    EXPECT_FALSE(MapShown());
}

} // namespace
} // namespace brisel
