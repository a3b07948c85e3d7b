#pragma once

#include "platform/display/Font.h"

#include <SDL_ttf.h>

namespace brisel::platform {

/// Measures and paints single lines in one font file, at any size.
class Typeface {
public:
    explicit Typeface(std::string file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    int LineHeight(const TextStyle& style);
    int LineWidth(const std::string& line, const TextStyle& style);
    /// Writes the line's coverage into the alpha of `canvas`, with its top-left corner at the given pixel.
    void PaintLine(const std::string& line, const TextStyle& style, std::span<Argb> canvas, Size canvasSize, int left,
                   int top);

private:
    TTF_Font* Face(const TextStyle& style);
    std::string Glyphs(std::string line) const;

    std::string _file;
    bool _dottedZero = false;
    /// One open font for each size and way of setting it, since changing those empties a font's glyph cache.
    std::map<std::tuple<int, AntiAlias, bool>, TTF_Font*> _faces;
};

} // namespace brisel::platform
