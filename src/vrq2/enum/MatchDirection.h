#pragma once

namespace brisel {

/// A direction on the board: that of a move, or the side of a small T on which its short arm lies.
enum class MatchDirection { LEFT, RIGHT, UP, DOWN };

} // namespace brisel
