#include "platform/sdl/Typeface.h"

#include "platform/sdl/Surface.h"

#include <algorithm>

namespace brisel::platform {
namespace {

/// Sizes are whole points, so a resolution of a quarter of 72 dots an inch gives steps of a quarter of a pixel.
constexpr int POINTS_PER_PIXEL = 4;
constexpr unsigned RESOLUTION = 72 / POINTS_PER_PIXEL;

} // namespace

Typeface::Typeface(std::string file) : _file(std::move(file)) {
    Require(TTF_Init() == 0, "cannot start the font library");
    // A broken file should stop the start, not the first text that needs it.
    const char* family = TTF_FontFaceFamilyName(Face({.size = 12}));
    _dottedZero = family != nullptr && std::string_view(family).starts_with("Dosis");
}

Typeface::~Typeface() {
    for (const auto& [key, face] : _faces) {
        TTF_CloseFont(face);
    }
    TTF_Quit();
}

int Typeface::LineHeight(const TextStyle& style) {
    return TTF_FontHeight(Face(style));
}

int Typeface::LineWidth(const std::string& line, const TextStyle& style) {
    int width = 0;
    Require(TTF_SizeUTF8(Face(style), Glyphs(line).c_str(), &width, nullptr) == 0, "cannot measure a text");
    return width;
}

void Typeface::PaintLine(const std::string& line, const TextStyle& style, std::span<Argb> canvas, Size canvasSize,
                         int left, int top) {
    const SdlSurface surface(TTF_RenderUTF8_Blended(Face(style), Glyphs(line).c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}));
    if (!surface) {
        return; // a line without width
    }
    const std::vector<Argb> glyphs = PixelsOf(*surface);
    const int width = std::min(surface->w, canvasSize.width - left);
    const int height = std::min(surface->h, canvasSize.height - top);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Argb& pixel = canvas[(top + y) * canvasSize.width + left + x];
            pixel = std::max(pixel, glyphs[y * surface->w + x] | style.color);
        }
    }
}

/// A bold zero with a dot in it reads as an eight, so the capital O, of the same shape, takes its place.
std::string Typeface::Glyphs(std::string line) const {
    if (_dottedZero) {
        std::ranges::replace(line, '0', 'O');
    }
    return line;
}

TTF_Font* Typeface::Face(const TextStyle& style) {
    const int points = std::max(static_cast<int>(std::lround(style.size * POINTS_PER_PIXEL)), POINTS_PER_PIXEL);
    const std::tuple key(points, style.antiAlias, style.kerning);
    auto found = _faces.find(key);
    if (found == _faces.end()) {
        TTF_Font* face =
            Require(TTF_OpenFontDPI(_file.c_str(), points, RESOLUTION, RESOLUTION), "cannot load the font " + _file);
        TTF_SetFontHinting(face, style.antiAlias == AntiAlias::ADVANCED ? TTF_HINTING_NORMAL : TTF_HINTING_LIGHT);
        TTF_SetFontKerning(face, static_cast<int>(style.kerning));
        found = _faces.emplace(key, face).first;
    }
    return found->second;
}

} // namespace brisel::platform
