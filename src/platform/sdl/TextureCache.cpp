/*
 * Keeps a texture for each combination of picture, tint and orientation that has been drawn. On a
 * miss, `Get` makes room and `Upload` turns, tints and bleeds the pixels before SDL receives them,
 * so that drawing does none of this again. Entries refer to their pictures only weakly, and those
 * of pictures that are gone are dropped at the next miss. As a miss can drop entries, a reference
 * from `Get` should be used before the next call.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr Argb ALPHA_MASK = 0xFF000000;
// As a tint this is white, which changes nothing, so `Upload` skips it.
constexpr Argb COLOR_MASK = ~ALPHA_MASK;
/// Of one picture, whose tint may go through any number of values.
constexpr int MOST_COPIES = 12;

// `size` is that of the result, so for a transposed picture its height is the source's width.
// Mirroring applies to the result's rows and columns. A picture 3 wide and 2 high becomes 2 wide
// and 3 high, and its new pixel at column 1, row 2 comes from source index 1 * 3 + 2 = 5, the last
// one.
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
            to = from & COLOR_MASK;
        }
    };
    // The first pass pairs neighbours in a row, the second those in a column. A pixel that
    // receives a colour keeps its alpha of 0 and so passes nothing on: colours spread by one pixel
    // only.
    for (const std::size_t distance : {std::size_t{1}, static_cast<std::size_t>(width)}) {
        for (std::size_t i = distance; i < pixels.size(); ++i) {
            bleed(pixels[i - distance], pixels[i]);
            bleed(pixels[i], pixels[i - distance]);
        }
    }
}

void Tint(std::vector<Argb>& pixels, Rgb tint) {
    for (Argb& pixel : pixels) {
        Argb tinted = pixel & ALPHA_MASK;
        for (const int shift : {0, 8, 16}) {
            // Each channel is scaled by the tint's, with 0xFF as one, and rounded down: 0x80
            // tinted with 0x80 gives 128 * 128 / 255 = 64. The alpha was taken over untouched.
            tinted |= (pixel >> shift & 0xFF) * (tint >> shift & 0xFF) / 0xFF << shift;
        }
        pixel = tinted;
    }
}

PixelRect VisiblePart(std::span<const Argb> pixels, Size size) {
    const auto isVisible = [](Argb pixel) { return (pixel & ALPHA_MASK) != 0; };
    Rect visible;
    for (int y = 0; y < size.height; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * size.width, size.width);
        const auto left = std::find_if(row.begin(), row.end(), isVisible);
        const auto right = std::find_if(row.rbegin(), row.rend(), isVisible).base();
        // `right` is one past the last visible pixel, so a row visible from column 2 to column 5
        // adds a strip that starts at 2 and is 4 wide.
        visible = visible.Union(
            {static_cast<double>(left - row.begin()), static_cast<double>(y), static_cast<double>(right - left), 1});
    }
    return PixelRect::Nearest(visible);
}

} // namespace

const TextureCache::Entry& TextureCache::Get(const DrawCommand& command) {
    const Key key{command.pictureId, command.color, command.orientation};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // Room is made before the new entry goes in, as a crowded picture loses all its entries,
        // which would include the new one.
        MakeRoomFor(key);
        found = _entries.emplace(key, Upload(*command.picture, key)).first;
    }
    return found->second;
}

void TextureCache::MakeRoomFor(const Key& key) {
    const auto isSamePicture = [&](const auto& entry) { return entry.first.pictureId == key.pictureId; };
    // At the thirteenth combination the twelve old ones go together, and those still in use are
    // uploaded again when they are next drawn.
    const bool crowded = std::ranges::count_if(_entries, isSamePicture) >= MOST_COPIES;
    std::erase_if(_entries, [&](const auto& entry) {
        return entry.second.picture.expired() || (crowded && isSamePicture(entry));
    });
}

TextureCache::Entry TextureCache::Upload(const PixelBuffer& picture, const Key& key) {
    const Size size =
        key.orientation.transposed ? Size{picture.Height(), picture.Width()} : Size{picture.Width(), picture.Height()};
    std::vector<Argb> pixels = Orient(picture, key.orientation, size);
    // This has to wait until `Orient` has copied the pixels; from here on only the copy is read.
    picture.Shed();
    if (key.tint != COLOR_MASK) {
        Tint(pixels, key.tint);
    }
    // The alpha is the top byte, so a pixel reaches the mask's value exactly when its alpha is
    // 0xFF.
    const bool opaque = std::ranges::all_of(pixels, [](Argb pixel) { return pixel >= ALPHA_MASK; });
    if (!opaque) {
        BleedColors(pixels, size.width);
    }

    // Without an alpha channel, a picture has the format of the screen and is copied to it row by row.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SdlTexture texture(Require(SDL_CreateTexture(&_renderer, format, SDL_TEXTUREACCESS_STATIC, size.width, size.height),
                               "cannot create a texture"));
    // Both formats take four bytes a pixel with the colours in the same places, so the same data
    // and row length serve for either.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size.width * static_cast<int>(sizeof(Argb)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), size, VisiblePart(pixels, size), opaque, picture.weak_from_this()};
}

} // namespace brisel::platform
