/*
 * Checks the search for lines, the test of a single swap and the search for possible moves. All of
 * them read the board from GameRegistry, so a test first sets the board and then asks.
 * FindAllMatches returns a count and leaves the records in GameRegistry::Matches, which FindAll
 * turns into short texts that can be compared with a list. The swap test and the move search are
 * also held against a brute-force answer on random boards.
 */
#include "vrq2/core/MatchFinder.h"

#include "vrq2/BoardTest.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/core/SwapChecker.h"

#include <random>

namespace brisel {
namespace {

class MatchFinderTest : public BoardTest {
protected:
    MatchFinderTest() { Play(SCORE_LEVEL); }
};

/// Each piece as its row and column, such as "40 41 42".
std::string Cells(const auto& pieces) {
    std::string text;
    for (const MatchPiece* piece : pieces) {
        // Null entries are skipped, so a list that is only partly filled prints just its pieces.
        if (piece != nullptr) {
            text += (text.empty() ? "" : " ") + std::to_string(piece->Row) + std::to_string(piece->Column);
        }
    }
    return text;
}

// An L or a T is named by one key piece, a straight line by its length and cells. The default
// branch relies on M3, M4 and M5 having the values 0, 1 and 2.
std::string Describe(const MatchRecord& match) {
    switch (match.type) {
    case MatchType::L:
        return "L " + Cells(std::array{match.lCenterPiece});
    case MatchType::BIG_T:
        return "T " + Cells(std::array{match.tConnectedPiece});
    default:
        return "M" + std::to_string(static_cast<int>(match.type) + 3) + " " + Cells(match.Line());
    }
}

std::vector<std::string> FindAll() {
    // The returned count sizes the vector. Matches can hold more records than were found, so only
    // the first ones are read.
    std::vector<std::string> found(MatchFinder::FindAllMatches());
    std::ranges::transform(std::span(GameRegistry::Matches).first(found.size()), found.begin(), Describe);
    return found;
}

TEST_F(MatchFinderTest, NamesEveryShapeInOrder) {
    struct Case {
        Cell corner;
        std::vector<std::string> patch;
        std::vector<std::string> matches;
    };
    // A line longer than five keeps its last five cells: nine reds in row 8 give 84 to 88. An L is
    // named by the centre of its 3 by 3 block, not its corner, so the U shape names 33 twice. A
    // plus sign is two lines and no T. In the last case the L comes first, then the threes, then
    // the fours, rows before columns within a length.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{4, 0}, {"###111HHH", "RR1RRHRR#"}, {}},
        {{2, 0}, {"RRROOOVVV"}, {"M3 20 21 22", "M3 23 24 25", "M3 26 27 28"}},
        {{8, 0}, {"RRRRRRRRR"}, {"M5 84 85 86 87 88"}},
        {{1, 2}, {"R", "R", "R", "R", "R", "R"}, {"M5 22 32 42 52 62"}},
        {{0, 0}, {"RRR", "R..", "R.."}, {"L 11"}},
        {{0, 6}, {"RRR", "..R", "..R"}, {"L 17"}},
        {{6, 0}, {"R..", "R..", "RRR"}, {"L 71"}},
        {{6, 6}, {"..R", "..R", "RRR"}, {"L 77"}},
        {{2, 2}, {"R.R", "R.R", "RRR"}, {"L 33", "L 33"}},
        {{2, 2}, {"RRR", ".R.", ".R."}, {"T 23"}},
        {{2, 2}, {".R.", ".R.", "RRR"}, {"T 43"}},
        {{2, 2}, {"R..", "RRR", "R.."}, {"T 32"}},
        {{2, 2}, {"..R", "RRR", "..R"}, {"T 34"}},
        {{2, 2}, {".R.", "RRR", ".R."}, {"M3 32 33 34", "M3 23 33 43"}},
        {{2, 1}, {".R..", "RRRR", ".R.."}, {"M3 22 32 42", "M4 31 32 33 34"}},
        {{2, 2}, {"RRRO", "...O", "...O"}, {"M3 22 23 24", "M3 25 35 45"}},
        {{0, 0},
         {"O.VVVV.R", "O......R", "O......R", "O.RRR...", "........", "..VVV...", "..V.....", "..V....."},
         {"L 63", "M3 32 33 34", "M3 07 17 27", "M4 02 03 04 05", "M4 00 10 20 30"}},
    };
    for (const auto& [corner, patch, matches] : cases) {
        SCOPED_TRACE(testing::PrintToString(patch));
        board::Set(Patch(corner, patch));
        // The counter adds up over searches, so it starts from zero for each case.
        Achievements::NumTotalMatches = 0;
        EXPECT_EQ(FindAll(), matches);
        EXPECT_EQ(Achievements::NumTotalMatches, std::ssize(matches));
        EXPECT_EQ(MatchFinder::FindInitialMatches(), !matches.empty());
    }
}

TEST_F(MatchFinderTest, TheRecordsGrowToHoldABoardFullOfThrees) {
    // Nine rows of three triples make 27 lines. Alternate rows use other colors, so no column
    // lines up as well.
    board::Rows rows;
    for (int row = 0; std::string & letters : rows) {
        letters = row++ % 2 == 0 ? "RRROOOVVV" : "GGGPPPBBB";
    }
    board::Set(rows);

    const std::vector<std::string> found = FindAll();
    ASSERT_EQ(found.size(), 27U);
    EXPECT_EQ(found.back(), "M3 86 87 88");
    EXPECT_EQ(GameRegistry::Matches.size(), 28U);
}

// Blocks are cut off at the edge of the board. The big T lists the column without the shared piece
// and then the whole row, so 23 appears once among 17 cells. The small T lists its full line first
// and then the arm on the side the direction names.
TEST_F(MatchFinderTest, SelectorsListTheirCellsInAFixedOrder) {
    using board::PieceAt;
    EXPECT_EQ(Cells(GameUtils::GetPiecesInL(PieceAt({8, 8}))), "77 78 87 88");
    EXPECT_EQ(Cells(GameUtils::GetPiecesInL(PieceAt({0, 4}))), "03 04 05 13 14 15");
    EXPECT_EQ(Cells(GameUtils::GetPiecesInBigT(PieceAt({2, 3}))), "03 13 33 43 53 63 73 83 20 21 22 23 24 25 26 27 28");
    EXPECT_EQ(Cells(GameUtils::GetPiecesInSmallT(PieceAt({6, 2}), MatchDirection::LEFT)),
              "02 12 22 32 42 52 62 72 82 60 61");
    EXPECT_EQ(Cells(GameUtils::GetPiecesInSmallT(PieceAt({6, 2}), MatchDirection::DOWN)),
              "60 61 62 63 64 65 66 67 68 72 82");
}

/// Whether swapping two cells makes a line, found by swapping them.
bool SwapLinesUp(Cell from, Cell to) {
    // Only the types change places, not the pieces. They must be swapped back, because the caller
    // goes on testing the same board.
    auto& types = GameRegistry::PieceTypeGrid;
    std::swap(types[from], types[to]);
    const bool line = MatchFinder::FindInitialMatches();
    std::swap(types[from], types[to]);
    return line;
}

TEST_F(MatchFinderTest, SwapTestAndMoveSearchAgreeWithTryingEverySwap) {
    // Of the 18 letters 14 are colors, so walls, rocks and hearts turn up now and then among the
    // jewels.
    constexpr std::string_view LETTERS = "GPBRYVOGPBRYVOHH#1";
    // The fixed seed gives the same boards on each run, so a failure can be repeated.
    std::minstd_rand random(7);
    int stuckBoards = 0;
    for (int round = 0; round < 300;) {
        board::Rows rows = Patch();
        for (const Cell cell : ALL_CELLS) {
            rows[cell.row][cell.column] = LETTERS[random() % LETTERS.size()];
        }
        board::Set(rows);
        // A board that already has a line would make unrelated swaps look valid. It is dropped
        // without counting as a round.
        if (MatchFinder::FindInitialMatches()) {
            continue;
        }
        ++round;

        bool anyMove = false;
        for (const Cell from : ALL_CELLS) {
            for (const Cell step : NEIGHBOUR_STEPS) {
                const Cell to = from + step;
                const MatchPiece& touched = board::PieceAt(from);
                if (to.IsOnBoard() && IsSwappable(touched.Type) && IsSwappable(board::PieceAt(to).Type)) {
                    const MatchPiece& neighbour = board::PieceAt(to);
                    const bool valid = SwapChecker::IsSwapValid(step.row + step.column, touched, neighbour);
                    ASSERT_EQ(valid, SwapLinesUp(from, to)) << testing::PrintToString(rows);
                    // The move search counts only swaps of two colors, so a heart that would
                    // complete a line is no move for it.
                    anyMove = anyMove || (valid && IsColor(touched.Type) && IsColor(neighbour.Type));
                }
            }
        }
        ASSERT_EQ(PotentialMatchFinder::DoPossibleMatchesExist(), anyMove) << testing::PrintToString(rows);
        stuckBoards += anyMove ? 0 : 1;
    }
    // At least one board had no move, so both answers of the search were put to the test.
    EXPECT_GT(stuckBoards, 0);
}

TEST_F(MatchFinderTest, TheHintIsTheFirstPieceThatCanMoveAndOutlastsABoardWithoutMoves) {
    // The red at 72 can drop to 82 and make RRR. The orange at 88 could also move, but comes
    // later.
    board::Set(Patch({7, 0}, {"..R......", "RR...OO.O"}));
    EXPECT_EQ(PotentialMatchFinder::HintIndex(), (Cell{7, 2}));

    // Only swapping the heart would line up the reds, so there is no move and the earlier hint
    // stays as it was.
    board::Set(Patch({0, 0}, {"RRHR"}));
    EXPECT_FALSE(PotentialMatchFinder::DoPossibleMatchesExist());
    EXPECT_EQ(PotentialMatchFinder::HintIndex(), (Cell{7, 2}));
}

TEST_F(MatchFinderTest, ASwapNotesOnlyTheFirstColorThatLinesUp) {
    // Swapping 43 and 44 gives RRR and OOO side by side, yet only the color of the first piece
    // passed in is noted.
    board::Set(Patch({4, 1}, {"RROROO"}));
    ASSERT_TRUE(SwapChecker::IsSwapValid(64, board::PieceAt({4, 3}), board::PieceAt({4, 4})));
    EXPECT_TRUE(Achievements::ColorMatchesMade[MatchPieceType::ORANGE]);
    EXPECT_FALSE(Achievements::ColorMatchesMade[MatchPieceType::RED]);
}

} // namespace
} // namespace brisel
