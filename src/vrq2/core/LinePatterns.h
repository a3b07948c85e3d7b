#pragma once

#include "vrq2/data/Grid.h"
#include "vrq2/enum/MatchPieceType.h"

namespace brisel {

/// Whether the piece in `from` completes a line of three when it moves one `step`, onto a cell of the board.
///
/// Neither of the two cells is looked at for the line, so the grid need not be swapped first.
constexpr bool MoveMakesLine(const Grid<MatchPieceType>& types, Cell from, Cell step) {
    const MatchPieceType color = types[from];
    const Cell to = from + step;
    const Cell side = {step.column, step.row};
    const auto matches = [&](Cell cell) { return cell.IsOnBoard() && types[cell] == color; };
    const auto runsOn = [&](Cell direction) { return matches(to + direction) && matches(to + direction * 2); };

    return IsColor(color) &&
           (runsOn(side * -1) || runsOn(side) || (matches(to - side) && matches(to + side)) || runsOn(step));
}

} // namespace brisel
