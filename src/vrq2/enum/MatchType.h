#pragma once

namespace brisel {

/// The shape of a match.
enum class MatchType {
    M3,          ///< A line of exactly three.
    M4,          ///< A line of four.
    M5,          ///< A line of five or more.
    FULL_ROW,    ///< Reserved.
    TAIL_TWO,    ///< Reserved.
    TAIL_SIX,    ///< Reserved.
    REMOVE_TYPE, ///< Reserved.
    L,           ///< Two lines of three that meet at an end of each.
    BIG_T,       ///< Two lines of three, an end of one on the middle of the other.
    SMALL_T,     ///< A T with one short arm. The finder never reports it.
};

} // namespace brisel
