// Going to the background and coming back, from every kind of screen that has a level before or behind it.

#include "vrq2/GameStateFixture.h"

#include <algorithm>
#include <ranges>

namespace brisel {
namespace {

// Covers the screens on which no level is running. There the trip must silence the music and bring
// it back, but leave no pause popup and no halted tweens behind.
class ReturnFromBackground : public GameStateFixture {
protected:
    bool LevelMusicPlays() { return game.Sounds().IsPlaying(GameAssetStore::music_game_theme); }

    // Call this only where the menu music should be playing, since the expectation after the
    // return relies on it.
    void ExpectMenuMusicToGoOn() {
        game.GoToBackground();
        EXPECT_FALSE(game.Sounds().IsPlaying(AppAssetStore::music_gameTheme));
        game.ReturnFromBackground();
        EXPECT_TRUE(game.Sounds().IsPlaying(AppAssetStore::music_gameTheme));
        EXPECT_FALSE(game.GetRuntime().Tweens().pauseAll);
        EXPECT_FALSE(PauseShown());
    }
};

TEST_F(ReturnFromBackground, AFallingBoardWaitsBehindThePausePopup) {
    menus::OpenLevel(game, TIMED_LEVEL);
    // Stops partway through the first fill, so that pieces are still on their way when the
    // application goes.
    game.Frames(30);
    game.GoToBackground();
    // The frame rate drops from 60 to 5 while away and must be restored on return.
    EXPECT_EQ(game.GetRuntime().frameRate, 5);
    game.Wait(60);
    game.ReturnFromBackground();
    EXPECT_EQ(game.GetRuntime().frameRate, 60);
    game.Wait(5);
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(LevelMusicPlays());
    // An empty corner after 65 seconds proves that the fill stood still, both while away and
    // behind the popup.
    EXPECT_EQ(GameRegistry::PieceGrid[0][0], nullptr);

    menus::TapClose(game);
    EXPECT_TRUE(LevelMusicPlays());
    menus::AwaitBoard(game);
    // None of the waiting may be charged to the player, so the clock is still within three frames
    // of 99.
    EXPECT_NEAR(Clock().TimeRemaining(), 99, 3 * FRAME);
}

// A desktop window without the focus stays in view, so the pause shows at once; the return then adds nothing.
TEST_F(ReturnFromBackground, ARunningLevelShowsItsPauseAsItGoesAndTheReturnAddsNothing) {
    Play(TIMED_LEVEL);
    game.GoToBackground();
    EXPECT_TRUE(PauseShown());
    EXPECT_TRUE(AppRegistry::GamePaused);
    EXPECT_TRUE(game.GetRuntime().Tweens().pauseAll);
    EXPECT_FALSE(LevelMusicPlays());
    const double seconds = Clock().TimeRemaining();
    game.Wait(2);
    EXPECT_EQ(Clock().TimeRemaining(), seconds);

    // Taken with the popup already up; a second popup on return would raise the count.
    const std::size_t objects = game.ObjectCount();
    game.ReturnFromBackground();
    game.Frames(2);
    EXPECT_EQ(game.ObjectCount(), objects);
    EXPECT_FALSE(LevelMusicPlays()) << "until the player resumes";
    EXPECT_EQ(game.GetRuntime().frameRate, 60);
    menus::TapClose(game);
    EXPECT_TRUE(LevelMusicPlays());
}

// Resumed while still away, the first fill comes to rest unseen; the board then waits for the hearts, and takes
// neither a move nor a power-up before they are in.
TEST_F(ReturnFromBackground, AHeartLevelResumedWhileAwayTakesNothingBeforeItsHearts) {
    constexpr int HEART_LEVEL = 2;
    GiveStock({1, 1, 1, 1});
    menus::OpenLevel(game, HEART_LEVEL);
    game.Frames(10);
    Interrupt();
    ASSERT_TRUE(PauseShown());
    // Leaves again with the popup open and closes it while away, so that the pieces can settle but
    // the hearts cannot start.
    game.GoToBackground();
    menus::TapClose(game);
    ASSERT_TRUE(game.WaitUntil([] { return !GameRegistry::GameBusy; }));
    // This is the gap under test: no piece is moving, yet play has not begun.
    ASSERT_EQ(GameRegistry::GameState, GameStates::ZOOMING);

    // A real move is looked up, so that a refusal cannot be put down to a swap without a match.
    const std::optional<board::Move> move = board::FindMove();
    ASSERT_TRUE(move);
    board::Drag(game, move->from, move->to);
    Fire(DESTROYER, {8, 4});
    // Had the drag or the power-up been accepted, the board would be busy and the stock of one
    // would be spent.
    EXPECT_FALSE(GameRegistry::GameBusy);
    EXPECT_EQ(AppRegistry::CurrentPlayer->PowerUpCounts[PowerUps::OrderValidator[DESTROYER]], 1);

    game.ReturnFromBackground();
    menus::TapClose(game);
    menus::AwaitBoard(game);
    const board::Rows rows = board::Read();
    // Exactly one heart has arrived, so the interruptions neither lost nor doubled it.
    EXPECT_EQ(std::ranges::count(rows | std::views::join, 'H'), 1);
}

TEST_F(ReturnFromBackground, AnOpenPausePopupStaysAsItIs) {
    Play(TIMED_LEVEL);
    TapPause();
    // The count is taken with the popup open, so a second one laid over it would show.
    const std::size_t objects = game.ObjectCount();
    Interrupt();
    EXPECT_EQ(game.ObjectCount(), objects);
    EXPECT_FALSE(LevelMusicPlays());
    menus::TapClose(game);
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(LevelMusicPlays());
}

TEST_F(ReturnFromBackground, TheMenusAfterALevelSoundAgain) {
    Play(0);
    menus::EndLevel(game, 6000);
    menus::AwaitResults(game);
    ExpectMenuMusicToGoOn();

    // Moves on to the next level's card, a menu with a level before it, where a pause would have
    // nothing to act on.
    game.TapPicture(AppAssetStore::popup_results_button_nextLevel);
    Interrupt();
    EXPECT_FALSE(PauseShown()) << "over the next level's card";

    menus::TapClose(game);
    ExpectMenuMusicToGoOn();
}

TEST_F(ReturnFromBackground, AChestGoesOnGrowing) {
    Play(0);
    // The same level ended with 6000 goes to the results, while 20000 brings up the chests first.
    menus::EndLevel(game, 20000);
    ASSERT_TRUE(ChestsShown());
    Interrupt();
    EXPECT_FALSE(PauseShown());
    menus::OpenChests(game);
    EXPECT_TRUE(game.WaitUntil(ResultsShown, 1));
}

TEST_F(ReturnFromBackground, TheBonusCountIsPausedAndThenFinished) {
    Play(MOVES_LEVEL);
    Clock().SetTimeRemaining(3);
    Score() = 21500;
    // Waits until the first points are added, so that the interruption falls in the middle of the
    // count.
    ASSERT_TRUE(game.WaitUntil([] { return Score() > 21500; }));
    Interrupt();
    game.Wait(10);
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::sfx_time_bonus));
    menus::TapClose(game);
    menus::AwaitResults(game);
    // The three moves left are worth 1500, or 500 each, which makes 23000. A step lost or repeated
    // by the pause would change the sum.
    EXPECT_EQ(Score(), 21500 + 30 * 50);
}

TEST_F(ReturnFromBackground, TheFinalDropOfALevelWhoseEndHasBegunGoesOn) {
    Play(MOVES_LEVEL);
    Score() = 21500;
    // With no moves left there is no bonus to count.
    Clock().SetTimeRemaining(0);
    game.Frames(10);
    // Makes sure that something is moving before the interruption; otherwise the test would prove
    // nothing about the drop.
    ASSERT_GT(game.GetRuntime().Tweens().RunningCount(), 0);
    Interrupt();
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(game.WaitUntil(ResultsShown, 5));
}

} // namespace
} // namespace brisel
