#pragma once

#include "KVR_Vantle/util/StaticClass.h"

#include <string_view>

namespace brisel {

/// The events that a running level sends on the stage.
class GameEvents {
public:
    STATIC_CLASS(GameEvents, "The GameEvents should not be instantiated.");

    /// A heart has been rescued.
    static constexpr std::string_view PUZZLE_PIECE_CLEARED = "puzzlePieceCleared";
    /// A rock has lost its last hit point.
    static constexpr std::string_view LOCKED_PIECE_CLEARED = "lockedPieceCleared";
    /// The board offered no move and has been broken up.
    static constexpr std::string_view STUCK_BOARD = "StuckBoard";
    /// The last piece of a won level has left the screen.
    static constexpr std::string_view FINAL_DROP_COMPLETE = "finalDropComplete";
    /// The moves tutorial is due.
    static constexpr std::string_view MOVE_HELP = "MoveHelp";
    /// Five moves or fewer are left.
    static constexpr std::string_view LOW_MOVES = "LowMoves";
    /// A power-up's button has been tapped, or a power-up has acted on the board.
    static constexpr std::string_view POWER_UP_USED = "powerUpUsed";
    /// The pause popup has opened, or closed.
    static constexpr std::string_view GAME_PAUSED = "gamePaused";
    static constexpr std::string_view GAME_RESUMED = "gameResumed";
    /// Nothing sends it.
    static constexpr std::string_view LOAD_NEXT_PUZZLE_LEVEL = "loadNextPuzzleLevel";
};

} // namespace brisel
