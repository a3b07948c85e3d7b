#include "platform/desktop/WindowBackend.h"

#include "platform/desktop/Browser.h"

#include <ctime>
#include <random>
#include <thread>

namespace brisel::platform {
namespace {

/// Real fingers count from 0.
constexpr int MOUSE_FINGER = -1;

std::optional<Input> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return Input{Input::Kind::BACKGROUND};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return Input{Input::Kind::FOREGROUND};
    default:
        return std::nullopt;
    }
}

/// Escape is the back key. The game reads no other key, and a key held down counts once.
std::optional<Input> FromKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym != SDLK_ESCAPE || key.repeat != 0) {
        return std::nullopt;
    }
    return Input{Input::Kind::BACK};
}

} // namespace

WindowBackend::WindowBackend(Size stageSize) : _stageSize(stageSize), _window(stageSize) {
    // The game takes no text, and an input method would otherwise offer its keyboard.
    SDL_StopTextInput();
}

void WindowBackend::SleepUntil(Duration time) {
    std::this_thread::sleep_until(_start + time);
}

LocalTime WindowBackend::WallClock() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::uint64_t WindowBackend::RandomSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

std::optional<Input> WindowBackend::PollInput() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        _window.Observe(event);
        if (const std::optional<Input> input = Translate(event)) {
            return input;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Opening> WindowBackend::OpenUrl(const std::string& address) {
    return OpenInBrowser(address);
}

std::optional<Input> WindowBackend::Translate(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_QUIT: // also SIGINT and SIGTERM
        return Input{Input::Kind::QUIT};
    case SDL_WINDOWEVENT:
        return FromWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Input::Kind::TOUCH_DOWN : Input::Kind::TOUCH_UP,
                         event.button.which, event.button.button == SDL_BUTTON_LEFT, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return FromMouse(Input::Kind::TOUCH_MOVE, event.motion.which, (event.motion.state & SDL_BUTTON_LMASK) != 0,
                         event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return FromWheel(event.wheel);
    case SDL_KEYDOWN:
        return FromKey(event.key);
    case SDL_FINGERDOWN:
        return FromFinger(Input::Kind::TOUCH_DOWN, event.tfinger);
    case SDL_FINGERMOTION:
        return FromFinger(Input::Kind::TOUCH_MOVE, event.tfinger);
    case SDL_FINGERUP:
        return FromFinger(Input::Kind::TOUCH_UP, event.tfinger);
    default:
        return std::nullopt;
    }
}

std::optional<Input> WindowBackend::FromMouse(Input::Kind kind, Uint32 mouse, bool primaryButton, int x, int y) const {
    // SDL repeats a finger as a mouse, which must not count a second time.
    if (!primaryButton || mouse == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    return Input{kind, MOUSE_FINGER, _window.ToStage({static_cast<double>(x), static_cast<double>(y)})};
}

std::optional<Input> WindowBackend::FromWheel(const SDL_MouseWheelEvent& wheel) const {
    // The views scroll only up and down. A wheel turned only sideways, as a touchpad's swipe often is, would reach them
    // as a turn of nothing, which still stops a list's glide.
    if (wheel.preciseY == 0) {
        return std::nullopt;
    }
    // SDL counts a turn away from the player, which scrolls up, as positive; a system that scrolls the other way round
    // has already turned it.
    return Input{Input::Kind::WHEEL, MOUSE_FINGER,
                 _window.ToStage({static_cast<double>(wheel.mouseX), static_cast<double>(wheel.mouseY)}),
                 -double{wheel.preciseY}};
}

Input WindowBackend::FromFinger(Input::Kind kind, const SDL_TouchFingerEvent& finger) const {
    const Size size = _window.GetSize();
    return {kind, static_cast<int>(finger.fingerId & SDL_MAX_SINT32),
            _window.ToStage({double{finger.x} * size.width, double{finger.y} * size.height})};
}

} // namespace brisel::platform
