#pragma once

#include "platform/display/PixelBuffer.h"
#include "platform/sdl/Sdl.h"

namespace brisel::platform {

/// A copy of the pixels of a surface in any format.
std::vector<Argb> PixelsOf(SDL_Surface& surface);
/// A surface, only to be read, that shares the picture's pixels.
SdlSurface ViewAsSurface(const PixelBuffer& picture);

} // namespace brisel::platform
