#pragma once

#include "platform/display/PixelBuffer.h"
#include "platform/display/TextField.h"

#include <map>
#include <string>

namespace brisel::platform {

class Typeface;

/// What decides the pixels of a text, apart from its font.
struct TextStyle {
    double size = 0;
    Rgb color = 0;
    TextAlign align = TextAlign::LEFT;
    bool kerning = true;
    AntiAlias antiAlias = AntiAlias::NORMAL;

    auto operator<=>(const TextStyle&) const = default;
};

/// A measured text. Its picture is made when it is first drawn.
class TextBlock {
public:
    /// The space left around the lines, in pixels.
    static constexpr int MARGIN = 2;

    TextBlock(std::shared_ptr<Typeface> typeface, std::string_view text, const TextStyle& style);

    Size GetSize() const { return _size; }
    const PixelBuffer& Picture() const;

private:
    std::shared_ptr<Typeface> _typeface;
    std::vector<std::string> _lines;
    TextStyle _style;
    Size _size;
    mutable Texture _picture;
};

/// A font file, and the texts that have been set in it.
class Font {
public:
    /// Throws, naming the file, when it is missing or is no font.
    explicit Font(const std::string& file);

    /// Equal texts share one block.
    std::shared_ptr<const TextBlock> Layout(std::string_view text, const TextStyle& style);
    /// The width in pixels of one line, without margins.
    int Measure(std::string_view line, double size);

private:
    std::shared_ptr<Typeface> _typeface;
    std::map<std::pair<TextStyle, std::string>, std::shared_ptr<const TextBlock>> _blocks;
};

} // namespace brisel::platform
