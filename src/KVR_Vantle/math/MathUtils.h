#pragma once

#include "KVR_Vantle/util/StaticClass.h"

namespace brisel {

class MathUtils {
public:
    STATIC_CLASS(MathUtils, "The MathUtils should not be instantiated.");

    static constexpr double ONE_DEGREE_IN_RADIANS = 0.0174532925;

    /// Uniform over `min` to `max`, both included.
    static int GetRandomInteger(double min, double max);
};

} // namespace brisel
