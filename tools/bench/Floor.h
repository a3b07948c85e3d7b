#pragma once

#include "platform/sdl/Sdl.h"

#include <vector>

namespace brisel::bench {

/// The least that any match-3 game must do, and so the unit of all times: a bare loop of SDL's software renderer
/// that draws one background and 81 jewels.
class Floor {
public:
    Floor();

    void DrawFrame();

private:
    platform::SdlTexture Load(std::string_view path, SDL_BlendMode blending);

    platform::SdlSurface _screen;
    platform::SdlRenderer _renderer;
    platform::SdlTexture _background;
    std::vector<platform::SdlTexture> _jewels;
};

} // namespace brisel::bench
