#pragma once

#include "platform/Events.h"

namespace brisel::platform {

/// Sends `TICK` on itself at a fixed interval, between frames.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TICK = "timer";

    explicit Timer(int intervalMilliseconds) : _interval(intervalMilliseconds) {}

    void Start();
    void Stop();

private:
    void Poll();

    std::int64_t _interval;
    std::int64_t _due = 0;
};

} // namespace brisel::platform
