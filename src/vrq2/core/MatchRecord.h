#pragma once

#include "vrq2/enum/MatchAlignment.h"
#include "vrq2/enum/MatchDirection.h"
#include "vrq2/enum/MatchType.h"

#include <array>

namespace brisel {

class MatchPiece;

/// The pieces of a run, from left to right or from top to bottom, with null in the slots that are left over.
/// A run of more than five is known by its last five.
using PieceLine = std::array<MatchPiece*, 5>;

/// One match on the board. Its type says which of the other slots are filled.
struct MatchRecord {
    MatchType type = MatchType::M3;
    /// Of a single line. An L and a T have one line each way.
    MatchAlignment alignment = MatchAlignment::HORIZONTAL;
    PieceLine hPieces{};
    PieceLine vPieces{};
    /// Of an L: the middle of the square that its two lines span.
    MatchPiece* lCenterPiece = nullptr;
    /// Of a T: the piece that its two lines share.
    MatchPiece* tConnectedPiece = nullptr;
    /// Of a small T: the side of its short arm.
    MatchDirection direction = MatchDirection::LEFT;

    /// The pieces of a single line.
    const PieceLine& Line() const { return alignment == MatchAlignment::HORIZONTAL ? hPieces : vPieces; }
};

} // namespace brisel
