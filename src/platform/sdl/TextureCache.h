#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/PixelBuffer.h"
#include "platform/sdl/Sdl.h"

#include <map>

namespace brisel::platform {

/// The renderer's copies of the pictures, which go when the pictures do. A picture is uploaded once for each
/// orientation and tint that it is drawn in, since the software renderer is slow at both.
class TextureCache {
public:
    struct Entry {
        SdlTexture texture;
        Size size;
        /// The part that is not clear.
        PixelRect visible;
        bool opaque = false;
        std::weak_ptr<const PixelBuffer> picture;
    };

    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// The command's picture, turned and tinted as the command says.
    const Entry& Get(const DrawCommand& command);
    void Clear() { _entries.clear(); }

private:
    struct Key {
        std::uint64_t pictureId = 0;
        Rgb tint = 0;
        Orientation orientation;

        auto operator<=>(const Key&) const = default;
    };

    void MakeRoomFor(const Key& key);
    Entry Upload(const PixelBuffer& picture, const Key& key);

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
};

} // namespace brisel::platform
