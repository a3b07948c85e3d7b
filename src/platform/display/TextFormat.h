#pragma once

#include "platform/Geometry.h"

#include <memory>

namespace brisel::platform {

class Font;

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextFormat {
    /// A text without a font is neither measured nor shown.
    std::shared_ptr<Font> font{};
    /// The height of the em square, in pixels.
    double size = 12;
    Rgb color = 0;
    /// How the lines of one text lie against each other.
    TextAlign align = TextAlign::LEFT;
    bool kerning = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace brisel::platform
