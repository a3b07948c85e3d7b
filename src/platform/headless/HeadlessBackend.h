#pragma once

#include "platform/Backend.h"
#include "platform/display/PixelBuffer.h"
#include "platform/headless/SoundRecorder.h"

#include <deque>
#include <memory>
#include <vector>

namespace brisel::platform {

/// A world in which nothing happens unless it is told to: a virtual clock and calendar, a fixed seed, scripted
/// input, and a screen in memory. A frame takes no real time beyond its own work.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(Size stageSize, std::uint64_t seed, const LocalTime& wallClock);
    ~HeadlessBackend() override;

    /// Queues an input for the next frame.
    void Send(const Input& input) { _input.push_back(input); }
    /// The calendar runs on from here with the clock.
    void SetWallClock(const LocalTime& time);

    SoundRecorder& Sounds() { return _sounds; }
    /// The screen as last drawn.
    Texture Screenshot();
    void SaveScreenshot(const std::string& pngFile);
    /// Makes the next frame draw the whole screen, as if it had been lost.
    void ForgetPicture();
    /// The number of frames that changed the screen.
    std::uint64_t PicturesDrawn() const { return _picturesDrawn; }

    /// Frames are drawn only while this is set.
    bool drawing = false;
    /// Whether there is a program that opens addresses. It answers as soon as it is asked.
    bool hasBrowser = true;
    std::vector<std::string> openedUrls;

    Size StageSize() const override { return _stageSize; }
    Duration Now() const override { return _now; }
    void SleepUntil(Duration time) override { _now = std::max(_now, time); }
    LocalTime WallClock() const override;
    std::uint64_t RandomSeed() override { return _seed; }
    std::optional<Input> PollInput() override;
    Renderer* BeginPicture() override;
    void EndPicture(bool changed) override { _picturesDrawn += changed ? 1 : 0; }
    AudioOutput& Audio() override { return _sounds; }
    std::unique_ptr<Opening> OpenUrl(const std::string& address) override;

private:
    struct Screen;

    Screen& GetScreen();

    Size _stageSize;
    std::uint64_t _seed;
    Duration _now{};
    /// The calendar's reading at the clock's zero.
    std::chrono::sys_time<Duration> _calendarOrigin;
    std::deque<Input> _input;
    SoundRecorder _sounds{*this};
    std::unique_ptr<Screen> _screen;
    std::uint64_t _picturesDrawn = 0;
};

} // namespace brisel::platform
