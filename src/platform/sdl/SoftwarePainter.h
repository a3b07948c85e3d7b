#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace brisel::platform {

/// SDL's software renderer is quick only at copying a texture unscaled. These two jobs, which it would do slowly or
/// with a heap allocation each time, are turned into such copies.
class SoftwarePainter {
public:
    explicit SoftwarePainter(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Blends a translucent colour over the area.
    void Veil(const SDL_Rect& area, SDL_Color color);
    /// A texture whose top-left corner holds the scaled part of `texture`, until the next call.
    SDL_Texture& Stretch(SDL_Texture& texture, const SDL_Rect& source, Size size);

private:
    struct Scratch {
        Uint32 format = 0;
        SdlTexture texture{};
        Size size{};
    };

    /// Runs `paint` with the scratch texture, grown to at least that size, as the renderer's target.
    void Paint(Scratch& scratch, Size size, const auto& paint);

    SDL_Renderer& _renderer;
    Scratch _veil{SDL_PIXELFORMAT_RGB888};
    Scratch _stretched{SDL_PIXELFORMAT_ARGB8888};
};

} // namespace brisel::platform
