/*
 * Frames the blocker cells with a few border pictures, turned in quarter steps. `DrawOutlines`
 * goes through a layout, and `AddTile` turns the blockers around each cell into a set of sides,
 * which picks picture and rotation from a table. The neighbours are read from the type grid, not
 * from the layout passed in.
 */
#include "vrq2/core/Outlines.h"

#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

namespace brisel {
namespace {

/// A set of a cell's sides.
using Sides = unsigned;
// One bit for each side, so that a set of sides is an index from 0 to 15. Blockers above and to
// the right give 1 | 2 = 3, a corner tile without rotation.
constexpr Sides TOP = 1, RIGHT = 2, BOTTOM = 4, LEFT = 8;
constexpr Sides ALL_SIDES = TOP | RIGHT | BOTTOM | LEFT;

struct Tile {
    std::string_view picture;
    /// In degrees, clockwise.
    int rotation;
};

/// The tile whose sides without a border are the given ones.
constexpr auto TILE_BY_OPEN_SIDES = [] {
    using Assets = GameAssetStore;
    std::array<Tile, ALL_SIDES + 1> tiles{};
    tiles[0] = {Assets::outline_four, 0};
    tiles[TOP] = {Assets::outline_three, 0};
    tiles[RIGHT] = {Assets::outline_three, 90};
    tiles[BOTTOM] = {Assets::outline_three, 180};
    tiles[LEFT] = {Assets::outline_three, -90};
    tiles[LEFT | RIGHT] = {Assets::outline_line, 0};
    tiles[TOP | BOTTOM] = {Assets::outline_line, 90};
    tiles[TOP | RIGHT] = {Assets::outline_two, 0};
    tiles[RIGHT | BOTTOM] = {Assets::outline_two, 90};
    tiles[BOTTOM | LEFT] = {Assets::outline_two, 180};
    tiles[LEFT | TOP] = {Assets::outline_two, -90};
    tiles[LEFT | TOP | RIGHT] = {Assets::outline_one, 0};
    tiles[TOP | RIGHT | BOTTOM] = {Assets::outline_one, 90};
    tiles[RIGHT | BOTTOM | LEFT] = {Assets::outline_one, 180};
    tiles[BOTTOM | LEFT | TOP] = {Assets::outline_one, -90};
    tiles[ALL_SIDES] = {Assets::outline_blank, 0};
    return tiles;
}();

Sides SidesFacingBlockers(Cell cell) {
    const auto sideIfBlocked = [cell](MatchDirection direction, Sides side) {
        const Cell neighbour = cell + StepOf(direction);
        // A neighbour off the board counts as no blocker, so the border stays closed along the
        // board's edge. The test for it must come before the grid is read.
        return neighbour.IsOnBoard() && GameRegistry::PieceTypeGrid[neighbour] == MatchPieceType::BLOCKER ? side : 0;
    };
    return sideIfBlocked(MatchDirection::UP, TOP) | sideIfBlocked(MatchDirection::RIGHT, RIGHT) |
           sideIfBlocked(MatchDirection::DOWN, BOTTOM) | sideIfBlocked(MatchDirection::LEFT, LEFT);
}

} // namespace

Outlines::Outlines() : WIDTH(GameData::PieceWidth), HEIGHT(GameData::PieceHeight) {}

void Outlines::DrawOutlines(const Layout& layout) {
    _tiles.clear();
    for (const LayoutCell& record : layout) {
        if (!record.Locked) {
            AddTile(record.GetCell());
        }
    }
}

void Outlines::AddTile(Cell cell) {
    const Tile& look = TILE_BY_OPEN_SIDES.at(SidesFacingBlockers(cell));
    MobileBitmap& tile = _tiles.emplace_back();
    tile.touchable = false;
    tile.ApplyTexture(look.picture);

    // A quarter turn exchanges width and height. For a cell of 60 by 50 the tile is made 50 by 60,
    // and covers 60 by 50 once turned.
    const bool sideways = look.rotation % 180 != 0;
    tile.SetWidth(sideways ? HEIGHT : WIDTH);
    tile.SetHeight(sideways ? WIDTH : HEIGHT);
    tile.rotation = look.rotation;

    // The tile has turned about its corner, and is shifted back by as much as it has swung out.
    const platform::Rect turned = tile.Bounds();
    // Turned by 90 degrees, that tile reaches from -60 to 0, so `turned.x` is -60 and subtracting
    // it moves the tile 60 to the right, back onto its cell.
    tile.x = GameRegistry::GameArea->x + cell.column * WIDTH - turned.x;
    tile.y = GameRegistry::GameArea->y + cell.row * HEIGHT - turned.y;
}

void Outlines::AddToDisplayList() {
    for (MobileBitmap& tile : _tiles) {
        tile.AddToDisplayList();
    }
}

void Outlines::RemoveFromDisplayList() {
    for (MobileBitmap& tile : _tiles) {
        tile.RemoveFromDisplayList();
    }
}

} // namespace brisel
