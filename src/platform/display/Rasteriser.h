#pragma once

#include "platform/display/PixelBuffer.h"

namespace brisel::platform {

/// A picture of the polygon, filled by the even-odd rule, with smooth edges.
Texture RasterisePolygon(std::span<const Point> outline, Size size, Rgb color);

} // namespace brisel::platform
