#include "vrq2/core/MatchFinder.h"

#include "appstructure/misc/Achievements.h"
#include "vrq2/core/FixedList.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>
#include <optional>

namespace brisel {

namespace {

constexpr int SHORTEST_RUN = 3;

/// Three or more neighbouring pieces of one colour.
struct Run {
    PieceLine pieces{};
    int length = 0;
    /// It has become a part of an L or a T.
    bool paired = false;

    bool IsThree() const { return length == SHORTEST_RUN; }
    MatchType Type() const { return IsThree() ? MatchType::M3 : length == 4 ? MatchType::M4 : MatchType::M5; }
};

/// The runs of one alignment. They do not overlap, which bounds their number.
using Runs = FixedList<Run, ALL_CELLS.size() / SHORTEST_RUN>;

Run MakeRun(Cell start, Cell step, int length) {
    Run run{.length = length};
    const int skipped = std::max(0, length - static_cast<int>(run.pieces.size()));
    for (int i = skipped; i < length; ++i) {
        run.pieces[i - skipped] = GameRegistry::PieceGrid[start + step * i];
    }
    return run;
}

/// How many pieces of one kind follow each other from `start` on.
int CountAlike(Cell start, Cell step) {
    const MatchPieceType type = GameRegistry::PieceGrid[start]->Type;
    int length = 1;
    for (Cell cell = start + step; cell.IsOnBoard() && GameRegistry::PieceGrid[cell]->Type == type;
         cell = cell + step) {
        ++length;
    }
    return length;
}

/// Row by row from the top, or column by column from the left.
Runs FindRuns(MatchAlignment alignment) {
    const Cell along = StepOf(alignment);
    const Cell across = {along.column, along.row};
    Runs runs;
    for (Cell lineStart; lineStart.IsOnBoard(); lineStart = lineStart + across) {
        for (Cell cell = lineStart; cell.IsOnBoard();) {
            const int length = CountAlike(cell, along);
            if (length >= SHORTEST_RUN && IsColor(GameRegistry::PieceGrid[cell]->Type)) {
                runs.Add(MakeRun(cell, along, length));
            }
            cell = cell + along * length;
        }
    }
    return runs;
}

/// The L or T that two threes make. Those that cross at their middles, a plus sign, stay two lines.
std::optional<MatchRecord> PairUp(const Run& horizontal, const Run& vertical) {
    if (!horizontal.IsThree() || !vertical.IsThree()) {
        return std::nullopt;
    }

    const Cell rowMiddle = horizontal.pieces[1]->GetCell();
    const Cell columnMiddle = vertical.pieces[1]->GetCell();
    const Cell apart = columnMiddle - rowMiddle;
    if (std::max(std::abs(apart.row), std::abs(apart.column)) != 1) {
        return std::nullopt;
    }

    MatchRecord match{.hPieces = horizontal.pieces, .vPieces = vertical.pieces};
    if (apart.row != 0 && apart.column != 0) {
        match.type = MatchType::L;
        match.lCenterPiece = GameRegistry::PieceGrid[columnMiddle.row][rowMiddle.column];
    } else {
        match.type = MatchType::BIG_T;
        match.tConnectedPiece = GameRegistry::PieceGrid[rowMiddle.row][columnMiddle.column];
    }
    return match;
}

/// Writes records over the front of `GameRegistry::Matches`, which always keeps one to spare.
class RecordWriter {
public:
    void WritePairs(Runs& rows, Runs& columns) {
        for (Run& horizontal : rows) {
            for (Run& vertical : columns) {
                if (const auto match = PairUp(horizontal, vertical)) {
                    Write(*match);
                    horizontal.paired = vertical.paired = true;
                }
            }
        }
    }

    /// Writes either the unpaired threes or the longer runs.
    void WriteLines(const Runs& runs, MatchAlignment alignment, bool threes) {
        for (const Run& run : runs) {
            if (run.IsThree() == threes && !run.paired) {
                MatchRecord match{.type = run.Type(), .alignment = alignment};
                (alignment == MatchAlignment::HORIZONTAL ? match.hPieces : match.vPieces) = run.pieces;
                Write(match);
            }
        }
    }

    int Count() const { return _count; }

private:
    void Write(const MatchRecord& match) {
        GameRegistry::Matches[_count] = match;
        if (++_count == std::ssize(GameRegistry::Matches)) {
            GameRegistry::Matches.emplace_back();
        }
    }

    int _count = 0;
};

bool StartsLine(Cell start, MatchAlignment alignment) {
    const auto& types = GameRegistry::PieceTypeGrid;
    const Cell step = StepOf(alignment);
    const Cell end = start + step * (SHORTEST_RUN - 1);
    return end.IsOnBoard() && types[start] == types[start + step] && types[start] == types[end] &&
           IsColor(types[start]);
}

} // namespace

int MatchFinder::FindAllMatches() {
    Runs rows = FindRuns(MatchAlignment::HORIZONTAL);
    Runs columns = FindRuns(MatchAlignment::VERTICAL);

    RecordWriter records;
    records.WritePairs(rows, columns);
    for (const bool threes : {true, false}) {
        records.WriteLines(rows, MatchAlignment::HORIZONTAL, threes);
        records.WriteLines(columns, MatchAlignment::VERTICAL, threes);
    }

    Achievements::NumTotalMatches += records.Count();
    return records.Count();
}

bool MatchFinder::FindInitialMatches() {
    return std::ranges::any_of(ALL_CELLS, [](Cell cell) {
        return StartsLine(cell, MatchAlignment::HORIZONTAL) || StartsLine(cell, MatchAlignment::VERTICAL);
    });
}

} // namespace brisel
