#pragma once

#include "KVR_Vantle/display/bitmap/MobileBitmap.h"
#include "vrq2/data/PuzzleModeBoards.h"

#include <deque>

namespace brisel {

/// The border around a level's walls: one tile for each blocker cell, open towards the blockers next to it.
class Outlines {
public:
    /// Takes the size of a cell from the board, which must exist.
    Outlines();

    /// Replaces the tiles by those of a layout. The board must have been generated from it.
    void DrawOutlines(const Layout& layout);
    void AddToDisplayList();
    void RemoveFromDisplayList();

private:
    void AddTile(Cell cell);

    /// The size of a cell, in pixels.
    const double WIDTH;
    const double HEIGHT;
    std::deque<MobileBitmap> _tiles;
};

} // namespace brisel
