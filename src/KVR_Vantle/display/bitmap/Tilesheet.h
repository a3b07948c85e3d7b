#pragma once

#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "platform/display/PixelBuffer.h"

#include <vector>

namespace brisel {

/// The equal cells of a sheet, row by row from the top, each scaled for the screen.
class Tilesheet {
public:
    /// Stops at `numTiles`, or when the whole cells run out.
    void CreateTilesheet(const platform::PixelBuffer& sheet, int numTiles, int tileWidth, int tileHeight,
                         ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);

    const platform::Texture& GetTile(std::size_t index) const { return _tiles.at(index); }
    const std::vector<platform::Texture>& Tiles() const { return _tiles; }

private:
    std::vector<platform::Texture> _tiles;
};

} // namespace brisel
