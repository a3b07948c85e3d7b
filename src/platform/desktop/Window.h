#pragma once

#include "platform/sdl/Renderer.h"

namespace brisel::platform {

/// A resizable window that shows the stage, scaled smoothly and with its proportions kept.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(Size stageSize);

    void SetIcon(const PixelBuffer& icon);

    /// The renderer, pointed at the stage's own pixels.
    Renderer& BeginPicture();
    void EndPicture(bool changed);
    /// Keeps the picture right through resizing, uncovering and the loss of the graphics device.
    void Observe(const SDL_Event& event);

    /// In the units of mouse positions.
    Size GetSize() const;
    Point ToStage(Point windowPoint) const;

private:
    void CreateCanvas();
    Rect StageArea(Size within) const;

    Size _stageSize;
    SdlSubsystem _video;
    SdlWindow _window;
    SdlRenderer _sdlRenderer;
    Renderer _renderer;
    SdlTexture _canvas;
    bool _stale = true;
};

} // namespace brisel::platform
