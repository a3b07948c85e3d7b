/*
 * Holds the goal, limit and scores of each level as one table and cuts it into columns at compile
 * time. `Column` picks one field from each row, and `AppRegistry` keeps the results and takes its
 * level count from the same rows. A level is known only by its place, so row 1 has index 0, and
 * inserting or moving a row puts the tutorial indices and the arrays of stars and unlocked levels
 * out of step with it.
 */
#pragma once

#include "vrq2/enum/GameMode.h"
#include "vrq2/enum/TimerModes.h"

#include <algorithm>
#include <array>

/// What each level asks of the player. The game reads it column by column, through the tables of `AppRegistry`.
namespace brisel::level_design {

// Rows are filled by position, so the order of the fields must match the table. The last three are
// all `int`, and swapping two of them still compiles. Row 7, `{CLASSIC, MOVES, 7500, 7500, 35}`,
// asks for 7500 points within 35 moves.
struct Level {
    // Decides how `target` is read: 7250 in a CLASSIC row is points, 2 in a PUZZLE row is hearts.
    GameMode goal;
    TimerModes limit;
    // A 0 in a SPACE row therefore does not mean a level that is won at the start.
    int target;     ///< Points to score or hearts to bring down. A rock level's goal is its layout's rocks instead.
    // Kept apart from `target` because the two can differ: row 3 asks for one heart but 6800
    // points for the star, and row 54 has 8000 and 7000.
    int starTarget; ///< The score for one star.
    // From 15 to 100 in the present table. 60 is a minute in a TIMED row and sixty moves in a
    // MOVES row.
    int length;     ///< Seconds or moves, by the limit.
};

using enum GameMode;
using enum TimerModes;

/// One row a level, one block a page of the level map.
// clang-format off
inline constexpr auto LEVELS = std::to_array<Level>({
    // goal   limit target  star  length
    {CLASSIC, TIMED,  6000,  6000,  60}, // 1
    {SPACE,   TIMED,     0,  6400,  60}, // 2
    {PUZZLE,  TIMED,     1,  6800,  60}, // 3
    {CLASSIC, TIMED,  7250,  7250,  55}, // 4
    {SPACE,   TIMED,     0,  6000,  45}, // 5
    {PUZZLE,  TIMED,     1,  6500,  50}, // 6
    {CLASSIC, MOVES,  7500,  7500,  35}, // 7
    {SPACE,   MOVES,     0,  7200,  30}, // 8
    {PUZZLE,  MOVES,     2,  8000,  45}, // 9
    {CLASSIC, TIMED, 13500, 13500,  80}, // 10
    {CLASSIC, MOVES,  8000,  8000,  40}, // 11
    {SPACE,   TIMED,     0, 10000,  60}, // 12
    {PUZZLE,  MOVES,     2,  4750,  35}, // 13
    {PUZZLE,  TIMED,     3,  8000,  70}, // 14
    {SPACE,   MOVES,     0,  4750,  30}, // 15
    {CLASSIC, MOVES,  4750,  4750,  25}, // 16

    {SPACE,   TIMED,     0, 12000, 100}, // 17
    {CLASSIC, TIMED, 11500, 11500,  65}, // 18
    {PUZZLE,  MOVES,     2,  9000,  40}, // 19
    {PUZZLE,  TIMED,     4, 13000,  75}, // 20
    {SPACE,   TIMED,     3, 11000,  60}, // 21
    {PUZZLE,  MOVES,     2,  9000,  35}, // 22
    {CLASSIC, MOVES,  5500,  5500,  20}, // 23
    {SPACE,   TIMED,     0, 11500,  55}, // 24
    {PUZZLE,  TIMED,     2, 15000,  85}, // 25
    {PUZZLE,  MOVES,     3, 11500,  45}, // 26
    {SPACE,   MOVES,     0, 12000,  40}, // 27
    {SPACE,   TIMED,     0,  6000,  30}, // 28
    {CLASSIC, MOVES, 11111, 11111,  35}, // 29
    {PUZZLE,  MOVES,     2, 10000,  30}, // 30
    {SPACE,   MOVES,     0, 10500,  25}, // 31
    {SPACE,   TIMED,     0,  9500,  35}, // 32

    {CLASSIC, TIMED, 23000, 23000,  90}, // 33
    {PUZZLE,  MOVES,     3, 13000,  45}, // 34
    {SPACE,   TIMED,     3, 11000,  35}, // 35
    {CLASSIC, TIMED, 11000, 11000,  55}, // 36
    {PUZZLE,  TIMED,     4, 12500,  75}, // 37
    {CLASSIC, MOVES, 16000, 16000,  50}, // 38
    {PUZZLE,  MOVES,     5, 10000,  30}, // 39
    {CLASSIC, MOVES,  8000,  8000,  25}, // 40
    {PUZZLE,  TIMED,     4, 11500,  65}, // 41
    {CLASSIC, MOVES,  7777,  7777,  26}, // 42
    {SPACE,   MOVES,     0,  8500,  30}, // 43
    {SPACE,   TIMED,     0, 28000, 100}, // 44
    {CLASSIC, TIMED, 21000, 21000,  75}, // 45
    {CLASSIC, MOVES, 11500, 11500,  35}, // 46
    {SPACE,   MOVES,     0, 11500,  35}, // 47
    {SPACE,   TIMED,     0, 16500,  40}, // 48

    {CLASSIC, TIMED, 15000, 15000,  70}, // 49
    {PUZZLE,  MOVES,     6, 13500,  40}, // 50
    {CLASSIC, TIMED, 12500, 12500,  45}, // 51
    {CLASSIC, MOVES,  7000,  7000,  20}, // 52
    {PUZZLE,  MOVES,     3,  7000,  30}, // 53
    {CLASSIC, MOVES,  8000,  7000,  25}, // 54
    {SPACE,   MOVES,     0,  7000,  20}, // 55
    {PUZZLE,  TIMED,     5, 16000,  75}, // 56
    {SPACE,   MOVES,     0,  7500,  20}, // 57
    {CLASSIC, TIMED, 12500, 12500,  50}, // 58
    {PUZZLE,  MOVES,     5, 14000,  35}, // 59
    {SPACE,   TIMED,     0, 13000,  60}, // 60
    {PUZZLE,  TIMED,     2, 11000,  40}, // 61
    {SPACE,   MOVES,     0, 12500,  25}, // 62
    {SPACE,   TIMED,     0, 11500,  40}, // 63
    {CLASSIC, TIMED, 17500, 17500,  60}, // 64

    {PUZZLE,  MOVES,     2, 15000,  25}, // 65
    {CLASSIC, MOVES, 17000, 17000,  40}, // 66
    {SPACE,   TIMED,     4, 12500,  45}, // 67
    {PUZZLE,  TIMED,     2, 17500,  40}, // 68
    {PUZZLE,  TIMED,     4, 16000,  45}, // 69
    {PUZZLE,  MOVES,     5, 10000,  25}, // 70
    {CLASSIC, TIMED, 16500, 16500,  50}, // 71
    {CLASSIC, MOVES, 12000, 12000,  35}, // 72
    {SPACE,   MOVES,     0, 12000,  30}, // 73
    {PUZZLE,  TIMED,     2,  4500,  15}, // 74
    {CLASSIC, TIMED, 21200, 21200,  75}, // 75
    {SPACE,   TIMED,     0, 18000,  60}, // 76
    {SPACE,   MOVES,     0, 13500,  30}, // 77
    {PUZZLE,  TIMED,     2,  6000,  20}, // 78
    {PUZZLE,  MOVES,     3,  7000,  15}, // 79
    {CLASSIC, TIMED, 13000, 13000,  40}, // 80

    {SPACE,   TIMED,     0, 13500,  43}, // 81
    {PUZZLE,  TIMED,     4, 10500,  30}, // 82
    {SPACE,   MOVES,     0,  8000,  33}, // 83
    {CLASSIC, TIMED, 15000, 15000,  50}, // 84
    {PUZZLE,  MOVES,     5,  8000,  20}, // 85
    {SPACE,   TIMED,     0, 20000,  80}, // 86
    {PUZZLE,  TIMED,     6,  8500,  30}, // 87
    {SPACE,   MOVES,     0, 10000,  30}, // 88
    {CLASSIC, MOVES, 21500, 21500,  40}, // 89
    {CLASSIC, TIMED, 30000, 30000,  50}, // 90
    {PUZZLE,  MOVES,     3,  8750,  15}, // 91
    {CLASSIC, MOVES,  9000,  9000,  15}, // 92
    {SPACE,   TIMED,     0, 27500,  75}, // 93
    {PUZZLE,  TIMED,     9, 15000,  30}, // 94
    {SPACE,   MOVES,     0, 45000,  70}, // 95
    {CLASSIC, TIMED, 99999, 99999,  99}, // 96
});
// clang-format on

/// One field of every level, indexed by level.
template <typename Field>
consteval std::array<Field, LEVELS.size()> Column(Field Level::*field) {
    // Sized from the table itself, so the transform below has exactly one slot for each row and
    // cannot write past the end.
    std::array<Field, LEVELS.size()> column{};
    // The ranges version calls its function through `std::invoke`, which lets a pointer to a data
    // member stand in for a function. With `&Level::length` the column begins 60, 60, 60, 55.
    std::ranges::transform(LEVELS, column.begin(), field);
    return column;
}

} // namespace brisel::level_design
