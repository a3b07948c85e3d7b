#pragma once

#include "support/Harness.h"
#include "vrq2/data/Grid.h"

#include <array>
#include <optional>
#include <string>

namespace brisel {
class MatchBoard;
class MatchPiece;
} // namespace brisel

/// Sets up, reads and plays the board of the running level. What cannot be done throws.
///
/// A board is nine strings of nine letters:
///
///     G P B R Y V O   green, purple, blue, red, yellow, olive, orange
///     1 2 3           a rock with that many hit points
///     # -             a wall, drawn or invisible
///     H               a heart
///     .               filler: green, purple, blue and yellow in a pattern without a line or a move
///
/// So red, olive and orange on filler make exactly the lines and the moves that one sees in the strings.
namespace brisel::board {

using Rows = std::array<std::string, GameData::CLASSIC_BOARD_ROWS>;

struct Move {
    Cell from;
    Cell to;
};

/// Turns the pieces of a board at rest into these. The level's goal and its wall outlines stay as they are.
void Set(const Rows& rows);
/// The pieces as they stand, with a blank for an empty cell.
Rows Read();
/// The same, but with a dot for every piece that is not marked for removal.
Rows ReadMarked();
/// Gives a level these walls and rocks from its next start on. The application must have reached its title.
void SetLayout(int level, const Rows& rows);

const MatchBoard& Get();
MatchPiece& PieceAt(Cell cell);
/// In stage pixels.
platform::Point CenterOf(Cell cell);
/// Some valid swap of two colours.
std::optional<Move> FindMove();

/// Drags a piece onto a neighbour and lets go. The swap has only just begun by then.
void Drag(Harness& game, Cell from, Cell to);
/// Drags, and waits until the slide has ended: its matches are scored and marked, but nothing has fallen yet.
void Swap(Harness& game, Cell from, Cell to);
/// Waits until the board takes a move again or, if the level is won, until its bonus has been counted.
void Settle(Harness& game);
/// Makes some valid swap and lets the board settle.
void PlayMove(Harness& game);

} // namespace brisel::board
