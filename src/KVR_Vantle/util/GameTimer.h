#pragma once

#include <cstdint>

namespace brisel {

/// The frame clock: the time step of every motion, fade and timer.
class GameTimer {
public:
    GameTimer() { Update(); }

    /// The time from the end of the previous frame's work to now, in whole milliseconds.
    double ElapsedSeconds() const;
    /// Marks the end of a frame's work. Only the frame loop calls it.
    void Update();

private:
    std::int64_t _referenceTime = 0;
};

} // namespace brisel
