#include "bot/MoveChoice.h"

#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "bot/Foresight.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <tuple>
#include <utility>

namespace brisel::bot {
namespace {

using Types = Grid<MatchPieceType>;

/// Progress towards the goal, then points, then the row: the greater is the better.
using Merit = std::tuple<int, int, int>;

/// The hits that it will still take to empty a cell. No swap moves a rock, so its strength is the live board's.
int HitsLeft(const Types& types, const Effect& effect, Cell cell) {
    if (types[cell] == MatchPieceType::LOCKED) {
        return board::PieceAt(cell).HP() - (effect.Shakes(cell) ? 1 : 0);
    }
    return IsColor(types[cell]) && !effect.struck[cell] ? 1 : 0;
}

/// The hits that will still stand between the player and the goal; none on a score level.
int WorkLeft(const Types& types, const Effect& effect) {
    const GameMode goal = AppRegistry::CurrentPlayer->CurrentMode;
    int work = 0;
    for (const Cell cell : ALL_CELLS) {
        if (goal == GameMode::SPACE && types[cell] == MatchPieceType::LOCKED) {
            work += HitsLeft(types, effect, cell);
        } else if (types[cell] == MatchPieceType::PUZZLE) {
            for (Cell below = cell; below.IsOnBoard(); ++below.row) {
                work += HitsLeft(types, effect, below);
            }
        }
    }
    return work;
}

bool IsValid(const Types& types, board::Move move) {
    return move.to.IsOnBoard() && IsSwappable(types[move.from]) && IsSwappable(types[move.to]) &&
           (MoveMakesLine(types, move.from, move.to - move.from) || MoveMakesLine(types, move.to, move.from - move.to));
}

Merit Judge(Types types, board::Move move) {
    std::swap(types[move.from], types[move.to]);
    const Effect effect = Foresee(types);
    return {-WorkLeft(types, effect), effect.points, move.to.row};
}

} // namespace

std::optional<board::Move> ChooseMove() {
    const Types& types = GameRegistry::PieceTypeGrid;
    std::optional<board::Move> best;
    Merit bestMerit;
    for (const Cell cell : ALL_CELLS) {
        for (const MatchDirection direction : {MatchDirection::RIGHT, MatchDirection::DOWN}) {
            const board::Move move{cell, cell + StepOf(direction)};
            if (!IsValid(types, move)) {
                continue;
            }
            if (const Merit merit = Judge(types, move); !best || merit >= bestMerit) {
                best = move;
                bestMerit = merit;
            }
        }
    }
    return best;
}

} // namespace brisel::bot
