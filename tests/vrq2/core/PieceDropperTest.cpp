/*
 * Checks how the board falls, lands and refills, mostly by counting frames. A test starts a fall
 * with Enter, Clear or a swap, then steps on until the global grid shows the awaited change. A
 * cell of the grid is null from the sweep until a piece has landed in it, which is what most waits
 * look for. Later steps such as cascades, rescued hearts and break-ups follow from a landing, so
 * they are awaited in that order.
 */
#include "vrq2/core/PieceDropper.h"

#include "vrq2/BoardTest.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/data/GameAssetStore.h"

namespace brisel {
namespace {

class PieceDropperTest : public BoardTest {
protected:
    /// Takes pieces off the board, and returns in the frame that sets the others falling.
    void Clear(std::initializer_list<Cell> cells) {
        GameRegistry::GameBusy = true;
        for (const Cell cell : cells) {
            board::PieceAt(cell).Kill();
        }
        // The first cell stands for all of them, since pieces marked together leave in one sweep.
        // The list must not be empty.
        FramesUntil([&] { return GameRegistry::PieceGrid[*cells.begin()] == nullptr; });
    }

    static bool IsFull() { return Count(board::Read(), " ") == 0; }
};

TEST_F(PieceDropperTest, TheFirstBoardLandsRowByRowFromTheBottom) {
    const board::Rows layout = Patch({4, 2}, {"#-123"});
    board::SetLayout(SCORE_LEVEL, layout);
    Enter(SCORE_LEVEL);

    // The bottom row lands after 25 frames and each further row 5 later, so the top row lands at
    // 65. Only then is the board no longer busy.
    for (int row = 8; row >= 0; --row) {
        EXPECT_EQ(FramesUntil([&] { return GameRegistry::PieceGrid[row][0] != nullptr; }), row == 8 ? 25 : 5);
        EXPECT_EQ(Count(board::Read(), " "), 9 * row);
        EXPECT_EQ(GameRegistry::GameBusy, row > 0);
    }
    EXPECT_EQ(board::Read()[4].substr(2, 5), "#-123");
    EXPECT_EQ(board::PieceAt({4, 2}).Parent(), Global::TopDisplayLayerRef);
    for (const Cell cell : ALL_CELLS) {
        EXPECT_EQ(board::PieceAt(cell).StageBounds().Center(), board::CenterOf(cell));
    }
}

TEST_F(PieceDropperTest, PiecesMarkedWhileTheSweepIsDueLeaveWithTheFirst) {
    Play(SCORE_LEVEL);
    GameRegistry::GameBusy = true;
    board::PieceAt({0, 0}).Kill();
    game.Frames(6);
    board::PieceAt({0, 5}).Kill();

    // The sweep is due 15 or 16 frames after the first piece was marked. The second mark, 6 frames
    // in, neither delays it nor waits for a sweep of its own.
    EXPECT_NEAR(6 + FramesUntil([] { return !IsFull(); }), 15.5, 0.5);
    EXPECT_EQ(Count(board::Read(), " "), 2);
}

TEST_F(PieceDropperTest, SurvivorsFallPastWallsAndNewPiecesComeFromAboveTheStage) {
    Play(SCORE_LEVEL);
    board::Set(Patch({0, 0}, {"R", "2", "#", "O", "V"}));
    MatchPiece& top = board::PieceAt({0, 0});
    MatchPiece& rock = board::PieceAt({1, 0});
    const MatchPiece& removed = board::PieceAt({3, 0});
    Clear({{3, 0}});

    // The pool hands the removed piece straight out again.
    EXPECT_EQ(removed.GetCell(), (Cell{0, 0}));
    EXPECT_EQ(removed.y, -GameData::PieceHeight);
    game.Frames(15);
    EXPECT_DOUBLE_EQ(top.y, GameUtils::GetCellPosition({0, 0}).y + GameData::PieceHeight / 16)
        << "a sixteenth of the way in half of its 30 frames";
    // Each wait goes on where the last one stopped, so the number in front makes every total count
    // from the moment Clear returned. The waits must stay in the order of landing.
    EXPECT_EQ(15 + FramesUntil([&] { return GameRegistry::PieceGrid[3][0] == &rock; }), 25);
    EXPECT_EQ(25 + FramesUntil([&] { return GameRegistry::PieceGrid[1][0] == &top; }), 30);
    EXPECT_EQ(30 + FramesUntil([&] { return GameRegistry::PieceGrid[0][0] == &removed; }), 44);

    const board::Rows rows = board::Read();
    EXPECT_EQ((std::string{rows[1][0], rows[2][0], rows[3][0], rows[4][0]}), "R#2V");
}

TEST_F(PieceDropperTest, WhatFallsIntoLineIsClearedInTurn) {
    Play(SCORE_LEVEL);
    // The swap lines up RRR in 81 to 83. When it is gone, the two Os above drop beside the O in 80
    // and make the second line.
    board::Set(Patch({7, 0}, {".OO.", "ORRVR"}));
    board::Swap(game, {8, 4}, {8, 3});
    ASSERT_EQ(Score(), 150U);

    FramesUntil([] { return Score() > 150; });
    EXPECT_EQ(board::ReadMarked()[8], "OOO......");
    EXPECT_EQ(CountMarked(), 3);
    EXPECT_EQ(Achievements::MatchesDuringDrop(), 0) << "the swap counts from -1, and the fall makes one line";
    EXPECT_TRUE(GameRegistry::GameBusy);
    EXPECT_EQ(Clock(), 49) << "a cascade costs no move";
}

TEST_F(PieceDropperTest, HeartsAboveNothingButWallsAreRescuedOneAtATime) {
    Play(HEART_LEVEL);
    // The heart at 70 stands on a wall at the bottom, and the one at 78 gets there once the O
    // below it is cleared. The heart at 62 also stands on a wall, but a red lies under that wall,
    // so it must stay.
    board::Set(Patch({6, 0}, {"..H", "H.#.....H", "#.R.....O"}));
    Clear({{8, 8}});

    FramesUntil([] { return board::Get().PuzzlePiecesCleared() > 0; });
    EXPECT_EQ(board::Get().PuzzlePiecesCleared(), 1);
    EXPECT_TRUE(board::PieceAt({7, 0}).ToBeRemoved());
    EXPECT_FALSE(board::PieceAt({8, 8}).ToBeRemoved());
    EXPECT_TRUE(Earned(Achievements::RING_IN_ONE));

    FramesUntil([] { return board::Get().PuzzlePiecesCleared() > 1; });
    EXPECT_TRUE(board::PieceAt({8, 8}).ToBeRemoved());
    EXPECT_EQ(board::Read()[6][2], 'H');
    EXPECT_EQ(Achievements::NumPuzzleRingsCollected, 2);
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_puzzle_clear), 2);
}

TEST_F(PieceDropperTest, ABoardWithoutMovesIsBrokenUpUntilItHasOne) {
    Play(SCORE_LEVEL);
    // Whatever falls into the walled corner, it can join no line.
    board::Set(Patch({0, 0}, {".#", "##"}));
    Clear({{0, 0}});

    FramesUntil([] { return Achievements::NumStuckBoards > 0; });
    EXPECT_TRUE(game.ShowsText("NO MOVES"));
    // Three cells are walls, so a fifth of the other 78 gives 15, where a board full of jewels
    // gives 16.
    EXPECT_EQ(CountMarked(), 15);
    board::Settle(game);
    EXPECT_TRUE(board::FindMove());
}

TEST_F(PieceDropperTest, ABoardWithNoRoomForAMoveStillComesToRestWithoutAHint) {
    Play(SCORE_LEVEL);
    // The last board with a move leaves its hint in a cell that keeps a jewel.
    board::Set(Patch({7, 0}, {"RORR"}));
    // Four jewels in a square leave no room for a line of three, so no break-up can help and only
    // the limit ends them.
    board::Set(Patch({7, 0}, {"RO", "OR"}, '#'));
    Clear({{8, 0}});

    board::Settle(game);
    EXPECT_EQ(Achievements::NumStuckBoards, GameData::STUCK_BOARD_MAX_BREAK_UPS);
    game.Wait(GameData::HINT_DELAY + 1);
    EXPECT_FALSE(GameRegistry::GameBusy);
    for (const auto& [type, hint] : GameAssetStore::gamePiecesHighlighted) {
        EXPECT_FALSE(game.ShowsPicture(hint.path)) << hint.path;
    }
}

TEST_F(PieceDropperTest, ThePausePopupHoldsFallsWhereTheyAre) {
    Play(SCORE_LEVEL);
    const MatchPiece& falling = board::PieceAt({0, 4});
    Clear({{8, 4}});
    game.Frames(20);

    const double y = falling.y;
    OpenPausePopup();
    game.Wait(2);
    EXPECT_EQ(falling.y, y);

    menus::TapClose(game);
    // The fall goes on from where it was held: 20 frames before the pause and 9 after it, instead
    // of a new fall of 30.
    EXPECT_EQ(FramesUntil([&] { return GameRegistry::PieceGrid[1][4] == &falling; }), 9);
}

TEST_F(PieceDropperTest, AFinalDropThatCanNoLongerBePausedSurvivesTheBackground) {
    Play(SCORE_LEVEL);
    Score() = AppRegistry::LEVEL_TARGET[SCORE_LEVEL];
    // With the target reached, running out of time wins the level and starts the final drop.
    GameRegistry::Clock->SetTimeRemaining(0);
    game.Frames(5);
    game.GoToBackground();
    game.ReturnFromBackground();

    ASSERT_FALSE(AppRegistry::GamePaused);
    // The board can come to rest only if the falls go on after the return.
    board::Settle(game);
    EXPECT_EQ(GameRegistry::GameState, GameStates::SCORING);
}

} // namespace
} // namespace brisel
