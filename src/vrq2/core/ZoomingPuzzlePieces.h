#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "vrq2/core/FixedList.h"
#include "vrq2/data/Grid.h"

#include <array>
#include <span>

namespace brisel {

/// The cells in which a level's hearts start, all in one row.
using HeartCells = FixedList<Cell, GameData::CLASSIC_BOARD_COLUMNS>;

/// The hearts of a heart level as they shrink from the whole screen onto their cells.
class ZoomingPuzzlePieces {
public:
    /// Readies one heart for each cell, at full size and unseen.
    void SetUp(const HeartCells& cells);
    void AddToDisplayList();
    void RemoveFromDisplayList();

    /// One frame of the zoom. The hearts' cells must hold pieces.
    void ScaleDown();
    /// Never true without a heart.
    bool DoneScaling() const { return !_cells.empty() && _sprites.front().scaleX <= 1; }

private:
    std::span<MobileSprite> Hearts() { return std::span(_sprites).first(_cells.size()); }

    HeartCells _cells;
    std::array<MobileSprite, GameData::CLASSIC_BOARD_COLUMNS> _sprites;
};

} // namespace brisel
