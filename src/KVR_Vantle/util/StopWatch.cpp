/*
 * Counts seconds up or down on each `Update`, once an optional start delay has passed. Setting up,
 * stopping and replaying all go through `Rewind`, while `Start` leaves the counter alone and so
 * also ends a pause. The end of a run is noticed only in `Update`, which sends the event.
 */
#include "KVR_Vantle/util/StopWatch.h"

#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/util/GameTimer.h"

#include <algorithm>

namespace brisel {

StopWatch::StopWatch() = default;
StopWatch::~StopWatch() = default;

void StopWatch::SetUpParameters(double time, double startDelay, bool countDown) {
    Reset(time, startDelay, countDown);
    _initialTime = time;
    // Has to follow `Reset`, which clears it.
    Complete = true;
}

void StopWatch::Reset(double time, double startDelay, bool countDown) {
    _timeToCount = time;
    _startDelay = startDelay;
    _countDown = countDown;
    // Reads the time and direction set above, so it has to come after them.
    Rewind(true, true);
    _active = false;
    Complete = false;
}

void StopWatch::Start() {
    _active = true;
    Complete = false;
}

void StopWatch::Stop(bool toCurrentTime, bool resetDelay) {
    Rewind(toCurrentTime, resetDelay);
    _active = false;
    Complete = true;
}

void StopWatch::Replay(bool toCurrentTime, bool resetDelay) {
    if (!_active) {
        Rewind(toCurrentTime, resetDelay);
        Start();
    }
}

void StopWatch::Update() {
    if (!_active) {
        return;
    }
    Count(Global::GameTimerRef->ElapsedSeconds());
    if (_display) {
        ShowCounter();
    }
    if (TimeRemaining() <= 0) {
        // Cleared before the event goes out, so that a listener can call `Replay`, which does
        // nothing while the watch is active.
        _active = false;
        Complete = true;
        DispatchEvent(KVREvents::STOP_WATCH_COMPLETE);
    }
}

void StopWatch::CreateDisplay(const FontClass& fontClass, int size, platform::Rgb color, platform::TextAlign align,
                              platform::AutoSize autoSize, platform::AntiAlias antiAlias) {
    if (!_display) {
        _display = std::make_unique<MobileText>();
        _display->SetParameters(fontClass, size, color, align, autoSize, antiAlias);
    }
}

void StopWatch::Delete() {
    _display.reset();
}

void StopWatch::Rewind(bool toCurrentTime, bool resetDelay) {
    const double fullTime = toCurrentTime ? _timeToCount : _initialTime;
    _counter = _countDown ? fullTime : 0;
    if (resetDelay) {
        _delayCounter = 0;
    }
}

void StopWatch::Count(double seconds) {
    if (_delayCounter < _startDelay) {
        // What a tick overshoots the delay by is dropped: with a delay of 0.05 and ticks of 0.02,
        // the third tick reaches 0.06 and counting starts with the fourth.
        _delayCounter += seconds;
    } else {
        _counter = _countDown ? std::max(_counter - seconds, 0.0) : std::min(_counter + seconds, _timeToCount);
    }
}

void StopWatch::ShowCounter() {
    const int minutes = static_cast<int>(_counter) / 60;
    // Fractions are cut off, so 65.9 shows as 1:05.
    const int seconds = static_cast<int>(_counter) % 60;
    _display->SetText(std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds));
}

} // namespace brisel
