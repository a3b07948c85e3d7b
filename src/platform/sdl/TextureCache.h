#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/PixelBuffer.h"
#include "platform/sdl/Sdl.h"

#include <map>

namespace brisel::platform {

/// The renderer's copies of the pictures. A picture is uploaded once for each orientation that it is drawn in, since
/// the software renderer turns pictures slowly, and its copies go when it does.
class TextureCache {
public:
    struct Entry {
        SdlTexture texture;
        Size size;
        bool opaque = false;
        std::weak_ptr<const PixelBuffer> picture;
    };

    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    const Entry& Get(const PixelBuffer& picture, Orientation orientation);
    void Clear() { _entries.clear(); }

private:
    Entry Upload(const PixelBuffer& picture, Orientation orientation);

    SDL_Renderer& _renderer;
    std::map<std::pair<std::uint64_t, Orientation>, Entry> _entries;
};

} // namespace brisel::platform
