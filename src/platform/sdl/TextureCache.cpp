#include "platform/sdl/TextureCache.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr Argb ALPHA_MASK = 0xFF000000;

std::vector<Argb> Orient(const PixelBuffer& picture, Orientation orientation, Size size) {
    const std::span<const Argb> source = picture.Pixels();
    if (orientation == Orientation{}) {
        return {source.begin(), source.end()};
    }
    std::vector<Argb> pixels(source.size());
    for (int y = 0; y < size.height; ++y) {
        const int row = orientation.mirrorY ? size.height - 1 - y : y;
        for (int x = 0; x < size.width; ++x) {
            const int column = orientation.mirrorX ? size.width - 1 - x : x;
            pixels[y * size.width + x] =
                source[orientation.transposed ? column * size.height + row : row * size.width + column];
        }
    }
    return pixels;
}

/// Gives each clear pixel the colour of a visible neighbour. Scaling mixes neighbours whatever their alpha, so the
/// black that clear pixels usually hold would show as a dark rim.
void BleedColors(std::vector<Argb>& pixels, int width) {
    const auto bleed = [](Argb from, Argb& to) {
        if ((to & ALPHA_MASK) == 0 && (from & ALPHA_MASK) != 0) {
            to = from & ~ALPHA_MASK;
        }
    };
    for (const std::size_t distance : {std::size_t{1}, static_cast<std::size_t>(width)}) {
        for (std::size_t i = distance; i < pixels.size(); ++i) {
            bleed(pixels[i - distance], pixels[i]);
            bleed(pixels[i], pixels[i - distance]);
        }
    }
}

} // namespace

const TextureCache::Entry& TextureCache::Get(const PixelBuffer& picture, Orientation orientation) {
    const std::pair key(picture.Id(), orientation);
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.picture.expired(); });
        found = _entries.emplace(key, Upload(picture, orientation)).first;
    }
    return found->second;
}

TextureCache::Entry TextureCache::Upload(const PixelBuffer& picture, Orientation orientation) {
    const Size size =
        orientation.transposed ? Size{picture.Height(), picture.Width()} : Size{picture.Width(), picture.Height()};
    std::vector<Argb> pixels = Orient(picture, orientation, size);
    picture.Shed();
    const bool opaque = std::ranges::all_of(pixels, [](Argb pixel) { return pixel >= ALPHA_MASK; });
    if (!opaque) {
        BleedColors(pixels, size.width);
    }

    SdlTexture texture(Require(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height),
        "cannot create a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size.width * static_cast<int>(sizeof(Argb)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), size, opaque, picture.weak_from_this()};
}

} // namespace brisel::platform
