#pragma once

namespace brisel {

/// A point or a size, in whatever unit its user states.
struct Vector2 {
    double X = 0;
    double Y = 0;

    void SetCoordinates(double x, double y) {
        X = x;
        Y = y;
    }

    bool operator==(const Vector2&) const = default;
};

} // namespace brisel
