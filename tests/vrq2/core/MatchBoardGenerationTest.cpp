/*
 * Checks how a level's board is filled: its walls, rocks and hearts, a first move, no line that is
 * ready at the start, and the prepared moves of the tutorials. The tests patch a layout, enter the
 * level and read the board as rows of letters, where `#` is a wall, a digit a rock and `H` a
 * heart. Since the filling varies, several tests repeat a level and collect what they saw. The
 * last test forces the board that is used once `MAX_BOARD_RESETS` is reached.
 */
#include "vrq2/BoardTest.h"
#include "vrq2/core/MatchFinder.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/PuzzleModeBoards.h"

#include <set>

namespace brisel {
namespace {

class MatchBoardGenerationTest : public BoardTest {
protected:
    static constexpr int NINE_HEARTS_LEVEL = 93;

    // The hearts come in the order of `ALL_CELLS`. The test with the wall relies on this when it
    // expects the first heart on the left.
    static std::vector<Cell> Hearts() {
        std::vector<Cell> hearts;
        std::ranges::copy_if(ALL_CELLS, std::back_inserter(hearts),
                             [](Cell cell) { return board::PieceAt(cell).Type == MatchPieceType::PUZZLE; });
        return hearts;
    }

    /// Whether some swap makes a line of three in that column.
    static bool OffersLineInColumn(int column) {
        return std::ranges::any_of(ALL_CELLS, [column](Cell from) {
            return std::ranges::any_of(NEIGHBOUR_STEPS, [&](Cell step) {
                // Each swap is tried on a fresh copy, so that swaps do not add up. A step that
                // leads off the board changes nothing.
                board::Rows rows = board::Read();
                if (const Cell to = from + step; to.IsOnBoard()) {
                    std::swap(rows[from.row][from.column], rows[to.row][to.column]);
                }
                const auto alike = [column](const auto& a, const auto& b) { return a[column] == b[column]; };
                // Each row is compared with the two below it, so the search ends two rows before
                // the last.
                return std::ranges::any_of(rows.begin(), rows.end() - 2, [&](const std::string& row) {
                    return alike(row, (&row)[1]) && alike(row, (&row)[2]);
                });
            });
        });
    }
};

TEST_F(MatchBoardGenerationTest, EveryLevelStartsWithItsLayoutItsGoalAMoveAndNoLine) {
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        Enter(level);
        // A count below the limit shows that the level did not need the fallback board.
        EXPECT_LT(board::Get().BoardResetCount(), GameData::MAX_BOARD_RESETS);
        EXPECT_EQ(Clock(), AppRegistry::LEVEL_LENGTH[level]);
        menus::AwaitBoard(game);

        const board::Rows rows = board::Read();
        EXPECT_EQ(Score(), 0U) << "neither a line nor a break-up has scored";
        EXPECT_TRUE(board::FindMove());
        // The layout's cells are counted where `Locked` is false, and that number has to match the
        // cells read as `#` or `-`.
        EXPECT_EQ(Count(rows, "#-"), std::ranges::count(PuzzleModeBoards::CurrentLayout(), false, &LayoutCell::Locked));
        // On a space level the goal is the number of rocks on the board; on a puzzle level it is
        // the level's target, with one heart on the board for each.
        if (AppRegistry::GAME_MODES[level] == GameMode::SPACE) {
            EXPECT_EQ(board::Get().NumPuzzlePieces(), Count(rows, "123"));
        } else if (AppRegistry::GAME_MODES[level] == GameMode::PUZZLE) {
            EXPECT_EQ(Count(rows, "H"), AppRegistry::LEVEL_TARGET[level]);
            EXPECT_EQ(board::Get().NumPuzzlePieces(), AppRegistry::LEVEL_TARGET[level]);
        }
    }
}

TEST_F(MatchBoardGenerationTest, HeartsStartInTheTopOpenRowOnBothSidesOfAWallAndClearOfTheFirstMove) {
    std::set<int> columns;
    for (int round = 0; round < 30; ++round) {
        // Row 0 is all wall, so row 1 is the top open one. Its wall in column 4 parts columns 1 to
        // 3 from 5 to 7, and the rock in column 2 does not keep a heart out.
        Play(HEART_LEVEL, Patch({0, 0}, {"#########", "#.1.#...#"}));
        const std::vector<Cell> hearts = Hearts();
        ASSERT_EQ(hearts.size(), 2U);
        EXPECT_TRUE(hearts[0].column < 4 && hearts[1].column > 4);
        for (const Cell heart : hearts) {
            const Cell apart = PotentialMatchFinder::HintIndex() - heart;
            EXPECT_EQ(heart.row, 1);
            // The distance is counted in steps along rows and columns, from the heart to the cell
            // of the first move.
            EXPECT_GE(std::abs(apart.row) + std::abs(apart.column), 4);
            columns.insert(heart.column);
        }
    }
    // All six columns have to turn up within the thirty rounds, so a heart that kept to one place
    // would fail.
    EXPECT_EQ(columns, (std::set{1, 2, 3, 5, 6, 7}));
}

TEST_F(MatchBoardGenerationTest, AHeartRowThatIsTooNarrowAsksOnlyForTheHeartsThatFit) {
    Play(NINE_HEARTS_LEVEL, Patch({0, 0}, {"...###.##"}));
    // Only columns 0, 1, 2 and 6 are open, so four of the nine hearts fit and the goal drops to
    // four.
    EXPECT_EQ(board::Read()[0], "HHH###H##");
    EXPECT_EQ(board::Get().NumPuzzlePieces(), 4);
}

TEST_F(MatchBoardGenerationTest, TheHeartsLandOnTheFortyFourthFrameOfTheirZoom) {
    Enter(HEART_LEVEL);
    EXPECT_EQ(GameRegistry::GameState, GameStates::ZOOMING);
    EXPECT_EQ(FramesUntil([&] { return game.ShowsPicture(GameAssetStore::game_piece_rescue); }), 65);
    // The count starts after the frame that first shows the hearts, and the 1 adds that frame.
    EXPECT_EQ(1 + FramesUntil([] { return !GameRegistry::GameBusy; }), 44);
    EXPECT_EQ(GameRegistry::GameState, GameStates::PLAYING);
    EXPECT_EQ(game.Pictures(GameAssetStore::game_piece_rescue).size(), 2U);
}

TEST_F(MatchBoardGenerationTest, TheTutorialLevelsHaveTheirMovePrepared) {
    std::set<int> laterHeartColumns;
    for (int round = 0; round < 40; ++round) {
        Play(AppRegistry::METEOR_TUTORIAL_LEVEL, Patch({6, 4}, {"1"}));
        const board::Rows rows = board::Read();
        // The red piece in row 4, column 5 needs one step down to complete columns 3 to 5 of row
        // 5, right above the rock.
        EXPECT_EQ((std::string{rows[5][3], rows[5][4], rows[4][5]}), "RRR");

        // In the first five rounds the tutorial is still to come and its heart must be in column
        // 4. The other 35 have to reach both edge columns.
        GameRegistry::PuzzlePlayed = round >= 5;
        Play(AppRegistry::PUZZLE_TUTORIAL_LEVEL);
        const int column = Hearts().at(0).column;
        EXPECT_TRUE(OffersLineInColumn(column)) << testing::PrintToString(board::Read());
        if (GameRegistry::PuzzlePlayed) {
            laterHeartColumns.insert(column);
        } else {
            EXPECT_EQ(column, 4);
        }
    }
    EXPECT_TRUE(laterHeartColumns.contains(0) && laterHeartColumns.contains(8));
}

TEST_F(MatchBoardGenerationTest, TheFallbackBoardKeepsWallsRocksAndHeartsAndCanBePlayed) {
    // No cell is far enough from the nine hearts for a first move.
    board::SetLayout(NINE_HEARTS_LEVEL, Patch({0, 0}, {".........", ".........", "#........", "3........"}, '#'));
    Enter(NINE_HEARTS_LEVEL);
    ASSERT_EQ(board::Get().BoardResetCount(), GameData::MAX_BOARD_RESETS);
    // The grid is read before the board is up, because its lines start to clear afterwards.
    EXPECT_EQ(GameRegistry::PieceTypeGrid[0][1], MatchPieceType::PURPLE);
    EXPECT_EQ(GameRegistry::PieceTypeGrid[3][0], MatchPieceType::LOCKED);
    // Unlike a board filled in the usual way, this one may start with lines.
    EXPECT_TRUE(MatchFinder::FindInitialMatches());

    menus::AwaitBoard(game);
    // One wall in row 2 and the five rows of nine that the patch fills with `#` make 46.
    EXPECT_EQ(Count(board::Read(), "#"), 46);
    // The first lines may already have cleared hearts, so those on the board and those cleared are
    // added up.
    EXPECT_EQ(Count(board::Read(), "H") + board::Get().PuzzlePiecesCleared(), 9);
    for (int move = 0; move < 1000 && board::Get().PuzzlePiecesCleared() == 0; ++move) {
        board::PlayMove(game);
    }
    EXPECT_GT(board::Get().PuzzlePiecesCleared(), 0);
}

} // namespace
} // namespace brisel
