#pragma once

#include "vrq2/data/GameData.h"
#include "vrq2/enum/MatchAlignment.h"
#include "vrq2/enum/MatchDirection.h"

#include <array>

namespace brisel {

/// A cell of the board, or a step from one cell to another. Row 0 is at the top and column 0 on the left.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr bool IsOnBoard() const {
        return row >= 0 && row < GameData::CLASSIC_BOARD_ROWS && column >= 0 &&
               column < GameData::CLASSIC_BOARD_COLUMNS;
    }

    constexpr Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
    constexpr Cell operator-(Cell step) const { return {row - step.row, column - step.column}; }
    constexpr Cell operator*(int times) const { return {row * times, column * times}; }
    constexpr bool operator==(const Cell&) const = default;
};

/// The steps to a cell's neighbours, in the order of `MatchDirection` and of `PieceNeighbour`.
inline constexpr std::array<Cell, 4> NEIGHBOUR_STEPS = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

constexpr Cell StepOf(MatchDirection direction) {
    return NEIGHBOUR_STEPS[static_cast<std::size_t>(direction)];
}

/// Lines run from left to right, and from top to bottom.
constexpr Cell StepOf(MatchAlignment alignment) {
    return StepOf(alignment == MatchAlignment::HORIZONTAL ? MatchDirection::RIGHT : MatchDirection::DOWN);
}

/// The first cell of the row or column through `cell`.
constexpr Cell LineStart(Cell cell, MatchAlignment alignment) {
    return alignment == MatchAlignment::HORIZONTAL ? Cell{cell.row, 0} : Cell{0, cell.column};
}

/// Every cell in reading order: row by row from the top, each row from the left.
inline constexpr auto ALL_CELLS = [] {
    std::array<Cell, std::size_t{GameData::CLASSIC_BOARD_ROWS} * GameData::CLASSIC_BOARD_COLUMNS> cells;
    for (int index = 0; Cell & cell : cells) {
        cell = {index / GameData::CLASSIC_BOARD_COLUMNS, index % GameData::CLASSIC_BOARD_COLUMNS};
        ++index;
    }
    return cells;
}();

/// One value for each cell, reached as `grid[cell]` or `grid[row][column]`, and walked in reading order.
template <class Value>
class Grid {
public:
    constexpr Value& operator[](Cell cell) { return _values[IndexOf(cell)]; }
    constexpr const Value& operator[](Cell cell) const { return _values[IndexOf(cell)]; }
    constexpr Value* operator[](int row) { return &_values[IndexOf({row, 0})]; }
    constexpr const Value* operator[](int row) const { return &_values[IndexOf({row, 0})]; }

    constexpr auto begin() { return _values.begin(); }
    constexpr auto end() { return _values.end(); }
    constexpr auto begin() const { return _values.begin(); }
    constexpr auto end() const { return _values.end(); }

    constexpr bool operator==(const Grid&) const = default;

private:
    static constexpr int IndexOf(Cell cell) { return cell.row * GameData::CLASSIC_BOARD_COLUMNS + cell.column; }

    std::array<Value, ALL_CELLS.size()> _values{};
};

} // namespace brisel
