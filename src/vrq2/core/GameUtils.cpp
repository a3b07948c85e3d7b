/*
 * Turns a match record or a junction piece into the list of grid entries it covers.
 * GetPiecesInMatch picks the shape by the record's type. The line and T shapes are put together
 * from AddCells, which walks a line rightwards or downwards, and AddArm, which takes the stretch
 * on one side of a junction. Nothing here changes the board; two small helpers place a cell in
 * pixels and draw a random type.
 */
#include "vrq2/core/GameUtils.h"

#include "KVR_Vantle/math/MathUtils.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {

namespace {

/// Adds the cells from `start` on, until the board's edge or until just before `end`.
void AddCells(PieceList& pieces, Cell start, MatchAlignment alignment, Cell end = {-1, -1}) {
    // `end` itself is left out. Its default lies off the board, so it is never met and the walk
    // runs to the edge.
    for (Cell cell = start; cell.IsOnBoard() && cell != end; cell = cell + StepOf(alignment)) {
        pieces.Add(GameRegistry::PieceGrid[cell]);
    }
}

/// Adds the part of a cell's row or column that lies to one side of it, from the left or from the top.
void AddArm(PieceList& pieces, Cell junction, MatchDirection side) {
    const bool horizontal = side == MatchDirection::LEFT || side == MatchDirection::RIGHT;
    const MatchAlignment alignment = horizontal ? MatchAlignment::HORIZONTAL : MatchAlignment::VERTICAL;
    // An arm to the right or down starts just past the junction; one to the left or up starts at
    // the line's first cell and stops before the junction. From column 2, LEFT gives columns 0 and
    // 1. A junction at the edge gives an empty arm.
    const bool leadsAway = StepOf(side) == StepOf(alignment);
    AddCells(pieces, leadsAway ? junction + StepOf(side) : LineStart(junction, alignment), alignment, junction);
}

} // namespace

PieceList GameUtils::GetPiecesInMatch(const MatchRecord& match) {
    switch (match.type) {
    case MatchType::M3:
        return GetPiecesInMatchThree(match);
    case MatchType::M4:
        return GetPiecesInMatchFour(match);
    case MatchType::M5:
        return GetPiecesInMatchFive(match);
    case MatchType::L:
        // The L and T cases need their piece pointer set, since it is dereferenced unchecked.
        return GetPiecesInL(*match.lCenterPiece);
    case MatchType::BIG_T:
        return GetPiecesInBigT(*match.tConnectedPiece);
    case MatchType::SMALL_T:
        return GetPiecesInSmallT(*match.tConnectedPiece, match.direction);
    default:
        return {};
    }
}

PieceList GameUtils::GetPiecesInMatchThree(const MatchRecord& match) {
    PieceList pieces;
    for (const std::size_t slot : {0, 1, 2}) {
        pieces.Add(match.Line()[slot]);
    }
    return pieces;
}

PieceList GameUtils::GetPiecesInMatchFour(const MatchRecord& match) {
    // The front piece only serves to find the line, so it must not be null.
    return GetPiecesInLine(*match.Line().front(), match.alignment);
}

PieceList GameUtils::GetPiecesInL(const MatchPiece& center) {
    PieceList pieces;
    for (const int down : {-1, 0, 1}) {
        for (const int right : {-1, 0, 1}) {
            // Around the corner {0, 0} only four of the nine cells pass.
            if (const Cell cell = center.GetCell() + Cell{down, right}; cell.IsOnBoard()) {
                pieces.Add(GameRegistry::PieceGrid[cell]);
            }
        }
    }
    return pieces;
}

PieceList GameUtils::GetPiecesInBigT(const MatchPiece& junction) {
    PieceList pieces;
    AddArm(pieces, junction.GetCell(), MatchDirection::UP);
    AddArm(pieces, junction.GetCell(), MatchDirection::DOWN);
    // The arms omit the junction and the row supplies it, so it is listed once and the list
    // exactly fills its capacity.
    AddCells(pieces, {junction.Row, 0}, MatchAlignment::HORIZONTAL);
    return pieces;
}

PieceList GameUtils::GetPiecesInSmallT(const MatchPiece& junction, MatchDirection arm) {
    // An arm to the left or right has a row step of 0, so the line across it is the column.
    const bool armInRow = StepOf(arm).row == 0;
    PieceList pieces = GetPiecesInLine(junction, armInRow ? MatchAlignment::VERTICAL : MatchAlignment::HORIZONTAL);
    AddArm(pieces, junction.GetCell(), arm);
    return pieces;
}

PieceList GameUtils::GetPiecesInLine(const MatchPiece& piece, MatchAlignment alignment) {
    PieceList pieces;
    AddCells(pieces, LineStart(piece.GetCell(), alignment), alignment);
    return pieces;
}

platform::Point GameUtils::GetCellPosition(Cell cell) {
    const MobileBitmap& area = *GameRegistry::GameArea;
    return {area.x + cell.column * GameData::PieceWidth, area.y + cell.row * GameData::PieceHeight};
}

MatchPieceType GameUtils::GetRandomColor() {
    return PieceTypes[MathUtils::GetRandomInteger(0, PieceTypes.size() - 1)];
}

} // namespace brisel
