#pragma once

#include <cmath>
#include <cstdint>

namespace brisel::platform {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
/// A pixel as 0xAARRGGBB, its colour not multiplied by its alpha.
using Argb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    Point Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The right and bottom edges lie outside, so that a point belongs to one cell of a grid only.
    bool Contains(Point point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }

    /// The smallest rectangle around both; an empty one does not count.
    Rect Union(const Rect& other) const;
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The rectangle whose edges are the pixel boundaries nearest to those of `rect`.
    static PixelRect Nearest(const Rect& rect);

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    /// Clockwise on screen. Quarter turns are exact, so that turned tiles stay on the pixel grid.
    static Matrix Rotation(double degrees);

    Point Apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright bounds of the transformed rectangle.
    Rect Apply(const Rect& rect) const;

    /// This transform followed by `outer`.
    Matrix Then(const Matrix& outer) const;
    /// A transform that collapses the plane has no inverse; it yields points that lie in no rectangle.
    Matrix Inverse() const;

    /// Whether upright rectangles stay upright.
    bool IsAxisAligned() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }

    bool operator==(const Matrix&) const = default;
};

} // namespace brisel::platform
