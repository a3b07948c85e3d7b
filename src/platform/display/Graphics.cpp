/*
 * Collects filled figures and hands them to a draw list. The filling methods reduce a shape to its
 * bounds and, unless it is a plain rectangle, a polygon outline, which AddFigure keeps in a
 * reusable slot. Draw walks the slots in the order they were filled. An axis-aligned plain
 * rectangle goes to the list as it is; other figures are rasterised under the transform's linear
 * part, and that picture stays in the slot until this part changes or Clear drops it.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DrawList.h"
#include "platform/display/Rasteriser.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace brisel::platform {
namespace {

constexpr int SEGMENTS_PER_CORNER = 12;

Rect BoundsOf(std::span<const Point> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

/// Fills `outline`, which is empty.
void RoundedOutline(const Rect& rect, double radiusX, double radiusY, std::vector<Point>& outline) {
    const std::array<Point, 4> centers{{{rect.Right() - radiusX, rect.Bottom() - radiusY},
                                        {rect.x + radiusX, rect.Bottom() - radiusY},
                                        {rect.x + radiusX, rect.y + radiusY},
                                        {rect.Right() - radiusX, rect.y + radiusY}}};
    outline.reserve(centers.size() * (SEGMENTS_PER_CORNER + 1));
    for (int corner = 0; corner < std::ssize(centers); ++corner) {
        for (int step = 0; step <= SEGMENTS_PER_CORNER; ++step) {
            // Corner 1 at step 6 gives 1.5 quarter turns, or 135 degrees, which is the lower left
            // as y grows downwards. A corner's last angle is the next one's first, so the straight
            // sides need no points of their own.
            const double angle = (corner + static_cast<double>(step) / SEGMENTS_PER_CORNER) * std::numbers::pi / 2;
            outline.push_back(
                {centers[corner].x + radiusX * std::cos(angle), centers[corner].y + radiusY * std::sin(angle)});
        }
    }
}

} // namespace

void Graphics::Clear() {
    // The pictures go at once; the outlines' storage stays for the figures to come.
    for (const Figure& figure : Figures()) {
        // AddFigure does not reset this, so a picture left here would show again when the slot is
        // reused under the same linear transform.
        figure.raster = nullptr;
    }
    _count = 0;
}

void Graphics::FillRect(const Rect& rect, Rgb color, double alpha) {
    if (!rect.IsEmpty()) {
        AddFigure(rect, color, alpha);
    }
}

void Graphics::FillRoundRect(const Rect& rect, double cornerWidth, double cornerHeight, Rgb color, double alpha) {
    if (!rect.IsEmpty()) {
        // A corner wider than the figure is cut to its width: 30 on a width of 20 gives a radius
        // of 10.
        const double radiusX = std::min(cornerWidth, rect.width) / 2;
        const double radiusY = std::min(cornerHeight, rect.height) / 2;
        RoundedOutline(rect, radiusX, radiusY, AddFigure(rect, color, alpha).outline);
    }
}

void Graphics::FillCircle(Point center, double radius, Rgb color, double alpha) {
    const double diameter = 2 * radius;
    FillRoundRect({center.x - radius, center.y - radius, diameter, diameter}, diameter, diameter, color, alpha);
}

void Graphics::FillPolygon(std::span<const Point> outline, Rgb color, double alpha) {
    // Also keeps BoundsOf from an empty range, which minmax does not allow.
    if (outline.size() >= 3) {
        AddFigure(BoundsOf(outline), color, alpha).outline.assign(outline.begin(), outline.end());
    }
}

Graphics::Figure& Graphics::AddFigure(const Rect& bounds, Rgb color, double alpha) {
    if (_count == _figures.size()) {
        _figures.emplace_back();
    }
    // The reference holds until the next call, which may move the vector's storage.
    Figure& figure = _figures[_count++];
    figure.bounds = bounds;
    figure.outline.clear();
    figure.color = color;
    figure.alpha = alpha;
    return figure;
}

Rect Graphics::Bounds() const {
    Rect bounds;
    for (const Figure& figure : Figures()) {
        bounds = bounds.Union(figure.bounds);
    }
    return bounds;
}

void Graphics::Draw(DrawList& list, const DrawState& state) const {
    for (const Figure& figure : Figures()) {
        DrawState figureState = state;
        figureState.alpha *= figure.alpha;
        if (figure.outline.empty() && state.transform.IsAxisAligned()) {
            list.AddRect(figure.bounds, figure.color, figureState);
            continue;
        }
        figure.Rasterise(state.transform);
        // Scale and rotation are already in the pixels, so only a translation is left.
        figureState.transform =
            Matrix::Translation(state.transform.tx + figure.rasterOffset.x, state.transform.ty + figure.rasterOffset.y);
        list.AddPicture(*figure.raster, figureState);
    }
}

void Graphics::Figure::Rasterise(const Matrix& transform) const {
    // Without the translation, a figure that only moves compares equal and keeps its picture.
    const Matrix linear{transform.a, transform.b, transform.c, transform.d, 0, 0};
    if (raster && linear == rasterTransform) {
        return;
    }
    const Rect covered = linear.Apply(bounds);
    rasterTransform = linear;
    rasterOffset = {std::floor(covered.x), std::floor(covered.y)};

    const Matrix toRaster = linear.Then(Matrix::Translation(-rasterOffset.x, -rasterOffset.y));
    std::vector<Point> points = outline;
    if (points.empty()) {
        RoundedOutline(bounds, 0, 0, points);
    }
    for (Point& point : points) {
        point = toRaster.Apply(point);
    }
    // If the covered part runs from -3.4 to 10.2, the offset is -4 and the length is 14 + 1 = 15.
    // The added pixel takes the cut-off fraction and keeps the size from being 0.
    const Size size{static_cast<int>(covered.Right() - rasterOffset.x) + 1,
                    static_cast<int>(covered.Bottom() - rasterOffset.y) + 1};
    raster = RasterisePolygon(points, size, color);
}

} // namespace brisel::platform
