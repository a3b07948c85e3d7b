#pragma once

#include "platform/Geometry.h"
#include "platform/display/PixelBuffer.h"

#include <vector>

namespace brisel::platform {

class DrawList;
struct DrawState;

/// A vector drawing: filled figures with smooth edges, each lying over the earlier ones.
class Graphics {
public:
    void Clear() { _figures.clear(); }
    bool IsEmpty() const { return _figures.empty(); }

    void FillRect(const Rect& rect, Rgb color, double alpha = 1);
    /// The corners are the quarters of an ellipse of the given width and height.
    void FillRoundRect(const Rect& rect, double cornerWidth, double cornerHeight, Rgb color, double alpha = 1);
    void FillCircle(Point center, double radius, Rgb color, double alpha = 1);
    void FillPolygon(std::vector<Point> outline, Rgb color, double alpha = 1);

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

    std::vector<Figure> _figures;
};

} // namespace brisel::platform
