#pragma once

#include "platform/Geometry.h"
#include "platform/display/PixelBuffer.h"

#include <span>
#include <vector>

namespace brisel::platform {

class DrawList;
struct DrawState;

/// A vector drawing: filled figures with smooth edges, each lying over the earlier ones.
///
/// Clearing keeps the figures' storage, so that a drawing that is cleared and filled again with figures of no more
/// points than before allocates nothing.
class Graphics {
public:
    void Clear();
    bool IsEmpty() const { return _count == 0; }

    void FillRect(const Rect& rect, Rgb color, double alpha = 1);
    /// The corners are the quarters of an ellipse of the given width and height.
    void FillRoundRect(const Rect& rect, double cornerWidth, double cornerHeight, Rgb color, double alpha = 1);
    void FillCircle(Point center, double radius, Rgb color, double alpha = 1);
    void FillPolygon(std::span<const Point> outline, Rgb color, double alpha = 1);

    Rect Bounds() const;
    void Draw(DrawList& list, const DrawState& state) const;

private:
    struct Figure {
        Rect bounds;
        /// Empty for a plain rectangle.
        std::vector<Point> outline;
        Rgb color = 0;
        double alpha = 1;

        /// The figure as last drawn, kept while it only moves or fades.
        mutable Texture raster{};
        mutable Matrix rasterTransform{};
        mutable Point rasterOffset{};

        void Rasterise(const Matrix& transform) const;
    };

    /// The next figure, with an empty outline.
    Figure& AddFigure(const Rect& bounds, Rgb color, double alpha);
    std::span<const Figure> Figures() const { return {_figures.data(), _count}; }

    /// The first `_count` are drawn; the rest wait to be used again.
    std::vector<Figure> _figures;
    std::size_t _count = 0;
};

} // namespace brisel::platform
