#pragma once

#include "platform/Geometry.h"
#include "platform/LocalTime.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisel::platform {

class AudioOutput;
class Renderer;

/// Something that the player or the operating system did.
struct Input {
    /// `BACK` is the back key: a phone's back button, Escape on a desktop.
    enum class Kind { TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, WHEEL, BACK, BACKGROUND, FOREGROUND, QUIT };

    Kind kind = Kind::QUIT;
    int finger = 0;
    /// In stage pixels; the pointer's, for the wheel.
    Point position{};
    /// How far the wheel turned, as `WheelEvent` counts it.
    double notches = 0;
};

/// An address on its way to the program that handles its scheme. It is asked once a frame, and never waits.
class Opening {
public:
    Opening() = default;
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    virtual ~Opening() = default;

    /// Whether the program took the address; nothing while that is not known yet.
    virtual std::optional<bool> Verdict() = 0;
    /// Whether the program has gone, so that nothing is left to ask or to clear up.
    virtual bool Ended() = 0;
};

/// All that the runtime needs of the world outside. Time, date, chance and input enter here and nowhere else.
class Backend {
public:
    using Duration = std::chrono::nanoseconds;

    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    virtual Size StageSize() const = 0;

    /// The time since the start; it never runs backwards.
    virtual Duration Now() const = 0;
    virtual void SleepUntil(Duration time) = 0;
    virtual LocalTime WallClock() const = 0;
    virtual std::uint64_t RandomSeed() = 0;

    /// The oldest input that has not been taken yet.
    virtual std::optional<Input> PollInput() = 0;

    /// The renderer to draw this frame with, or null when nobody is looking.
    virtual Renderer* BeginPicture() = 0;
    /// Follows every `BeginPicture` that gave a renderer.
    virtual void EndPicture(bool changed) = 0;

    virtual AudioOutput& Audio() = 0;

    /// Starts handing an address to the program that handles its scheme, and returns at once.
    virtual std::unique_ptr<Opening> OpenUrl(const std::string& address) = 0;
};

} // namespace brisel::platform
