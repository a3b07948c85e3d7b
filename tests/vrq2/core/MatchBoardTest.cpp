/*
 * Brings levels to chosen moments, leaves them there, and checks that nothing lives on: no
 * objects, listeners, running tweens, sounds or score. The fixture's helpers stop in the middle of
 * the action on purpose, and LeaveForTitle then goes out through the pause popup. Tests compare
 * with a census taken on the title, or play another level and look for traces of the last one.
 */
#include "vrq2/core/MatchBoard.h"

#include "vrq2/BoardTest.h"

namespace brisel {
namespace {

class MatchBoardTest : public BoardTest {
protected:
    void LeaveForTitle() {
        OpenPausePopup();
        game.TapPicture(AppAssetStore::popup_pause_button_menu);
        menus::AwaitTitle(game);
    }

    void StartSwap() {
        Play(SCORE_LEVEL);
        const board::Move move = board::FindMove().value();
        board::Drag(game, move.from, move.to);
    }

    void Win(double secondsAgo) {
        Play(SCORE_LEVEL);
        Score() = AppRegistry::LEVEL_TARGET[SCORE_LEVEL];
        game.Wait(secondsAgo);
    }

    // Does not wait for the first board to land. At the pace PieceDropperTest measures on
    // SCORE_LEVEL, rows land from frame 25 to frame 65, so 30 is mid-fall and 80 is past it.
    void Begin(int level, int frames) {
        Enter(level);
        game.Frames(frames);
    }
};

TEST_F(MatchBoardTest, ALevelLeftAtAnyMomentLeavesNothingBehind) {
    const std::vector<std::pair<std::string, std::function<void()>>> moments = {
        {"first fall", [&] { Begin(ROCK_LEVEL, 30); }},
        {"zoom", [&] { Begin(HEART_LEVEL, 80); }},
        {"swap", [&] { StartSwap(); }},
        {"marked pieces", [&] { StartSwap(), game.Frames(10); }},
        {"refill", [&] { StartSwap(), game.Frames(30); }},
        {"held piece",
         [&] {
             Play(SCORE_LEVEL), game.Press(board::CenterOf({4, 4}), 1);
         }},
        {"hint", [&] { Play(SCORE_LEVEL), game.Wait(4); }},
        {"final drop", [&] { Win(0.3); }},
        {"bonus count", [&] { Win(2.5); }},
        {"help to come", [&] { GameRegistry::ClassicPlayed = false, Begin(0, 10); }},
        {"dimming", [&] { GameRegistry::ClassicPlayed = false, Play(0); }},
    };
    // One visit comes before the census, so whatever a first visit creates and keeps is in the
    // baseline and only later growth fails.
    Play(SCORE_LEVEL);
    LeaveForTitle();
    const auto census = [&] { return std::pair{game.ObjectCount(), game.ListenerCount()}; };
    const auto onTitle = census();

    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        LeaveForTitle();
        EXPECT_EQ(census(), onTitle);
        EXPECT_EQ(game.GetRuntime().Tweens().RunningCount(), 0U);

        menus::SkipTutorials();
        Play(SCORE_LEVEL);
        EXPECT_EQ(GameRegistry::GameState, GameStates::PLAYING);
        EXPECT_EQ(Count(board::Read(), "GPBRYVO") - CountMarked(), 81);
        board::PlayMove(game);
        EXPECT_EQ(Clock(), 49);
        // Win sets the score to the target, so a score carried over would show here.
        EXPECT_LT(Score(), AppRegistry::LEVEL_TARGET[SCORE_LEVEL]);
        LeaveForTitle();
    }
}

TEST_F(MatchBoardTest, ALevelLeftDuringItsBonusCountFallsSilent) {
    Win(2.5);
    // Without this, the last check would also pass if the sound had never started.
    ASSERT_TRUE(game.Sounds().IsPlaying(GameAssetStore::sfx_time_bonus));
    Enter(SCORE_LEVEL);
    EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::sfx_time_bonus));
}

TEST_F(MatchBoardTest, TheBackgroundDoesNotHoldTheTweensOfTheTitle) {
    Play(SCORE_LEVEL);
    LeaveForTitle();
    game.GoToBackground();
    game.ReturnFromBackground();
    EXPECT_FALSE(game.GetRuntime().Tweens().pauseAll);
}

TEST_F(MatchBoardTest, RocksCountOnlyOnRockLevels) {
    Play(ROCK_LEVEL, Patch({8, 0}, {"1"}));
    Play(HEART_LEVEL);
    // The swap makes RRR in row 7, right above two rocks with one hit point left, so both are
    // destroyed.
    board::Set(Patch({7, 0}, {"RR.R", "11"}));
    board::Swap(game, {7, 3}, {7, 2});
    ASSERT_TRUE(board::PieceAt({8, 0}).ToBeRemoved());
    EXPECT_EQ(board::Get().PuzzlePiecesCleared(), 0);
}

} // namespace
} // namespace brisel
