// Dealing a level's starting board. Whole boards are drawn until one is good, so an attempt only rewrites the type
// grid: it allocates nothing, and what depends on the layout alone is worked out beforehand.

#include "vrq2/core/MatchBoard.h"

#include "KVR_Vantle/math/MathUtils.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/MatchFinder.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/PuzzleModeBoards.h"
#include "vrq2/data/StaticBoards.h"
#include "vrq2/data/TutorialCells.h"

#include <algorithm>
#include <cstdlib>

namespace brisel {

namespace {

constexpr int CENTER_COLUMN = GameData::CLASSIC_BOARD_COLUMNS / 2;
/// A move involves no cell farther than this from the piece that moves.
constexpr int MOVE_REACH = 3;

/// Three pieces, one move away from a line in the heart's column, by how far each lies above a random row.
struct HeartPattern {
    int firstRow;
    std::array<int, 2> inColumn;
    int mover;
    bool moverBesideColumn;
};

constexpr int HEART_PATTERN_LAST_ROW = 6;
constexpr auto HEART_PATTERNS = std::to_array<HeartPattern>({
    {4, {0, 1}, 3, false},
    {4, {2, 3}, 0, false},
    {3, {0, 2}, 1, true},
    {3, {0, 1}, 2, true},
    {3, {1, 2}, 0, true},
});

std::size_t RandomIndex(std::size_t size) {
    return MathUtils::GetRandomInteger(0, static_cast<double>(size - 1));
}

void LayOut(Grid<MatchPieceType>& types, const Layout& layout) {
    for (const LayoutCell& record : layout) {
        types[record.GetCell()] = record.Locked ? MatchPieceType::LOCKED : MatchPieceType::BLOCKER;
    }
}

/// Where hearts can start: in the cells without a wall of the first row that has any.
class HeartRow {
public:
    explicit HeartRow(const Layout& layout) {
        Grid<MatchPieceType> types;
        LayOut(types, layout);
        for (const Cell cell : ALL_CELLS) {
            if (types[cell] != MatchPieceType::BLOCKER && (_free.empty() || cell.row == _free[0].row)) {
                _free.Add(cell);
                _centerBlocked = _centerBlocked && cell.column != CENTER_COLUMN;
            }
        }
    }

    int Room() const { return static_cast<int>(_free.size()); }
    Cell Center() const { return {_free[0].row, CENTER_COLUMN}; }
    bool CenterBlocked() const { return _centerBlocked; }

    /// With a wall in the centre, the hearts go left and right of it in turn while both sides have room.
    HeartCells Draw(int count) const {
        std::array<HeartCells, 2> sides;
        for (const Cell cell : _free) {
            sides[_centerBlocked && cell.column > CENTER_COLUMN ? 1 : 0].Add(cell);
        }

        HeartCells hearts;
        for (int i = 0; i < count; ++i) {
            HeartCells& side = sides[i % 2].empty() ? sides[1 - i % 2] : sides[i % 2];
            hearts.Add(side.Take(RandomIndex(side.size())));
        }
        return hearts;
    }

private:
    HeartCells _free;
    bool _centerBlocked = true;
};

void RigMove(const tutorial::PreparedMove& move, MatchPieceType color) {
    auto& types = GameRegistry::PieceTypeGrid;
    types[move.first] = types[move.second] = types[move.mover] = color;
    // The swap help cannot be skipped, so its move must work on whichever layout it shows.
    if (!IsColor(types[move.Destination()])) {
        types[move.Destination()] = GameUtils::GetRandomColor();
    }
}

/// A random one of a cell's two side neighbours, but rather not a wall, and never off the board.
Cell DrawSideCell(Cell cell) {
    const Cell step = StepOf(RandomIndex(2) == 0 ? MatchDirection::RIGHT : MatchDirection::LEFT);
    const Cell first = cell + step;
    const Cell other = cell - step;
    const bool firstSuits = first.IsOnBoard() && GameRegistry::PieceTypeGrid[first] != MatchPieceType::BLOCKER;
    return firstSuits || !other.IsOnBoard() ? first : other;
}

void RigHeartColumn(int column) {
    const MatchPieceType color = GameUtils::GetRandomColor();
    const HeartPattern& pattern = HEART_PATTERNS[RandomIndex(HEART_PATTERNS.size())];
    const int row = MathUtils::GetRandomInteger(pattern.firstRow, HEART_PATTERN_LAST_ROW);

    for (const int above : pattern.inColumn) {
        GameRegistry::PieceTypeGrid[row - above][column] = color;
    }
    const Cell mover = {row - pattern.mover, column};
    GameRegistry::PieceTypeGrid[pattern.moverBesideColumn ? DrawSideCell(mover) : mover] = color;
}

} // namespace

bool MatchBoard::DealBoard() {
    const Layout& layout = PuzzleModeBoards::CurrentLayout();
    const HeartRow heartRow(layout);
    const int hearts = _mode == GameMode::PUZZLE ? std::min(AppRegistry::LEVEL_TARGET[_level], heartRow.Room()) : 0;
    const bool centerTheHeart = hearts == 1 && _level == AppRegistry::PUZZLE_TUTORIAL_LEVEL &&
                                !GameRegistry::PuzzlePlayed && !heartRow.CenterBlocked();
    _numPuzzlePieces =
        _mode == GameMode::SPACE ? static_cast<int>(std::ranges::count_if(layout, &LayoutCell::Locked)) : hearts;

    for (_boardResetCount = 0; _boardResetCount < GameData::MAX_BOARD_RESETS;) {
        ++_boardResetCount;
        GenerateBoard();
        LayOut(GameRegistry::PieceTypeGrid, layout);
        _puzzleCells = heartRow.Draw(hearts);
        if (centerTheHeart) {
            *_puzzleCells.begin() = heartRow.Center();
        }
        RigBoard();
        if (BoardGenerationComplete()) {
            return true;
        }
    }

    StaticBoards::PopulateWithStaticBoard(StaticBoards::STATIC_BOARD);
    return false;
}

void MatchBoard::GenerateBoard() {
    std::ranges::generate(GameRegistry::PieceTypeGrid, GameUtils::GetRandomColor);
}

void MatchBoard::RigBoard() const {
    if (_mode == GameMode::CLASSIC && !GameRegistry::ClassicPlayed) {
        RigMove(tutorial::SWAP_MOVE, MatchPieceType::ORANGE);
    } else if (_level == AppRegistry::METEOR_TUTORIAL_LEVEL) {
        RigMove(tutorial::METEOR_MOVE, MatchPieceType::RED);
    } else if (_level == AppRegistry::PUZZLE_TUTORIAL_LEVEL && !_puzzleCells.empty()) {
        RigHeartColumn(_puzzleCells[0].column);
    }
}

// The hearts' cells still hold colours, which the first move must not rely on.
bool MatchBoard::BoardGenerationComplete() const {
    if (MatchFinder::FindInitialMatches() || !PotentialMatchFinder::DoPossibleMatchesExist()) {
        return false;
    }
    return std::ranges::all_of(_puzzleCells, [](Cell heart) {
        const Cell apart = PotentialMatchFinder::HintIndex() - heart;
        return std::abs(apart.row) + std::abs(apart.column) > MOVE_REACH;
    });
}

} // namespace brisel
