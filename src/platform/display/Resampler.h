#pragma once

#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace brisel::platform {

/// Scales pixels with a Catmull-Rom filter, which keeps edges crisp. Colours count by their opacity, so that
/// transparent pixels leave no fringe.
std::vector<Argb> ResamplePixels(std::span<const Argb> source, Size from, Size to);

} // namespace brisel::platform
