#pragma once

#include "KVR_Vantle/data/FontClass.h"
#include "platform/Events.h"
#include "platform/display/TextField.h"

#include <memory>

namespace brisel {

class MobileText;

/// A timer in seconds that moves only when its owner updates it. It sends `KVREvents::STOP_WATCH_COMPLETE` on
/// itself when it runs out.
class StopWatch : public platform::EventDispatcher {
public:
    StopWatch();
    ~StopWatch();

    /// Sets the time that `Stop` and `Replay` go back to. Leaves the watch standing, and `Complete`.
    void SetUpParameters(double time, double startDelay = 0, bool countDown = true);
    /// Sets a time for one run. Leaves the watch standing, and not `Complete`.
    void Reset(double time, double startDelay = 0, bool countDown = true);

    /// Runs on from where the counter stands.
    void Start();
    void Pause() { _active = false; }
    /// Rewinds to the time of `SetUpParameters`, or with `toCurrentTime` to that of a later `Reset`, and leaves the
    /// watch standing and `Complete`.
    void Stop(bool toCurrentTime = false, bool resetDelay = false);
    /// Rewinds as `Stop` does and runs; ignored while running.
    void Replay(bool toCurrentTime = false, bool resetDelay = false);
    void Update();

    double TimeRemaining() const { return _countDown ? _counter : _timeToCount - _counter; }
    /// Writes the counter and nothing else.
    void SetTimeRemaining(double time) { _counter = time; }

    /// Creates a text that shows the counter as minutes and seconds; its owner places it.
    void CreateDisplay(const FontClass& fontClass = {}, int size = 30, platform::Rgb color = 0,
                       platform::TextAlign align = platform::TextAlign::LEFT,
                       platform::AutoSize autoSize = platform::AutoSize::LEFT,
                       platform::AntiAlias antiAlias = platform::AntiAlias::NORMAL);
    MobileText* MobileTextObject() const { return _display.get(); }
    /// Drops the display; the watch itself stays usable.
    void Delete();

    bool Complete = false;

private:
    void Rewind(bool toCurrentTime, bool resetDelay);
    void Count(double seconds);
    void ShowCounter();

    bool _active = false;
    bool _countDown = true;
    double _timeToCount = 0;
    double _initialTime = 0;
    double _counter = 0;
    double _startDelay = 0;
    double _delayCounter = 0;
    std::unique_ptr<MobileText> _display;
};

} // namespace brisel
