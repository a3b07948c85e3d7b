/*
 * Lets SDL convert pixels by wrapping plain `Argb` memory as a surface, for `PixelsOf` to blit
 * into and for `ViewAsSurface` to hand out.
 */
#include "platform/sdl/Surface.h"

namespace brisel::platform {
namespace {

// The surface does not own the pixels: they must outlive it, and freeing it leaves them alone.
// Rows follow each other without gaps.
SdlSurface Wrap(Argb* pixels, int width, int height) {
    const int pitch = width * static_cast<int>(sizeof(Argb));
    return SdlSurface(
        Require(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888),
                "cannot create a surface"));
}

} // namespace

std::vector<Argb> PixelsOf(SDL_Surface& surface) {
    // Pixels of the surface's colour key are skipped, and so stay clear.
    std::vector<Argb> pixels(static_cast<std::size_t>(surface.w) * surface.h);
    // With blending on, translucent pixels would be mixed into the clear target instead of being
    // copied with their alpha. The setting stays on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    Require(SDL_BlitSurface(&surface, nullptr, Wrap(pixels.data(), surface.w, surface.h).get(), nullptr) == 0,
            "cannot convert a picture");
    return pixels;
}

SdlSurface ViewAsSurface(const PixelBuffer& picture) {
    return Wrap(const_cast<Argb*>(picture.Pixels().data()), picture.Width(), picture.Height());
}

} // namespace brisel::platform
