#pragma once

#include "platform/display/Container.h"

#include <deque>

namespace brisel {

/// A wheel of bars, each fainter than the one ahead of it, that turns by itself.
class LoadIndicator : public platform::Container {
public:
    /// Adds itself to the container, centred on the point. `speed` is the number of frames for each turning step.
    LoadIndicator(platform::Container& container, int centerX, int centerY, int radius = 18, int bars = 16,
                  int barLength = 8, int barHeight = 3, platform::Rgb color = 0, int speed = 1);

    /// Stops the wheel and takes it off the screen.
    void destroy();

private:
    void Turn();

    std::deque<platform::Shape> _bars;
    double _stepDegrees;
    int _speed;
    int _frameCounter = 0;
};

} // namespace brisel
