/*
 * Splits slow drawing into two steps: painting into a scratch texture, then copying that unscaled.
 * `Veil` does both, while `Stretch` leaves the copy to its caller. Each has a scratch texture of
 * its own, and both rely on `Paint` to switch the renderer's target and to restore it.
 */
#include "platform/sdl/SoftwarePainter.h"

#include <algorithm>

namespace brisel::platform {
namespace {

/// A veil is laid in strips, so that the strip that is copied stays in the processor's cache.
constexpr int STRIP_HEIGHT = 16;
/// A scratch texture grows in steps, so that a zoom does not replace it at every frame.
constexpr int GROWTH_STEP = 128;

// Goes to the next multiple of the step above the need, and never shrinks: 300 gives 384, and so
// does 256, while a length of 512 stays as it is.
int Grown(int length, int needed) {
    return std::max(length, (needed / GROWTH_STEP + 1) * GROWTH_STEP);
}

} // namespace

void SoftwarePainter::Paint(Scratch& scratch, Size size, const auto& paint) {
    if (size.width > scratch.size.width || size.height > scratch.size.height) {
        scratch.size = {Grown(scratch.size.width, size.width), Grown(scratch.size.height, size.height)};
        scratch.texture.reset(Require(SDL_CreateTexture(&_renderer, scratch.format, SDL_TEXTUREACCESS_TARGET,
                                                        scratch.size.width, scratch.size.height),
                                      "cannot create a texture"));
    }
    // The clip read here is that of the target in use, so it must be read before the switch and
    // set only after the switch back.
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(&_renderer, &clip);
    SDL_SetRenderTarget(&_renderer, scratch.texture.get());
    paint(SDL_Rect{0, 0, size.width, size.height});
    SDL_SetRenderTarget(&_renderer, target);
    SDL_RenderSetClipRect(&_renderer, &clip);
}

void SoftwarePainter::Veil(const SDL_Rect& area, SDL_Color color) {
    // One opaque strip is enough for the whole area, because the translucency is applied later,
    // when the strip is copied.
    Paint(_veil, {area.w, STRIP_HEIGHT}, [&](const SDL_Rect& strip) {
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&_renderer, &strip);
    });
    SDL_SetTextureBlendMode(_veil.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(_veil.texture.get(), color.a);
    // An area 40 high takes strips of 16, 16 and 8.
    for (int top = 0; top < area.h; top += STRIP_HEIGHT) {
        const SDL_Rect strip{0, 0, area.w, std::min(STRIP_HEIGHT, area.h - top)};
        const SDL_Rect place{area.x, area.y + top, strip.w, strip.h};
        SDL_RenderCopy(&_renderer, _veil.texture.get(), &strip, &place);
    }
}

SDL_Texture& SoftwarePainter::Stretch(SDL_Texture& texture, const SDL_Rect& source, Size size) {
    // The part must replace what the scratch texture holds, alpha included. Blending left on from
    // an earlier draw would mix it with the last picture stretched there.
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(&texture, SDL_ALPHA_OPAQUE);
    Paint(_stretched, size, [&](const SDL_Rect& place) { SDL_RenderCopy(&_renderer, &texture, &source, &place); });
    return *_stretched.texture;
}

} // namespace brisel::platform
