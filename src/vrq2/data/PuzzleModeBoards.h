#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "platform/Geometry.h"
#include "vrq2/data/Grid.h"

#include <vector>

namespace brisel {

/// A wall or a rock of a level's layout.
struct LayoutCell {
    int Row = 0;
    int Column = 0;
    /// A wall that is not drawn.
    bool Transparent = false;
    /// A rock rather than a wall.
    bool Locked = false;
    /// A rock's hit points.
    int HP = 0;

    Cell GetCell() const { return {Row, Column}; }
    bool operator==(const LayoutCell&) const = default;
};

/// The walls and rocks of one level, in reading order.
using Layout = std::vector<LayoutCell>;

/// The levels' layouts, decoded from images with one pixel for each cell.
class PuzzleModeBoards {
public:
    STATIC_CLASS(PuzzleModeBoards, "The PuzzleModeBoards should not be instantiated.");

    // The palette. Any other colour is an ordinary cell too.
    static constexpr platform::Rgb NORMAL_PIECE = 0xFFFFFF;
    static constexpr platform::Rgb BLOCKER = 0x000000;
    static constexpr platform::Rgb TRANSPARENT_BLOCKER = 0xFF0000;
    static constexpr platform::Rgb LOCKED_PIECE_1 = 0x00FF00;
    static constexpr platform::Rgb LOCKED_PIECE_2 = 0x0000FF;
    static constexpr platform::Rgb LOCKED_PIECE_3 = 0xFFFF00;

    /// Decodes `GameAssetStore::blockerLocations`. Throws, naming the image, when one is not the size of the board.
    static void Initialize();

    /// Indexed by level.
    static const std::vector<Layout>& Boards() { return _boards; }
    /// The layout of the player's current level.
    static const Layout& CurrentLayout();
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState() { _boards.clear(); }

private:
    static inline std::vector<Layout> _boards;
};

} // namespace brisel
