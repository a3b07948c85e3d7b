#include "platform/display/Rasteriser.h"

#include <algorithm>

namespace brisel::platform {
namespace {

/// Coverage is exact along a row, and sampled this often down it.
constexpr int SCANLINES_PER_ROW = 4;

void FindCrossings(std::span<const Point> outline, double y, std::vector<double>& crossings) {
    crossings.clear();
    Point from = outline.back();
    for (const Point& to : outline) {
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        }
        from = to;
    }
    std::ranges::sort(crossings);
}

/// Notes that the coverage changes by `amount` from `x` onwards, shared between the two pixels that it affects.
void AddEdge(std::vector<double>& changes, double x, double amount) {
    x = std::clamp(x, 0.0, static_cast<double>(changes.size() - 2));
    const auto pixel = static_cast<std::size_t>(x);
    const double uncovered = x - static_cast<double>(pixel);
    changes[pixel] += amount * (1 - uncovered);
    changes[pixel + 1] += amount * uncovered;
}

} // namespace

Texture RasterisePolygon(std::span<const Point> outline, Size size, Rgb color) {
    constexpr double SCANLINE_ALPHA = 255.0 / SCANLINES_PER_ROW;
    std::vector<Argb> pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    std::vector<double> changes(size.width + 2);
    std::vector<double> crossings;
    for (int row = 0; row < size.height; ++row) {
        std::ranges::fill(changes, 0);
        for (int scanline = 0; scanline < SCANLINES_PER_ROW; ++scanline) {
            FindCrossings(outline, row + (scanline + 0.5) / SCANLINES_PER_ROW, crossings);
            for (std::size_t i = 0; i < crossings.size(); ++i) {
                AddEdge(changes, crossings[i], i % 2 == 0 ? SCANLINE_ALPHA : -SCANLINE_ALPHA);
            }
        }
        double alpha = 0.5; // so that cutting off the fraction rounds
        for (int column = 0; column < size.width; ++column) {
            alpha += changes[column];
            pixels.push_back(static_cast<Argb>(alpha) << 24 | color);
        }
    }
    return std::make_shared<PixelBuffer>(size, std::move(pixels));
}

} // namespace brisel::platform
