#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"

#include <deque>
#include <span>

namespace brisel {

struct LayoutCell;

/// The border around a level's walls: one tile for each blocker cell, open towards the blockers next to it.
class Outlines {
public:
    /// Takes the size of a cell from the board, which must exist.
    Outlines();

    /// Replaces the tiles by those of a layout. The board must have been generated from it.
    void DrawOutlines(std::span<const LayoutCell> layout);
    void AddToDisplayList();
    void RemoveFromDisplayList();

private:
    void AddTile(int row, int column);

    /// The size of a cell, in pixels.
    const double WIDTH;
    const double HEIGHT;
    std::deque<MobileBitmap> _tiles;
};

} // namespace brisel
