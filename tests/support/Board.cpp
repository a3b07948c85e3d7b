/*
 * Translates between rows of letters and the pieces of the running level, and plays moves on it
 * with a finger. State lives in the game's own globals: `GameRegistry` holds the grids, and the
 * state manager leads to the board. `Set` recasts the pieces in place and needs a board at rest,
 * while `SetLayout` paints the picture from which a level takes its walls and rocks. The playing
 * functions build on each other: `PlayMove` finds a move, drags it and settles.
 */
#include "support/Board.h"

#include "KVR_Vantle/state/StateManager.h"
#include "vrq2/BriselManager.h"
#include "vrq2/core/GameUtils.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/core/PotentialMatchFinder.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/data/PuzzleModeBoards.h"

#include <stdexcept>

namespace brisel::board {
namespace {

/// In the order of `PieceTypes`.
constexpr std::string_view COLOR_LETTERS = "GPBRYVO";
// Repeats every two rows and columns, so equal colours are two cells apart and a swap brings at
// most two of them together.
constexpr std::array<std::string_view, 2> FILLER_TILE = {"GP", "BY"};
/// Longer than any cascade, or any series of break-ups.
constexpr double SETTLE_SECONDS = 300;

char LetterAt(const Rows& rows, Cell cell) {
    if (rows[cell.row].size() != GameData::CLASSIC_BOARD_COLUMNS) {
        throw std::invalid_argument("A row has nine letters, unlike \"" + rows[cell.row] + "\".");
    }
    const char letter = rows[cell.row][cell.column];
    return letter == '.' ? FILLER_TILE[cell.row % 2][cell.column % 2] : letter;
}

// Other letters are looked up by position: `R` is at index 3 and gives the fourth piece type. An
// unknown letter is found nowhere, and `at` then throws.
MatchPieceType TypeOf(char letter) {
    if (letter >= '1' && letter <= '3') {
        return MatchPieceType::LOCKED;
    }
    if (letter == '#' || letter == '-') {
        return MatchPieceType::BLOCKER;
    }
    return letter == 'H' ? MatchPieceType::PUZZLE : PieceTypes.at(COLOR_LETTERS.find(letter));
}

char LetterOf(const MatchPiece& piece) {
    switch (piece.Type) {
    case MatchPieceType::LOCKED:
        return static_cast<char>('0' + piece.HP());
    case MatchPieceType::BLOCKER:
        // Both walls have the same type, so the transparency that `Recast` gave them tells them
        // apart.
        return piece.alpha > 0 ? '#' : '-';
    case MatchPieceType::PUZZLE:
        return 'H';
    default:
        // Relies on the colours being the first values of the enum, in the order of
        // `COLOR_LETTERS`.
        return COLOR_LETTERS.at(static_cast<std::size_t>(piece.Type));
    }
}

platform::Rgb LayoutColorOf(char letter) {
    constexpr std::string_view LETTERS = "#-123";
    constexpr std::array COLORS = {PuzzleModeBoards::BLOCKER, PuzzleModeBoards::TRANSPARENT_BLOCKER,
                                   PuzzleModeBoards::LOCKED_PIECE_1, PuzzleModeBoards::LOCKED_PIECE_2,
                                   PuzzleModeBoards::LOCKED_PIECE_3};
    const std::size_t index = LETTERS.find(letter);
    // For a letter not in the list `find` returns a huge index, so colours, hearts and filler all
    // become an ordinary piece.
    return index < COLORS.size() ? COLORS[index] : PuzzleModeBoards::NORMAL_PIECE;
}

void Recast(MatchPiece& piece, char letter) {
    piece.Type = TypeOf(letter);
    piece.SetNormalTexture();
    piece.alpha = letter == '-' ? 0 : 1;
    if (piece.Type == MatchPieceType::LOCKED) {
        piece.SetHP(letter - '0');
    }
    // Taken out and added again because the layer depends on the type: walls belong on the top
    // one.
    piece.RemoveFromDisplayList();
    piece.AddToDisplayList(piece.Type == MatchPieceType::BLOCKER ? Global::TopDisplayLayerRef : nullptr);
    piece.EnterGrids();
}

Rows Spell(bool onlyMarked) {
    Rows rows;
    for (const Cell cell : ALL_CELLS) {
        const MatchPiece* piece = GameRegistry::PieceGrid[cell];
        // Letters are appended, so `ALL_CELLS` must run from left to right within a row. The test
        // for null comes first because the others use the piece.
        rows[cell.row] += piece == nullptr ? ' ' : onlyMarked && !piece->ToBeRemoved() ? '.' : LetterOf(*piece);
    }
    return rows;
}

// `Get` throws when no level is running, but is not asked while the game is busy.
bool AtRest() {
    return !GameRegistry::GameBusy && !Get().PiecesSwapping();
}

} // namespace

void Set(const Rows& rows) {
    if (!AtRest()) {
        throw std::logic_error("The board is not at rest.");
    }
    for (const Cell cell : ALL_CELLS) {
        // Each cell must already hold a piece, or `PieceAt` throws.
        Recast(PieceAt(cell), LetterAt(rows, cell));
    }
    // This brings the hint's cell up to date.
    PotentialMatchFinder::DoPossibleMatchesExist();
}

Rows Read() {
    return Spell(false);
}

Rows ReadMarked() {
    return Spell(true);
}

void SetLayout(int level, const Rows& rows) {
    constexpr platform::Argb OPAQUE = 0xFF000000;
    std::vector<platform::Argb> pixels;
    pixels.reserve(ALL_CELLS.size());
    for (const Cell cell : ALL_CELLS) {
        // One pixel stands for one cell, row by row. The colours carry no alpha, so it is added
        // here.
        pixels.push_back(OPAQUE | LayoutColorOf(LetterAt(rows, cell)));
    }
    GameAssetStore::blockerLocations.at(level) = std::make_shared<platform::PixelBuffer>(
        platform::Size{GameData::CLASSIC_BOARD_COLUMNS, GameData::CLASSIC_BOARD_ROWS}, std::move(pixels));
    // Has to follow the exchange of the picture, as it is what makes the boards take it in.
    PuzzleModeBoards::Initialize();
}

const MatchBoard& Get() {
    // The cast gives null in any other state, such as a menu, and the call then throws.
    const auto* level = dynamic_cast<const BriselManager*>(Global::StateManagerRef->CurrentState());
    if (level == nullptr) {
        throw std::logic_error("No level is running.");
    }
    return level->Board();
}

MatchPiece& PieceAt(Cell cell) {
    if (!cell.IsOnBoard() || GameRegistry::PieceGrid[cell] == nullptr) {
        throw std::logic_error("The cell holds no piece.");
    }
    return *GameRegistry::PieceGrid[cell];
}

platform::Point CenterOf(Cell cell) {
    const platform::Point corner = GameUtils::GetCellPosition(cell);
    return {corner.x + GameData::PieceWidth / 2, corner.y + GameData::PieceHeight / 2};
}

// Takes the first move in the order of the cells and steps, so equal boards give equal moves. The
// target must be on the board before its type is read.
std::optional<Move> FindMove() {
    const auto& types = GameRegistry::PieceTypeGrid;
    for (const Cell from : ALL_CELLS) {
        for (const Cell step : NEIGHBOUR_STEPS) {
            if (const Cell to = from + step; to.IsOnBoard() && IsColor(types[to]) && MoveMakesLine(types, from, step)) {
                return Move{from, to};
            }
        }
    }
    return std::nullopt;
}

void Drag(Harness& game, Cell from, Cell to) {
    game.Press(CenterOf(from));
    game.MoveTo(CenterOf(to));
    game.Release(CenterOf(to));
}

void Swap(Harness& game, Cell from, Cell to) {
    Drag(game, from, to);
    // A false result means that the time ran out with the pieces still sliding.
    if (!game.WaitUntil([] { return !Get().PiecesSwapping(); })) {
        throw std::runtime_error("The swap did not end.");
    }
}

void Settle(Harness& game) {
    if (!game.WaitUntil(AtRest, SETTLE_SECONDS)) {
        throw std::runtime_error("The board did not settle.");
    }
}

void PlayMove(Harness& game) {
    const std::optional<Move> move = FindMove();
    if (!move) {
        throw std::runtime_error("The board offers no move.");
    }
    Drag(game, move->from, move->to);
    Settle(game);
}

} // namespace brisel::board
