#pragma once

#include "KVR_Vantle/util/StaticClass.h"

namespace brisel {

class MatchPiece;

/// Judges a swap before anything on the board has changed.
class SwapChecker {
public:
    STATIC_CLASS(SwapChecker, "The SwapChecker should not be instantiated.");

    /// Whether either of two neighbouring pieces would make a line in the other's cell. `offset` is the way from
    /// the touched piece to its neighbour, in pixels. The first colour that would is noted for the achievements.
    static bool IsSwapValid(double offset, const MatchPiece& touched, const MatchPiece& neighbour);
};

} // namespace brisel
