/*
 * Runs the backend from memory alone: the clock moves only through `SleepUntil`, inputs come from
 * a queue, and pictures are drawn on an SDL surface. The wall clock is the sum of the virtual
 * clock and an origin that `SetWallClock` works out, so the two advance together. The surface and
 * its renderers are made by the first call that needs them, be it a frame that draws or a
 * screenshot.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/sdl/PictureFile.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Surface.h"

namespace brisel::platform {

namespace chrono = std::chrono;

namespace {

/// The scripted browser, which takes an address or finds that it has none.
class ScriptedOpening final : public Opening {
public:
    explicit ScriptedOpening(bool opened) : _opened(opened) {}

    // The answer is never empty, as it is known from the start; false is a verdict too.
    std::optional<bool> Verdict() override { return _opened; }
    bool Ended() override { return true; }

private:
    bool _opened;
};

} // namespace

// The order of the members matters: the SDL renderer draws on the surface, and `renderer` keeps
// textures of the SDL renderer, so each must be built after, and destroyed before, the one that it
// uses.
struct HeadlessBackend::Screen {
    explicit Screen(Size size)
        : surface(Require(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888),
                          "cannot create the screen")),
          sdlRenderer(Require(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw on the screen")),
          renderer(*sdlRenderer) {}

    SdlSurface surface;
    SdlRenderer sdlRenderer;
    Renderer renderer;
};

HeadlessBackend::HeadlessBackend(Size stageSize, std::uint64_t seed, const LocalTime& wallClock)
    : _stageSize(stageSize), _seed(seed) {
    // Without a window nobody would hear of an interrupt, so it must keep ending the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SetWallClock(wallClock);
}

HeadlessBackend::~HeadlessBackend() = default;

// Solves origin + `_now` = time for the origin. With the clock at 90 s and a time of 12:00:00, the
// origin becomes 11:58:30 of that day, and `WallClock` reads 12:00:00 at once.
void HeadlessBackend::SetWallClock(const LocalTime& time) {
    const chrono::sys_days date = chrono::year(time.year) / time.month / time.day;
    _calendarOrigin =
        date + chrono::hours(time.hour) + chrono::minutes(time.minute) + chrono::seconds(time.second) - _now;
}

LocalTime HeadlessBackend::WallClock() const {
    // Rounding down, and not towards zero, keeps a time before 1970 in its own second and day.
    const auto now = chrono::floor<chrono::seconds>(_calendarOrigin + _now);
    const auto midnight = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(now - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

Texture HeadlessBackend::Screenshot() {
    return std::make_shared<PixelBuffer>(_stageSize, PixelsOf(*GetScreen().surface));
}

void HeadlessBackend::SaveScreenshot(const std::string& pngFile) {
    WritePngFile(*Screenshot(), pngFile);
}

void HeadlessBackend::ForgetPicture() {
    GetScreen().renderer.ForgetPicture();
}

std::optional<Input> HeadlessBackend::PollInput() {
    if (_input.empty()) {
        return std::nullopt;
    }
    const Input input = _input.front();
    _input.pop_front();
    return input;
}

// While `drawing` is off, the screen is not even created, so a run without pictures needs no SDL
// renderer.
Renderer* HeadlessBackend::BeginPicture() {
    return drawing ? &GetScreen().renderer : nullptr;
}

std::unique_ptr<Opening> HeadlessBackend::OpenUrl(const std::string& address) {
    if (hasBrowser) {
        openedUrls.push_back(address);
    }
    return std::make_unique<ScriptedOpening>(hasBrowser);
}

// The screen is kept once made, so that its pixels last from frame to frame, as `Renderer`
// requires.
HeadlessBackend::Screen& HeadlessBackend::GetScreen() {
    if (!_screen) {
        _screen = std::make_unique<Screen>(_stageSize);
    }
    return *_screen;
}

} // namespace brisel::platform
