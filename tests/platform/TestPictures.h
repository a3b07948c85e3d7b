/*
 * Makes pictures of a single colour for tests, opaque white by default.
 */
#pragma once

#include "platform/display/PixelBuffer.h"

namespace brisel {

inline platform::Texture SolidPicture(int width, int height, platform::Argb color = 0xFFFFFFFF) {
    // Widening `width` first keeps the product from overflowing an int.
    return std::make_shared<platform::PixelBuffer>(
        platform::Size{width, height}, std::vector<platform::Argb>(static_cast<std::size_t>(width) * height, color));
}

} // namespace brisel
