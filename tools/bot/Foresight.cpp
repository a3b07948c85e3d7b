/*
 * Reads a grid of piece types and works out which cells its standing matches strike and for how
 * many points. Foresee finds the runs in both directions, lets a Tally join crossing threes into L
 * and T shapes, and adds each run by its length. Pairing must come first, since a three that is
 * part of such a shape is not scored again as a line.
 */
#include "bot/Foresight.h"

#include "vrq2/enum/ScoreValues.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace brisel::bot {
namespace {

using Types = Grid<MatchPieceType>;

/// Three or more neighbouring pieces of one colour.
struct Run {
    Cell last;
    Cell step;
    int length = 0;
    bool paired = false;

    Cell FromEnd(int steps) const { return last - step * steps; }
};

std::vector<Run> FindRuns(const Types& types, MatchAlignment alignment) {
    const Cell step = StepOf(alignment);
    std::vector<Run> runs;
    for (const Cell last : ALL_CELLS) {
        const auto alike = [&](Cell cell) { return cell.IsOnBoard() && types[cell] == types[last]; };
        // Only the final cell of a run gets past here, so each run is found once. Of four alike in
        // columns 2 to 5 that is column 5, and the walk back counts 4.
        if (!IsColor(types[last]) || alike(last + step)) {
            continue;
        }
        Run run{last, step};
        while (alike(run.FromEnd(run.length))) {
            ++run.length;
        }
        if (run.length >= 3) {
            runs.push_back(run);
        }
    }
    return runs;
}

/// Adds the shapes of a board up to their effect.
class Tally {
public:
    explicit Tally(const Types& types) : _types(types) {}

    /// Two threes that share a cell make an L or a T, unless they cross at their middles.
    void AddPair(Run& horizontal, Run& vertical) {
        const Cell rowMiddle = horizontal.FromEnd(1);
        const Cell columnMiddle = vertical.FromEnd(1);
        const Cell apart = columnMiddle - rowMiddle;
        if (horizontal.length != 3 || vertical.length != 3 ||
            std::max(std::abs(apart.row), std::abs(apart.column)) != 1) {
            return;
        }
        horizontal.paired = vertical.paired = true;
        // Middles apart in both directions mean an L. For a row (2,3) to (2,5) and a column (2,3)
        // to (4,3) they are (2,4) and (3,3), so the block is centred on (3,4) and covers both
        // runs.
        if (apart.row != 0 && apart.column != 0) {
            StrikeBlock({columnMiddle.row, rowMiddle.column});
        } else {
            // In a T the shared cell is the centre.
            StrikeCross({rowMiddle.row, columnMiddle.column});
        }
    }

    void AddLine(const Run& run) {
        if (run.length > 4) {
            StrikeCross(run.FromEnd(2));
        } else if (run.length == 4) {
            Strike(ScoreValues::MATCH_FOUR_MULTIPLIER, [&](Cell cell) {
                return run.step.row == 0 ? cell.row == run.last.row : cell.column == run.last.column;
            });
        } else if (!run.paired) {
            Strike(ScoreValues::MATCH_THREE_MULTIPLIER,
                   [&](Cell cell) { return cell == run.last || cell == run.FromEnd(1) || cell == run.FromEnd(2); });
        }
    }

    const Effect& Total() const { return _effect; }

private:
    void StrikeBlock(Cell center) {
        Strike(ScoreValues::L_MULTIPLIER, [&](Cell cell) {
            return std::abs(cell.row - center.row) <= 1 && std::abs(cell.column - center.column) <= 1;
        });
    }

    void StrikeCross(Cell center) {
        Strike(ScoreValues::BIG_T_MULTIPLIER,
               [&](Cell cell) { return cell.row == center.row || cell.column == center.column; });
    }

    // Overlapping shapes mark a cell once but add its points each time. An indestructible piece is
    // marked and earns none.
    void Strike(int multiplier, const auto& isInShape) {
        for (const Cell cell : ALL_CELLS) {
            if (isInShape(cell)) {
                _effect.struck[cell] = true;
                _effect.points += IsDestructible(_types[cell]) ? multiplier * ScoreValues::BASE_SCORE : 0;
            }
        }
    }

    const Types& _types;
    Effect _effect;
};

} // namespace

bool Effect::Shakes(Cell cell) const {
    // The bounds check must precede the lookup, as a cell at the edge has neighbours off the
    // board.
    return struck[cell] || std::ranges::any_of(NEIGHBOUR_STEPS, [&](Cell step) {
               return (cell + step).IsOnBoard() && struck[cell + step];
           });
}

Effect Foresee(const Types& types) {
    std::vector<Run> rows = FindRuns(types, MatchAlignment::HORIZONTAL);
    std::vector<Run> columns = FindRuns(types, MatchAlignment::VERTICAL);

    Tally tally(types);
    for (Run& horizontal : rows) {
        for (Run& vertical : columns) {
            tally.AddPair(horizontal, vertical);
        }
        // This row has met every column by now, so its `paired` is final. The columns' flags are
        // final only after the last row.
        tally.AddLine(horizontal);
    }
    for (const Run& vertical : columns) {
        tally.AddLine(vertical);
    }
    return tally.Total();
}

} // namespace brisel::bot
