#include "platform/sdl/SoftwarePainter.h"

#include <algorithm>

namespace brisel::platform {
namespace {

/// A veil is laid in strips, so that the strip that is copied stays in the processor's cache.
constexpr int STRIP_HEIGHT = 16;
/// The scratch texture grows in steps, so that a zoom does not replace it at every frame.
constexpr int GROWTH_STEP = 128;

int Grown(int length, int needed) {
    return std::max(length, (needed / GROWTH_STEP + 1) * GROWTH_STEP);
}

void SetPlain(SDL_Texture& texture, SDL_BlendMode blending) {
    SDL_SetTextureBlendMode(&texture, blending);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, SDL_ALPHA_OPAQUE);
}

} // namespace

void SoftwarePainter::PaintScratch(Size size, const auto& paint) {
    if (size.width > _scratchSize.width || size.height > _scratchSize.height) {
        _scratchSize = {Grown(_scratchSize.width, size.width), Grown(_scratchSize.height, size.height)};
        _scratch.reset(Require(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 _scratchSize.width, _scratchSize.height),
                               "cannot create a texture"));
    }
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(&_renderer, &clip);
    SDL_SetRenderTarget(&_renderer, _scratch.get());
    paint(SDL_Rect{0, 0, size.width, size.height});
    SDL_SetRenderTarget(&_renderer, target);
    SDL_RenderSetClipRect(&_renderer, &clip);
}

void SoftwarePainter::Veil(const SDL_Rect& area, SDL_Color color) {
    PaintScratch({area.w, STRIP_HEIGHT}, [&](const SDL_Rect& strip) {
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(&_renderer, &strip);
    });
    SetPlain(*_scratch, SDL_BLENDMODE_BLEND);
    for (int top = 0; top < area.h; top += STRIP_HEIGHT) {
        const SDL_Rect strip{0, 0, area.w, std::min(STRIP_HEIGHT, area.h - top)};
        const SDL_Rect place{area.x, area.y + top, strip.w, strip.h};
        SDL_RenderCopy(&_renderer, _scratch.get(), &strip, &place);
    }
}

SDL_Texture& SoftwarePainter::Stretch(SDL_Texture& texture, const SDL_Rect& source, Size size) {
    SetPlain(texture, SDL_BLENDMODE_NONE);
    PaintScratch(size, [&](const SDL_Rect& place) { SDL_RenderCopy(&_renderer, &texture, &source, &place); });
    return *_scratch;
}

} // namespace brisel::platform
