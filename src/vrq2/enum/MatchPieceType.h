#pragma once

#include <array>
#include <cstdint>

namespace brisel {

/// The kinds of piece. A colour's value is also its index in `PieceTypes`.
enum class MatchPieceType : std::uint8_t {
    GREEN,
    PURPLE,
    BLUE,
    RED,
    YELLOW,
    OLIVE,
    ORANGE,
    LOCKED = 97,  ///< A rock: it falls but cannot be swapped, and matches on or beside it wear it down.
    BLOCKER = 98, ///< A wall: it never moves, and pieces fall past it.
    PUZZLE = 99,  ///< A heart: it can be swapped but never matches, and is rescued at the foot of its column.
};

/// The colours, from which every random piece is drawn.
inline constexpr std::array PieceTypes = {MatchPieceType::GREEN, MatchPieceType::PURPLE, MatchPieceType::BLUE,
                                          MatchPieceType::RED,   MatchPieceType::YELLOW, MatchPieceType::OLIVE,
                                          MatchPieceType::ORANGE};

/// Only colours make matches.
constexpr bool IsColor(MatchPieceType type) {
    return type <= PieceTypes.back();
}

/// Whether a match or a power-up acts on a piece of this kind: colours and rocks, but neither walls nor hearts.
constexpr bool IsDestructible(MatchPieceType type) {
    return IsColor(type) || type == MatchPieceType::LOCKED;
}

/// Whether the player can drag a piece of this kind, or drag another onto it: colours and hearts.
constexpr bool IsSwappable(MatchPieceType type) {
    return IsColor(type) || type == MatchPieceType::PUZZLE;
}

} // namespace brisel
