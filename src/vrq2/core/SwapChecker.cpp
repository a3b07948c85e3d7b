#include "vrq2/core/SwapChecker.h"

#include "appstructure/misc/Achievements.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {

namespace {

/// Whether the piece makes a line by moving one step; if so, its colour is noted for the achievements.
bool CheckPiece(const MatchPiece& piece, Cell step) {
    if (!MoveMakesLine(GameRegistry::PieceTypeGrid, piece.GetCell(), step)) {
        return false;
    }
    Achievements::ColorMatchesMade[piece.Type] = true;
    return true;
}

} // namespace

bool SwapChecker::IsSwapValid(double offset, const MatchPiece& touched, const MatchPiece& neighbour) {
    const Cell step = neighbour.GetCell() - touched.GetCell();
    return offset != 0 && (CheckPiece(touched, step) || CheckPiece(neighbour, step * -1));
}

} // namespace brisel
