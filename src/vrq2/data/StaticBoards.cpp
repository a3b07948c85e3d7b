/*
 * Keeps a set of fixed boards as rows of digits and can lay one of them over the shared grid of
 * piece kinds. Initialize translates the text into kinds once, and must run before
 * PopulateWithStaticBoard, which reads only the translated boards.
 */
#include "vrq2/data/StaticBoards.h"

#include "vrq2/data/GameRegistry.h"

#include <algorithm>
#include <string_view>

namespace brisel {

namespace {

/// The rows from the top, each digit the value of a colour.
using BoardText = std::array<std::string_view, 7>;

// Callers choose a board by its position here, so inserting or reordering rows changes what an
// index means; the fallback is at index 9.
constexpr auto BOARDS = std::to_array<BoardText>({
    {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"}, // One colour.
    {"2240102", "0403434", "0413221", "1004243", "4243443", "3124221", "3041412"}, // A few moves.
    {"0123456", "2345601", "4560123", "6012345", "1234560", "3456012", "5601234"}, // No line and no move.
    {"2323213", "0302021", "0100110", "3133211", "0322301", "2232012", "0023201"},
    {"0103031", "3041224", "2102203", "4132434", "0310334", "1002011", "3323232"},
    {"3023403", "3214413", "2024041", "4131423", "3340303", "2321122", "1244341"},
    {"1535534", "3501101", "5344332", "4315224", "0235425", "2501411", "5354151"},
    {"1232340", "3511332", "1553422", "4011244", "5103554", "0552451", "0332310"},
    {"2251044", "0321525", "2024404", "3534453", "1155236", "6616423", "5665564"},
    {"0101232", "2113404", "1343310", "2403341", "3012020", "4401103", "4143043"}, // The fallback.
    {"5620011", "4601421", "0562252", "3315042", "2425520", "4043526", "0642052"},
});

} // namespace

void StaticBoards::Initialize() {
    _boards.clear();
    for (const BoardText& text : BOARDS) {
        Board& board = _boards.emplace_back();
        for (int row = 0; row < SIZE; ++row) {
            // A digit is an index into PieceTypes: '4' - '0' gives 4, so PieceTypes[4]. Nothing
            // checks the range.
            std::ranges::transform(text[row], board[row].begin(), [](char digit) { return PieceTypes[digit - '0']; });
        }
    }
}

void StaticBoards::PopulateWithStaticBoard(int index) {
    // A bad index throws before the grid is touched.
    const Board& board = _boards.at(index);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            MatchPieceType& type = GameRegistry::PieceTypeGrid[row][column];
            // Only colours are replaced, so walls and rocks already in the grid stay where they
            // are.
            if (IsColor(type)) {
                type = board[row][column];
            }
        }
    }
}

} // namespace brisel
