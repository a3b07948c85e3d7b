/*
 * Does the arithmetic for rectangles, the pixel grid and affine transforms, returning new values
 * and leaving its operands unchanged. Both kinds of rectangle share one intersection template,
 * while the step from fractions to whole pixels goes through a single rounding function. Matrices
 * combine by Then and reverse by Inverse, and their Apply turns a rectangle into upright bounds.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <numbers>

namespace brisel::platform {
namespace {

/// Far beyond any screen, yet small enough for the difference of two to fit an int.
constexpr double FARTHEST_PIXEL = 1e8;

// Halves round up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. NaN is caught first,
// because clamping would let it through and converting it to int is undefined.
int NearestPixel(double coordinate) {
    return std::isnan(coordinate)
               ? 0
               : static_cast<int>(std::floor(std::clamp(coordinate, -FARTHEST_PIXEL, FARTHEST_PIXEL) + 0.5));
}

template <class Rectangle>
Rectangle Intersect(const Rectangle& one, const Rectangle& other) {
    const auto left = std::max(one.x, other.x);
    const auto top = std::max(one.y, other.y);
    const Rectangle common{left, top, std::min(one.Right(), other.Right()) - left,
                           std::min(one.Bottom(), other.Bottom()) - top};
    // Rectangles that miss each other leave a negative size: spans 0 to 10 and 20 to 30 give left
    // 20 and width -10. Such a result becomes the all-zero rectangle, so empty intersections
    // compare equal.
    return common.IsEmpty() ? Rectangle{} : common;
}

} // namespace

Rect Rect::Union(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) {
        return other.IsEmpty() ? *this : other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Rect Rect::Intersection(const Rect& other) const {
    return Intersect(*this, other);
}

PixelRect PixelRect::Nearest(const Rect& rect) {
    const int left = NearestPixel(rect.x);
    const int top = NearestPixel(rect.y);
    // The size comes from the rounded edges, so rectangles that share an edge still meet without
    // gap or overlap. With x 0.4 and width 1.2 the edges round to 0 and 2, giving width 2.
    return {left, top, NearestPixel(rect.Right()) - left, NearestPixel(rect.Bottom()) - top};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return Intersect(*this, other);
}

Matrix Matrix::Rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    // The cosine of 90 degrees comes out as a tiny number instead of 0, and IsAxisAligned compares
    // with exactly 0.
    if (std::fmod(degrees, 90) == 0) {
        cosine = std::round(cosine);
        sine = std::round(sine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::Apply(const Rect& rect) const {
    // Each of the rectangle's two sides reaches to one side of its corner or to the other.
    const Point corner = Apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A quarter turn of a 10 by 20 rectangle at the origin gives across (0, 10) and down (-20, 0),
    // hence x -20, y 0, width 20 and height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::Then(const Matrix& outer) const {
    // The outer transform also acts on this one's translation: moving by 5 and then doubling moves
    // by 10.
    const Point origin = outer.Apply(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::Inverse() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        // The NaN translation makes each transformed coordinate NaN, and Rect::Contains fails
        // because comparisons with NaN are false.
        return {0, 0, 0, 0, NAN, NAN};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace brisel::platform
