#pragma once

#include "KVR_Vantle/data/FontClass.h"
#include "KVR_Vantle/display/bitmap/Animation.h"
#include "KVR_Vantle/display/bitmap/Tilesheet.h"
#include "KVR_Vantle/enums/ScaleModeEnum.h"
#include "platform/Events.h"

#include <map>
#include <string>
#include <string_view>

namespace brisel {

namespace platform {
class Font;
struct Sound;
} // namespace platform

/// Names a picture that is read from the package on first use instead of being loaded at the start.
struct ImageClass {
    std::string_view path;
};

/// The store of all loaded media, by asset path. Looking up a path that holds nothing gives null.
class MediaContainer : public platform::Tracked {
public:
    /// Stores the picture scaled for the screen. Throws when the path already holds one.
    void AddTexture(std::string_view path, const platform::Texture& pixels, ScaleModeEnum scaleMode);
    platform::Texture GetTexture(std::string_view path) const;
    void DeleteTexture(std::string_view path);
    platform::Texture GetEmbeddedTexture(const ImageClass& imageClass, ScaleModeEnum scaleMode);

    /// Starts loading the sound; `onComplete` runs once it is in. Throws when the path already holds one.
    void AddAudio(std::string_view path, const platform::Handler& onComplete);
    std::shared_ptr<const platform::Sound> GetAudio(std::string_view path) const;

    std::shared_ptr<platform::Font> GetFont(const FontClass& fontClass);

    /// Cuts the picture at `path` into frames, row by row, and stores the animation in the picture's place.
    void GenerateAnimation(std::string_view path, int frameWidth, int frameHeight, int numFrames, int fps = 60,
                           ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);
    const Animation* GetAnimation(std::string_view path) const;

    /// Cuts the picture at `path` into tiles, and stores the sheet in the picture's place.
    void GenerateTilesheet(std::string_view path, int numTiles, int tileWidth, int tileHeight,
                           ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);
    const Tilesheet* GetTilesheet(std::string_view path) const;

private:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    platform::Texture TakeTexture(std::string_view path);

    Table<platform::Texture> _images;
    Table<std::shared_ptr<const platform::Sound>> _audio;
    Table<Animation> _animations;
    Table<Tilesheet> _tilesheets;
};

} // namespace brisel
