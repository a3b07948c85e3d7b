/*
 * Cuts a sheet into cells and keeps each as a scaled texture, replacing the tiles held before.
 */
#include "KVR_Vantle/display/bitmap/Tilesheet.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/DisplayUtils.h"

#include <algorithm>

namespace brisel {

void Tilesheet::CreateTilesheet(const platform::PixelBuffer& sheet, int numTiles, int tileWidth, int tileHeight,
                                ScaleModeEnum scaleMode) {
    // Integer division drops a partial cell at the edge: 100 pixels hold 3 tiles of 32.
    const int columns = sheet.Width() / tileWidth;
    const int rows = sheet.Height() / tileHeight;
    _tiles.clear();
    for (int tile = 0; tile < std::min(numTiles, columns * rows); ++tile) {
        // With 3 columns, tile 5 lies in column 2 of row 1.
        const platform::PixelRect cell{tile % columns * tileWidth, tile / columns * tileHeight, tileWidth, tileHeight};
        _tiles.push_back(Global::DisplayUtilsRef->ScaleTexture(platform::Crop(sheet, cell), scaleMode));
    }
}

} // namespace brisel
