#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace brisel::platform {

/// A picture that never changes, so that any number of images can share it and a renderer uploads it once.
class PixelBuffer : public std::enable_shared_from_this<PixelBuffer> {
public:
    /// Makes the pixels again, row by row from the top.
    using Recipe = std::function<std::vector<Argb>()>;

    PixelBuffer(Size size, std::vector<Argb> pixels, Recipe recipe = {});

    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    /// Unique for the whole run, unlike the buffer's address.
    std::uint64_t Id() const { return _id; }

    std::span<const Argb> Pixels() const;
    Argb GetPixel(int x, int y) const;

    /// Frees the pixels if a recipe can bring them back. A renderer calls this once it has its own copy.
    void Shed() const;

private:
    Size _size;
    std::uint64_t _id;
    mutable std::vector<Argb> _pixels;
    Recipe _recipe;
};

using Texture = std::shared_ptr<const PixelBuffer>;

/// A copy of a part of the picture, which must lie within it.
Texture Crop(const PixelBuffer& source, const PixelRect& area);
/// The picture smoothly scaled to a size; the picture itself when it has that size.
Texture Resample(const Texture& source, Size size);

} // namespace brisel::platform
