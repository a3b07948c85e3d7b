/*
 * Checks the Runtime's clock once per frame while started and sends TICK when the interval has
 * passed, so ticks fall on frames and never come twice in one poll.
 */
#include "platform/Timer.h"

#include "platform/Runtime.h"

namespace brisel::platform {

void Timer::Start() {
    _due = Runtime::Get().Milliseconds() + _interval;
    Runtime::Get().AddEventListener(Runtime::BETWEEN_FRAMES, {this, &Timer::Poll});
}

void Timer::Stop() {
    Runtime::Get().RemoveEventListener(Runtime::BETWEEN_FRAMES, {this, &Timer::Poll});
}

void Timer::Poll() {
    const std::int64_t now = Runtime::Get().Milliseconds();
    if (now >= _due) {
        // Counted from now, so missed ticks are not made up: with an interval of 100, a tick due
        // at 1000 but polled at 1010 puts the next at 1110.
        _due = now + _interval;
        DispatchEvent(TICK);
    }
}

} // namespace brisel::platform
