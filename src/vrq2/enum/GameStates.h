#pragma once

namespace brisel {

/// What the board does in a frame.
enum class GameStates {
    ZOOMING, ///< The hearts zoom onto the board.
    PLAYING,
    SCORING, ///< The level is won, and what is left on the clock is counted into the score.
    HELP,    ///< A tutorial shows or is due, while play goes on beneath it.
};

} // namespace brisel
