#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "vrq2/enum/MatchPieceType.h"

#include <array>
#include <vector>

namespace brisel {

/// Fixed boards of 7 x 7 colours.
class StaticBoards {
public:
    STATIC_CLASS(StaticBoards, "The StaticBoards should not be instantiated.");

    static constexpr int STATIC_BOARD_ONE_1COLOR = 0;
    static constexpr int STATIC_BOARD_TWO_SOME_POTENTIAL_3MATCHES = 1;
    static constexpr int STATIC_BOARD_THREE_NO_MATCHES = 2;
    static constexpr int STATIC_BOARD_FOUR = 3;
    static constexpr int STATIC_BOARD_FIVE = 4;
    static constexpr int STATIC_BOARD_SIX = 5;
    static constexpr int STATIC_BOARD_SEVEN = 6;
    static constexpr int STATIC_BOARD_EIGHT = 7;
    static constexpr int STATIC_BOARD_NINE = 8;
    /// The one that a level starts with when no random board was good enough.
    static constexpr int STATIC_BOARD = 9;

    /// Decodes the boards. Comes before the first level.
    static void Initialize();
    /// Copies a board over the colours in the top left of the type grid. Walls and rocks stay.
    static void PopulateWithStaticBoard(int index);
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState() { _boards.clear(); }

private:
    static constexpr int SIZE = 7;
    using Board = std::array<std::array<MatchPieceType, SIZE>, SIZE>;

    static inline std::vector<Board> _boards;
};

} // namespace brisel
