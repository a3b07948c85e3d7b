/*
 * Checks how touches become swaps, what blocks them, and when the hint comes and goes. The fixture
 * sets up a board with a known move, and the tests press, move and release one step at a time,
 * counting frames in between. Swaps are recognised by `PiecesSwapping`, by the clock, which counts
 * moves here, and by the score. The hint tests wait for the highlighted red picture and then
 * disturb the piece that wears it.
 */
#include "appstructure/misc/PowerUpContainer.h"
#include "vrq2/BoardTest.h"
#include "vrq2/events/GameEvents.h"

namespace brisel {
namespace {

using board::CenterOf;

/// The red piece in `MOVER` completes a row in `GAP`, to its left, and is the hint.
class MatchBoardInputTest : public BoardTest {
protected:
    static constexpr Cell MOVER = {4, 5};
    static constexpr Cell GAP = {4, 4};

    MatchBoardInputTest() {
        Play(SCORE_LEVEL);
        // Row 4 has red pieces in columns 2, 3 and 5. Moving the last one to column 4 makes a line
        // of three.
        board::Set(Patch({4, 2}, {"RR.R"}));
    }

    static bool Sliding() { return board::Get().PiecesSwapping(); }
    bool HintShows() { return game.ShowsPicture(GameAssetStore::game_piece_highlighted_red); }
};

TEST_F(MatchBoardInputTest, AValidSwapStartsBeforeTheFingerLiftsAndCostsAMove) {
    const MatchPiece& mover = board::PieceAt(MOVER);
    game.Press(CenterOf(MOVER));
    game.MoveTo(CenterOf(GAP));

    // The two pieces trade cells at once, while the picture has slid only 10 of its 64 pixels.
    EXPECT_EQ(&board::PieceAt(GAP), &mover);
    EXPECT_EQ(mover.StageBounds().Center().x, CenterOf(MOVER).x - 10);
    EXPECT_EQ(Clock(), 49);
    EXPECT_TRUE(GameRegistry::GameBusy);
    // At 10 pixels a frame, 64 pixels take seven frames, and the 1 is the frame already spent by
    // `MoveTo`. The last step must stop exactly at the cell's centre.
    EXPECT_EQ(1 + FramesUntil([] { return Score() > 0; }), 7);
    EXPECT_EQ(mover.StageBounds().Center(), CenterOf(GAP));
}

TEST_F(MatchBoardInputTest, AnInvalidSwapBouncesForNothingAndBlocksTouchesMeanwhile) {
    const board::Rows before = board::Read();
    board::Drag(game, MOVER, {5, 5});
    EXPECT_FALSE(GameRegistry::GameBusy);
    // The board is not busy during the bounce, but a second drag must still be refused.
    board::Drag(game, {0, 0}, {0, 1});

    // The drags have used up five frames. The 14 in all are seven out and seven back.
    EXPECT_EQ(5 + FramesUntil([] { return !Sliding(); }), 14);
    EXPECT_EQ(board::Read(), before);
    EXPECT_EQ(board::PieceAt(MOVER).StageBounds().Center(), CenterOf(MOVER));
    // The piece has to get back its cell as well as its place on the screen.
    EXPECT_EQ(board::PieceAt(MOVER).GetCell(), MOVER);
    EXPECT_EQ(Clock(), 50);
}

TEST_F(MatchBoardInputTest, OnlyADragOntoAFreeNeighbourSwaps) {
    board::Set(Patch({4, 0}, {"..RR.R", "#1"}));
    // In order: a diagonal, a jump over two cells, a piece onto a wall and one onto a rock, then
    // the wall and the rock dragged themselves.
    const std::vector<board::Move> refused = {{MOVER, {3, 4}},  {MOVER, {4, 3}},  {{4, 0}, {5, 0}},
                                              {{4, 1}, {5, 1}}, {{5, 0}, {4, 0}}, {{5, 1}, {4, 1}}};
    for (const auto [from, to] : refused) {
        board::Drag(game, from, to);
        EXPECT_FALSE(Sliding()) << testing::PrintToString(from) << " to " << testing::PrintToString(to);
    }

    game.Tap(CenterOf(MOVER));
    game.Tap(CenterOf(GAP));
    EXPECT_FALSE(Sliding()) << "two taps";

    game.Press(CenterOf(MOVER));
    // This point lies outside the board. Leaving the board ends the drag, so coming back over the
    // neighbour does nothing.
    game.MoveTo({1, 1});
    game.MoveTo(CenterOf(GAP));
    EXPECT_FALSE(Sliding()) << "a drag that has left the board";
}

TEST_F(MatchBoardInputTest, AHeartCanBeDraggedWhenItsPartnerMakesALine) {
    board::Set(Patch({4, 2}, {"RRHR"}));
    // The heart moves right and the red piece moves left into the line. The heart itself matches
    // nothing.
    board::Swap(game, GAP, MOVER);
    EXPECT_EQ(board::Read()[4].substr(2, 4), "RRRH");
    EXPECT_EQ(Score(), 150U);
}

TEST_F(MatchBoardInputTest, AHeldPieceCannotSwapOnceTheGameIsPausedBusyOrOutOfMoves) {
    // Each interruption comes between the press and the move, so the check has to be made when the
    // piece moves and not only when it is touched.
    const std::vector<std::function<void()>> interruptions = {
        [&] { OpenPausePopup(); },
        [] { GameRegistry::Clock->SetTimeRemaining(0); },
        [] { Global::StageRef->DispatchEvent("boardBreaker"); },
    };
    for (const auto& interrupt : interruptions) {
        Play(SCORE_LEVEL);
        board::Set(Patch({4, 2}, {"RR.R"}));
        game.Press(CenterOf(MOVER));
        interrupt();
        game.MoveTo(CenterOf(GAP));
        EXPECT_FALSE(Sliding());
        game.Release(CenterOf(GAP));
        // Only the first interruption opens a popup, which must be closed before the next level
        // starts.
        if (AppRegistry::GamePaused) {
            menus::TapClose(game);
        }
    }
}

TEST_F(MatchBoardInputTest, APieceHeldThroughACascadeHasLostItsNeighbours) {
    game.Press(CenterOf(MOVER));
    Global::StageRef->DispatchEvent("boardBreaker");
    board::Settle(game);
    // The piece is still held, but after the fall none of its four neighbours may be swapped with
    // it.
    for (const Cell step : NEIGHBOUR_STEPS) {
        game.MoveTo(CenterOf(MOVER + step));
        EXPECT_FALSE(Sliding());
    }
}

TEST_F(MatchBoardInputTest, TheHintComesAfterThreeIdleSecondsAndATouchStartsThemOver) {
    // Three seconds are 180 frames. The second wait starts at the touch, not at the last swap.
    EXPECT_NEAR(FramesUntil([&] { return HintShows(); }), 179, 1);
    EXPECT_EQ(game.Pictures(GameAssetStore::game_piece_highlighted_red)[0]->StageBounds().Center(), CenterOf(MOVER));

    game.Press(CenterOf(MOVER));
    EXPECT_FALSE(HintShows());
    EXPECT_NEAR(FramesUntil([&] { return HintShows(); }), 180, 1);
    game.MoveTo(CenterOf(GAP));
    EXPECT_FALSE(HintShows()) << "the swap takes it off the piece, which has left the hint's cell";
}

TEST_F(MatchBoardInputTest, APowerUpRestoresOnlyThePieceThatShowsTheHint) {
    const auto tapPowerUp = [] { Global::StageRef->DispatchEvent(GameEvents::POWER_UP_USED); };
    // Without a move, the hint's cell stays where it was, and what comes into it never takes the hint's look.
    const std::tuple<int, std::string, std::string_view> occupants[] = {
        {SCORE_LEVEL, "3", GameAssetStore::game_piece_meteor_3hp},
        {HEART_LEVEL, "H", GameAssetStore::game_piece_rescue}};
    for (const auto& [level, letter, look] : occupants) {
        Play(level);
        board::Set(Patch({4, 2}, {"RR.R"}));
        FramesUntil([&] { return HintShows(); });
        tapPowerUp();
        EXPECT_FALSE(HintShows());

        // The hint's cell now holds a rock or a heart. The wait is longer than the hint's delay,
        // so a highlight put on the wrong piece would replace the expected look.
        board::Set(Patch(MOVER, {letter}));
        tapPowerUp();
        game.Wait(GameData::HINT_DELAY + 1);
        EXPECT_TRUE(game.ShowsPicture(look)) << letter;
    }

    // The win comes while the hint shows, and takes every piece away.
    Play(SCORE_LEVEL);
    board::Set(Patch({4, 2}, {"RR.R"}));
    FramesUntil([&] { return HintShows(); });
    Score() = AppRegistry::LEVEL_TARGET[SCORE_LEVEL];
    FramesUntil([] { return GameRegistry::GameState == GameStates::SCORING; });
    // The hint's cell is empty by now, and the power-up must cope with that and bring no piece
    // back.
    tapPowerUp();
    EXPECT_EQ(Count(board::Read(), " "), 81);
}

TEST_F(MatchBoardInputTest, TheHundredthSwapOfAScoreLevelEarnsQuickdraw) {
    for (int swap = 1; swap <= 100; ++swap) {
        ASSERT_FALSE(Earned(Achievements::QUICKDRAW));
        // The clock counts moves, so it is refilled before each swap to last for a hundred.
        GameRegistry::Clock->SetTimeRemaining(50);
        const board::Move move = board::FindMove().value();
        board::Drag(game, move.from, move.to);
        // The comma first sets the score to 0 on each frame, so that the target is never reached,
        // and then asks whether the board is free.
        FramesUntil([] { return Score() = 0, !GameRegistry::GameBusy; });
    }
    EXPECT_TRUE(Earned(Achievements::QUICKDRAW));
}

} // namespace
} // namespace brisel
