/*
 * Builds a ring of bars with stepped opacity and turns the whole container on frame events, from
 * construction until destroy is called.
 */
#include "KVR_Vantle/display/LoadIndicator.h"

#include "platform/Runtime.h"

namespace brisel {

using platform::Runtime;

LoadIndicator::LoadIndicator(platform::Container& container, int centerX, int centerY, int radius, int bars,
                             int barLength, int barHeight, platform::Rgb color, int speed)
    : _bars(bars), _stepDegrees(360.0 / bars), _speed(speed) {
    x = centerX;
    y = centerY;
    const double length = barLength;
    const double height = barHeight;
    for (int i = 0; i < bars; ++i) {
        platform::Shape& bar = _bars[i];
        // Drawn away from the origin, so rotating the bar swings it round the centre: radius 18
        // and length 8 span 10 to 18.
        bar.graphics.FillRect({radius - length, -height / 2, length, height}, color);
        bar.rotation = i * _stepDegrees;
        // With 16 bars this runs from 0, invisible, to 15/16.
        bar.alpha = static_cast<double>(i) / bars;
        AddChild(bar);
    }
    container.AddChild(*this);
    Runtime::Get().AddEventListener(Runtime::ENTER_FRAME, {this, &LoadIndicator::Turn});
}

void LoadIndicator::destroy() {
    Runtime::Get().RemoveEventListener(Runtime::ENTER_FRAME, {this, &LoadIndicator::Turn});
    _bars.clear();
    RemoveFromParent();
}

void LoadIndicator::Turn() {
    // A speed of 3 turns the wheel on frames 3, 6 and 9; zero is not allowed, as it divides.
    if (++_frameCounter % _speed == 0) {
        rotation += _stepDegrees;
    }
}

} // namespace brisel
