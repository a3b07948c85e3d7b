/*
 * Lays out texts in a typeface and keeps the blocks for reuse. Layout finds a block by its style
 * and text or creates it; creation splits the text and measures the lines, while painting waits
 * for the first call of Picture. Blocks share ownership of the typeface and so may outlive the
 * font.
 */
#include "platform/display/Font.h"

#include "platform/sdl/Typeface.h"

#include <algorithm>

namespace brisel::platform {
namespace {

/// Texts that no field shows are kept up to this number, since scores and counts keep coming back.
constexpr std::size_t KEPT_BLOCKS = 256;

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // Each line break starts a new line, even an empty one: a text that ends in a break gives an
    // empty last line, and an empty text gives one empty line. A block is therefore at least one
    // line high.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.emplace_back(text);
    return lines;
}

int Indent(TextAlign align, int spareWidth) {
    // With 10 pixels to spare, a centred line moves by 5 and a line aligned to the right by all
    // 10.
    return align == TextAlign::LEFT ? 0 : spareWidth / (align == TextAlign::CENTER ? 2 : 1);
}

} // namespace

TextBlock::TextBlock(std::shared_ptr<Typeface> typeface, std::string_view text, const TextStyle& style)
    : _typeface(std::move(typeface)), _lines(SplitLines(text)), _style(style) {
    int width = 0;
    for (const std::string& line : _lines) {
        width = std::max(width, _typeface->LineWidth(line, _style));
    }
    _size = {width + 2 * MARGIN, static_cast<int>(_lines.size()) * _typeface->LineHeight(_style) + 2 * MARGIN};
}

const PixelBuffer& TextBlock::Picture() const {
    if (!_picture) {
        // Even the clear pixels have the text's colour, so that scaling leaves no dark rim.
        std::vector<Argb> pixels(static_cast<std::size_t>(_size.width) * _size.height, _style.color);
        int y = MARGIN;
        for (const std::string& line : _lines) {
            // This is not negative, because the constructor made the block as wide as its widest
            // line.
            const int spareWidth = _size.width - 2 * MARGIN - _typeface->LineWidth(line, _style);
            _typeface->PaintLine(line, _style, pixels, _size, MARGIN + Indent(_style.align, spareWidth), y);
            y += _typeface->LineHeight(_style);
        }
        _picture = std::make_shared<PixelBuffer>(_size, std::move(pixels));
    }
    return *_picture;
}

Font::Font(const std::string& file) : _typeface(std::make_shared<Typeface>(file)) {}

std::shared_ptr<const TextBlock> Font::Layout(std::string_view text, const TextStyle& style) {
    // A count of 1 means that only this cache still holds the block. Blocks in use stay, so the
    // cache can exceed the limit. Pruning must precede the lookup, or it could erase the new block
    // while `block` still refers to it.
    if (_blocks.size() > KEPT_BLOCKS) {
        std::erase_if(_blocks, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    // An unknown key gets a null pointer here, which is then filled in place through the
    // reference.
    std::shared_ptr<const TextBlock>& block = _blocks[{style, std::string(text)}];
    if (!block) {
        block = std::make_shared<TextBlock>(_typeface, text, style);
    }
    return block;
}

int Font::Measure(std::string_view line, double size) {
    return _typeface->LineWidth(std::string(line), {.size = size});
}

} // namespace brisel::platform
