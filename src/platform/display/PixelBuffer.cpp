/*
 * Keeps pictures whose pixels can be dropped and made again. Resample gives its result a recipe
 * that reads the source, so Shed can free the pixels and the next call of Pixels runs the recipe.
 * The recipe shares ownership of the source, which therefore lives at least as long as the scaled
 * picture.
 */
#include "platform/display/PixelBuffer.h"

#include "platform/display/Resampler.h"

#include <algorithm>
#include <stdexcept>

namespace brisel::platform {
namespace {

// Counting up before use makes the first id 1, which leaves 0 to mean no picture, as in Image.
std::uint64_t lastId = 0;

} // namespace

PixelBuffer::PixelBuffer(Size size, std::vector<Argb> pixels, Recipe recipe)
    : _size(size), _id(++lastId), _pixels(std::move(pixels)), _recipe(std::move(recipe)) {
    if (size.width < 1 || size.height < 1 || _pixels.size() != static_cast<std::size_t>(size.width) * size.height) {
        throw std::logic_error("A picture must have at least one pixel, and as many as its size says.");
    }
}

std::span<const Argb> PixelBuffer::Pixels() const {
    // Empty means shed, since the constructor refuses a picture without pixels.
    if (_pixels.empty()) {
        _pixels = _recipe();
    }
    return _pixels;
}

Argb PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
        return 0;
    }
    return Pixels()[static_cast<std::size_t>(y) * Width() + x];
}

void PixelBuffer::Shed() const {
    if (_recipe) {
        // Clearing would keep the storage. Spans that Pixels gave out earlier are invalid after
        // this.
        _pixels = std::vector<Argb>();
    }
}

Texture Crop(const PixelBuffer& source, const PixelRect& area) {
    if (area != area.Intersection({0, 0, source.Width(), source.Height()})) {
        throw std::logic_error("The part to copy must lie within the picture.");
    }
    std::vector<Argb> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y; y < area.Bottom(); ++y) {
        const auto row = source.Pixels().subspan(static_cast<std::size_t>(y) * source.Width() + area.x, area.width);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return std::make_shared<PixelBuffer>(Size{area.width, area.height}, std::move(pixels));
}

Texture Resample(const Texture& source, Size size) {
    const Size sourceSize{source->Width(), source->Height()};
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    if (size == sourceSize) {
        return source;
    }
    const auto recipe = [source, sourceSize, size] {
        std::vector<Argb> pixels = ResamplePixels(source->Pixels(), sourceSize, size);
        source->Shed();
        return pixels;
    };
    return std::make_shared<PixelBuffer>(size, recipe(), recipe);
}

} // namespace brisel::platform
