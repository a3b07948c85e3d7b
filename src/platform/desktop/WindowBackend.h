/*
 * Serves the game's Backend interface from a desktop window, a loudspeaker and the system's
 * clocks. Drawing calls go straight to the window. PollInput shows each SDL event first to the
 * window and then to Translate, whose helpers turn mouse, wheel and finger positions into stage
 * coordinates.
 */
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/Loudspeaker.h"
#include "platform/desktop/Window.h"

namespace brisel::platform {

/// The real world: a desktop window in which the mouse is a finger, the sound device and the system's clocks.
class WindowBackend : public Backend {
public:
    explicit WindowBackend(Size stageSize);

    Window& GetWindow() { return _window; }

    Size StageSize() const override { return _stageSize; }
    Duration Now() const override { return std::chrono::steady_clock::now() - _start; }
    void SleepUntil(Duration time) override;
    LocalTime WallClock() const override;
    std::uint64_t RandomSeed() override;
    std::optional<Input> PollInput() override;
    Renderer* BeginPicture() override { return &_window.BeginPicture(); }
    void EndPicture(bool changed) override { _window.EndPicture(changed); }
    AudioOutput& Audio() override { return _loudspeaker; }
    std::unique_ptr<Opening> OpenUrl(const std::string& address) override;

private:
    std::optional<Input> Translate(const SDL_Event& event) const;
    std::optional<Input> FromMouse(Input::Kind kind, Uint32 mouse, bool primaryButton, int x, int y) const;
    std::optional<Input> FromWheel(const SDL_MouseWheelEvent& wheel) const;
    Input FromFinger(Input::Kind kind, const SDL_TouchFingerEvent& finger) const;

    Size _stageSize;
    Window _window;
    Loudspeaker _loudspeaker;
    // The zero of Now and SleepUntil, on a steady clock so that setting the system's time cannot
    // shift the game's. Declared last, it is taken only after the window and the loudspeaker are
    // built.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace brisel::platform
