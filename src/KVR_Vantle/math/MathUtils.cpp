/*
 * Draws whole numbers from the runtime's random source.
 */
#include "KVR_Vantle/math/MathUtils.h"

#include "platform/Runtime.h"

#include <cmath>

namespace brisel {

int MathUtils::GetRandomInteger(double min, double max) {
    // The added 1 lets max come up: for 1 to 6, a draw of 0.99 gives floor(6.94), which is 6.
    return static_cast<int>(std::floor(platform::Runtime::Get().Random() * (1 + max - min) + min));
}

} // namespace brisel
