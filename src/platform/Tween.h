#pragma once

#include "platform/Tracked.h"

#include <functional>
#include <vector>

namespace brisel::platform {

/// Maps the share of a motion's time that has passed to the share of its way.
using Easing = double (*)(double);

double QuarticEaseIn(double progress);
double CircularEaseOut(double progress);

class TweenEngine;

/// Moves one value from a start to an end over time. Built once and started any number of times; it stops when
/// it is destroyed.
class Tween {
public:
    enum class Unit { FRAMES, SECONDS };

    /// `apply` receives the value once a frame; `onComplete` follows the frame that reaches the end value.
    Tween(Easing easing, Unit unit, std::function<void(double)> apply, std::function<void()> onComplete = {});
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    /// Begins the motion anew, unpaused. The first step comes with the next round of tweens.
    void Start(double from, double to, double duration);
    /// Abandons the motion where it is, without completing.
    void Stop();
    bool IsRunning() const { return _engine.Get() != nullptr; }
    /// The duration given to the last `Start`.
    double Duration() const { return _duration; }

    bool paused = false;

private:
    friend class TweenEngine;
    void Advance(double seconds);

    Easing _easing;
    Unit _unit;
    std::function<void(double)> _apply;
    std::function<void()> _onComplete;
    double _from = 0;
    double _to = 0;
    double _duration = 0;
    double _elapsed = 0;
    WeakRef<TweenEngine> _engine;
};

/// Steps the running tweens once a frame, in the order in which they were started.
class TweenEngine : public Tracked {
public:
    void Advance(double seconds);
    std::size_t RunningCount() const;

    /// Holds every tween where it is.
    bool pauseAll = false;

private:
    friend class Tween;

    /// A tween that stops leaves a null behind, so that it may do so in the middle of a round.
    std::vector<Tween*> _running;
};

} // namespace brisel::platform
