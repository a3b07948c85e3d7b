/*
 * Opens a resizable SDL window and shows the stage in it by way of a canvas, a texture of exactly
 * the stage's size. A frame runs from BeginPicture, which points the renderer at the canvas, to
 * EndPicture, which copies the canvas, scaled and centred, into the window. Events must pass
 * through Observe, so that a stale window is presented again and a lost canvas rebuilt. Drawing
 * and ToStage both rely on StageArea, which keeps a click on what is seen beneath it.
 */
#include "platform/desktop/Window.h"

#include "platform/sdl/Surface.h"

#include <algorithm>

namespace brisel::platform {
namespace {

constexpr std::string_view NO_DISPLAY = "cannot open a window";
/// The share of the desktop's height that the window may take, leaving room for its title bar.
constexpr double DESKTOP_SHARE = 0.94;

/// SDL falls back on drivers that show nothing; a player is better served by an error.
void RequireRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        throw std::runtime_error(std::string(NO_DISPLAY) + ": there is no display");
    }
}

/// SDL's defaults suit a game that fills the screen: they switch off the compositor and the screen saver.
void LeaveDesktopAlone() {
    // SDL reads this hint as it creates an X11 window, so it has to be set before that.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();
}

SDL_Window* OpenWindow(Size stageSize) {
    RequireRealDisplay();
    LeaveDesktopAlone();
    double scale = 1;
    // Without known bounds the scale stays 1, which is also its upper limit. A stage of 1000 by
    // 1880 on a usable area of 1920 by 1000 gets min(1, 1.92, 940 / 1880) = 0.5, a window of 500
    // by 940.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(
            {scale, static_cast<double>(desktop.w) / stageSize.width, DESKTOP_SHARE * desktop.h / stageSize.height});
    }
    return Require(SDL_CreateWindow(BRISEL_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(stageSize.width * scale),
                                    static_cast<int>(stageSize.height * scale),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   NO_DISPLAY);
}

/// Without waiting for the monitor, whose rate must not become the game's.
SDL_Renderer* OpenRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    return Require(renderer != nullptr ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE),
                   "cannot draw into the window");
}

} // namespace

// The members are built in the order of their declaration, and each step needs the one before: the
// video subsystem, the window, its renderer. The canvas needs the renderer, so it is made last.
Window::Window(Size stageSize)
    : _stageSize(stageSize),
      _video(SDL_INIT_VIDEO, NO_DISPLAY),
      _window(OpenWindow(stageSize)),
      _sdlRenderer(OpenRenderer(*_window)),
      _renderer(*_sdlRenderer) {
    CreateCanvas();
}

void Window::SetIcon(const PixelBuffer& icon) {
    SDL_SetWindowIcon(_window.get(), ViewAsSurface(icon).get());
}

Renderer& Window::BeginPicture() {
    SDL_SetRenderTarget(_sdlRenderer.get(), _canvas.get());
    return _renderer;
}

void Window::EndPicture(bool changed) {
    // The window keeps its last frame. The canvas is left as the render target, which the next
    // BeginPicture sets again anyway.
    if (!changed && !_stale) {
        return;
    }
    _stale = false;
    SDL_Renderer* renderer = _sdlRenderer.get();
    SDL_SetRenderTarget(renderer, nullptr);
    Size output;
    // This is in pixels, of which a high-density display can have more than the units that GetSize
    // returns.
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    // The bars beside the stage are painted black. At exactly the stage's size the copy covers
    // everything, so there is nothing to clear.
    if (output != _stageSize) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    const PixelRect area = PixelRect::Nearest(StageArea(output));
    const SDL_Rect destination{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(renderer, _canvas.get(), nullptr, &destination);
    SDL_RenderPresent(renderer);
}

void Window::Observe(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        _stale = true;
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
        _renderer.ForgetPicture();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        _renderer.ForgetTextures();
        CreateCanvas();
    }
}

Size Window::GetSize() const {
    Size size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

Point Window::ToStage(Point windowPoint) const {
    const Rect area = StageArea(GetSize());
    // Both axes are scaled alike, so one ratio serves for both. A point on the bars gives a
    // position outside the stage, such as a negative x to the left of it.
    const double scale = _stageSize.width / area.width;
    return {(windowPoint.x - area.x) * scale, (windowPoint.y - area.y) * scale};
}

void Window::CreateCanvas() {
    _canvas.reset(Require(SDL_CreateTexture(_sdlRenderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                            _stageSize.width, _stageSize.height),
                          "cannot draw a stage of that size"));
    SDL_SetTextureScaleMode(_canvas.get(), SDL_ScaleModeLinear);
}

Rect Window::StageArea(Size within) const {
    // The smaller ratio lets the whole stage fit, and the space left over is halved. A stage of
    // 400 by 300 within 1000 by 600 gets min(2.5, 2) = 2, so it covers 800 by 600 at (100, 0).
    const double scale = std::min(static_cast<double>(within.width) / _stageSize.width,
                                  static_cast<double>(within.height) / _stageSize.height);
    const double width = _stageSize.width * scale;
    const double height = _stageSize.height * scale;
    return {(within.width - width) / 2, (within.height - height) / 2, width, height};
}

} // namespace brisel::platform
