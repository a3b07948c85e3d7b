/*
 * Gives the seconds since the last Update from the runtime's millisecond clock: a difference of 16
 * becomes 0.016.
 */
#include "KVR_Vantle/util/GameTimer.h"

#include "platform/Runtime.h"

namespace brisel {

double GameTimer::ElapsedSeconds() const {
    return static_cast<double>(platform::Runtime::Get().Milliseconds() - _referenceTime) * 0.001;
}

void GameTimer::Update() {
    _referenceTime = platform::Runtime::Get().Milliseconds();
}

} // namespace brisel
