/*
 * Moves values over time: `Start` puts a tween into the engine's list, and each round the engine
 * steps the list, turning elapsed time into an eased value for the callback. Both classes edit
 * that list, where a stopped tween's slot stays null until the round ends.
 */
#include "platform/Tween.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisel::platform {

double QuarticEaseIn(double progress) {
    const double square = progress * progress;
    return square * square;
}

double CircularEaseOut(double progress) {
    return std::sqrt(1 - (1 - progress) * (1 - progress));
}

Tween::Tween(Easing easing, Unit unit, std::function<void(double)> apply, std::function<void()> onComplete)
    : _easing(easing), _unit(unit), _apply(std::move(apply)), _onComplete(std::move(onComplete)) {}

Tween::~Tween() {
    Stop();
}

void Tween::Start(double from, double to, double duration) {
    Stop();
    _from = from;
    _to = to;
    _duration = duration;
    _elapsed = 0;
    paused = false;

    TweenEngine& engine = Runtime::Get().Tweens();
    engine._running.push_back(this);
    _engine = &engine;
}

void Tween::Stop() {
    // The engine is set only while the tween has a slot in the list, so a second call does
    // nothing.
    if (TweenEngine* engine = _engine.Get()) {
        *std::ranges::find(engine->_running, this) = nullptr;
        _engine = nullptr;
    }
}

void Tween::Advance(double seconds) {
    _elapsed += _unit == Unit::FRAMES ? 1 : seconds;
    if (_elapsed < _duration) {
        _apply(_from + (_to - _from) * _easing(_elapsed / _duration));
        return;
    }
    // Stopping comes before the callbacks, so that a `Start` made inside them is not undone. A
    // duration of 0 also ends here, before any division by it.
    Stop();
    _apply(_to);
    if (_onComplete) {
        _onComplete();
    }
}

void TweenEngine::Advance(double seconds) {
    // Tweens that a completion starts join behind `count`, and wait for the next round.
    const std::size_t count = _running.size();
    // Goes by index, since a `Start` in a callback may reallocate the vector.
    for (std::size_t i = 0; i < count && !pauseAll; ++i) {
        if (_running[i] != nullptr && !_running[i]->paused) {
            _running[i]->Advance(seconds);
        }
    }
    std::erase(_running, nullptr);
}

std::size_t TweenEngine::RunningCount() const {
    return _running.size() - std::ranges::count(_running, nullptr);
}

} // namespace brisel::platform
