/*
 * Turns each level's loaded layout image into a list of walls and rocks, one pixel for each cell.
 * Initialize decodes every image that GameAssetStore::GenerateAnimations has collected, so it must
 * run after that; CurrentLayout then picks a list by the player's level.
 */
#include "vrq2/data/PuzzleModeBoards.h"

#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/data/GameAssetStore.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace brisel {

namespace {

std::optional<LayoutCell> DecodePixel(Cell cell, platform::Argb pixel) {
    constexpr platform::Argb WITHOUT_ALPHA = 0xFFFFFF;
    const auto wall = [cell](bool transparent) { return LayoutCell{cell.row, cell.column, transparent, false, 0}; };
    const auto rock = [cell](int hp) { return LayoutCell{cell.row, cell.column, false, true, hp}; };

    // Alpha is masked off before the match: 0xFF00FF00 becomes 0x00FF00, a rock with 1 hit point.
    // An ordinary cell yields no record.
    switch (pixel & WITHOUT_ALPHA) {
    case PuzzleModeBoards::BLOCKER:
        return wall(false);
    case PuzzleModeBoards::TRANSPARENT_BLOCKER:
        return wall(true);
    case PuzzleModeBoards::LOCKED_PIECE_1:
        return rock(1);
    case PuzzleModeBoards::LOCKED_PIECE_2:
        return rock(2);
    case PuzzleModeBoards::LOCKED_PIECE_3:
        return rock(3);
    default:
        return std::nullopt;
    }
}

Layout DecodeLevel(std::size_t level) {
    const platform::Texture& image = GameAssetStore::blockerLocations[level];
    // Checked before any pixel is read, so a missing image fails here too.
    if (!image || image->Width() != GameData::CLASSIC_BOARD_COLUMNS ||
        image->Height() != GameData::CLASSIC_BOARD_ROWS) {
        throw std::runtime_error("The layout image " + std::string(GameAssetStore::blockerLocationMaps[level].path) +
                                 " must be 9 x 9 pixels.");
    }

    Layout layout;
    for (const Cell cell : ALL_CELLS) {
        // GetPixel takes x before y, hence the column first.
        if (const auto record = DecodePixel(cell, image->GetPixel(cell.column, cell.row))) {
            layout.push_back(*record);
        }
    }
    return layout;
}

} // namespace

void PuzzleModeBoards::Initialize() {
    _boards.clear();
    for (std::size_t level = 0; level < GameAssetStore::blockerLocations.size(); ++level) {
        _boards.push_back(DecodeLevel(level));
    }
}

const Layout& PuzzleModeBoards::CurrentLayout() {
    // Throws std::out_of_range for a level without a layout, as before Initialize. The reference
    // lasts only until the boards are rebuilt or reset.
    return _boards.at(AppRegistry::CurrentPlayer->CurrentLevel);
}

} // namespace brisel
