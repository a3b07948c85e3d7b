#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace brisel::platform {

/// SDL's software renderer is quick at one thing only: copying a texture unscaled, by its own alpha. These two jobs,
/// which it would do slowly or with a heap allocation each time, are turned into such copies.
class SoftwarePainter {
public:
    explicit SoftwarePainter(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Blends a translucent colour over the area.
    void Veil(const SDL_Rect& area, SDL_Color color);
    /// A texture whose top-left corner holds the scaled part of `texture`, until the next call.
    SDL_Texture& Stretch(SDL_Texture& texture, const SDL_Rect& source, Size size);

private:
    /// Runs `paint` with the scratch texture, of at least that size, as the renderer's target.
    void PaintScratch(Size size, const auto& paint);

    SDL_Renderer& _renderer;
    SdlTexture _scratch;
    Size _scratchSize;
};

} // namespace brisel::platform
