#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "platform/Geometry.h"
#include "vrq2/core/FixedList.h"
#include "vrq2/core/MatchRecord.h"
#include "vrq2/data/Grid.h"
#include "vrq2/enum/MatchPieceType.h"

namespace brisel {

/// What a shape covers; at most a row and a column. An empty cell gives a null entry.
using PieceList = FixedList<MatchPiece*, GameData::CLASSIC_BOARD_ROWS + GameData::CLASSIC_BOARD_COLUMNS - 1>;

/// Lists the cells that a match or a power-up affects, whatever they hold. Callers rely on the orders given here.
class GameUtils {
public:
    STATIC_CLASS(GameUtils, "The GameUtils should not be instantiated.");

    /// By the record's type, one of the selections below.
    static PieceList GetPiecesInMatch(const MatchRecord& match);

    /// The three pieces themselves.
    static PieceList GetPiecesInMatchThree(const MatchRecord& match);
    /// The whole row or column of the match.
    static PieceList GetPiecesInMatchFour(const MatchRecord& match);
    static PieceList GetPiecesInMatchFive(const MatchRecord& match) { return GetPiecesInMatchFour(match); }
    /// The 3 x 3 block around a piece in reading order, as far as it lies on the board.
    static PieceList GetPiecesInL(const MatchPiece& center);
    /// The junction's column without the junction, then its whole row.
    static PieceList GetPiecesInBigT(const MatchPiece& junction);
    /// The whole line across the arm, then the arm up to the board's edge.
    static PieceList GetPiecesInSmallT(const MatchPiece& junction, MatchDirection arm);
    /// The whole row or column through a piece, from the left or from the top.
    static PieceList GetPiecesInLine(const MatchPiece& piece, MatchAlignment alignment);

    /// Where the piece of a cell rests: its top-left corner, in stage pixels.
    static platform::Point GetCellPosition(Cell cell);
    static MatchPieceType GetRandomColor();
};

} // namespace brisel
