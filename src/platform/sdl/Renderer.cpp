/*
 * Turns a draw list into SDL calls on the renderer's current target, unless the target already
 * shows an equal list. A command with a picture becomes a turned, scaled or plain copy of a cached
 * texture, and one without becomes a filled rectangle. On a software renderer, translucent fills
 * and scaling go through `SoftwarePainter`, which switches the render target for a while and puts
 * it back.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>

namespace brisel::platform {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// The colour is packed as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99, the casts
// dropping the higher bits.
SDL_Color ColorOf(const DrawCommand& command) {
    return {static_cast<Uint8>(command.color >> 16), static_cast<Uint8>(command.color >> 8),
            static_cast<Uint8>(command.color), command.alpha};
}

// Blending is left out only when neither the picture nor the command is translucent, as a plain
// copy then gives the same result. Both settings stay with the texture, which other commands may
// share, so they are set before each copy.
void SetOpacity(SDL_Texture& texture, Uint8 alpha, bool opaquePicture) {
    const bool solid = opaquePicture && alpha == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(&texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(&texture, alpha);
}

/// Along one axis, drops the source pixels that land outside the clip. The software renderer scales a whole picture
/// before it clips, which for a logo at twenty times its size would take hundreds of megabytes.
void TrimAxis(int& sourceStart, int& sourceLength, int& start, int& length, int clipStart, int clipEnd) {
    // Needs lengths above zero, and takes the source to begin at 0. Ten source pixels drawn from
    // 100 to 300 have a scale of 20; a clip from 150 to 210 keeps the pixels from 2 up to 6, which
    // land from 140 to 220. Rounding outwards keeps the pixels that the clip cuts through.
    const double scale = static_cast<double>(length) / sourceLength;
    const int first = std::max(static_cast<int>(std::floor((clipStart - start) / scale)), 0);
    const int last = std::min(static_cast<int>(std::ceil((clipEnd - start) / scale)), sourceLength);
    const int offset = static_cast<int>(std::lround(first * scale));
    sourceStart = first;
    sourceLength = last - first;
    start += offset;
    // The length is the difference of two rounded ends, so that each end lands where it would in
    // the whole picture.
    length = static_cast<int>(std::lround(last * scale)) - offset;
}

} // namespace

Renderer::Renderer(SDL_Renderer& renderer) : _renderer(renderer), _textures(renderer) {
    if (SDL_RendererInfo info;
        SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _software.emplace(renderer);
    }
}

bool Renderer::Draw(const DrawList& list) {
    if (_targetValid && list == _shown) {
        return false;
    }
    const auto commands = list.Commands();
    // Clearing is skipped when the first command hides every pixel of the last frame. An empty
    // list leaves the target black.
    if (commands.empty() || !CoversTarget(commands.front())) {
        SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&_renderer);
    }
    PixelRect clip;
    for (const DrawCommand& command : commands) {
        if (command.clip != clip) {
            clip = command.clip;
            const SDL_Rect area = ToSdl(clip);
            SDL_RenderSetClipRect(&_renderer, &area);
        }
        command.picture != nullptr ? DrawPicture(command) : FillRect(command);
    }
    // The clip would otherwise last into the next frame. The flush carries out what SDL has
    // queued, so that whoever reads the target's pixels directly, as a screenshot does, finds the
    // whole frame.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_RenderFlush(&_renderer);
    _shown = list;
    _targetValid = true;
    return true;
}

// The picture must be forgotten along with the textures, or an unchanged list would be skipped and
// never drawn again.
void Renderer::ForgetTextures() {
    _textures.Clear();
    ForgetPicture();
}

// The texture is looked up last, because that may upload it; the cheaper tests rule out most other
// commands first.
bool Renderer::CoversTarget(const DrawCommand& command) {
    PixelRect target;
    SDL_GetRendererOutputSize(&_renderer, &target.width, &target.height);
    return command.picture != nullptr && command.alpha == SDL_ALPHA_OPAQUE && command.angle == 0 &&
           command.destination.Intersection(command.clip) == target && _textures.Get(command).opaque;
}

void Renderer::FillRect(const DrawCommand& command) {
    const SDL_Color color = ColorOf(command);
    const SDL_Rect area = ToSdl(command.destination.Intersection(command.clip));
    if (_software && color.a != SDL_ALPHA_OPAQUE) {
        _software->Veil(area, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(&_renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&_renderer, &area);
}

void Renderer::DrawPicture(const DrawCommand& command) {
    const TextureCache::Entry& entry = _textures.Get(command);
    const PixelRect& place = command.destination;
    if (command.angle != 0) {
        const SDL_Rect destination = ToSdl(place);
        const SDL_Point corner{0, 0};
        // The picture turns about the top-left corner of its destination, and is blended even when
        // it is opaque.
        SetOpacity(*entry.texture, command.alpha, false);
        SDL_RenderCopyEx(&_renderer, entry.texture.get(), nullptr, &destination, command.angle, &corner, SDL_FLIP_NONE);
    } else if (Size{place.width, place.height} != entry.size) {
        DrawScaled(command, entry);
    } else if (!entry.visible.IsEmpty()) {
        // Only the part with visible pixels is copied, moved by its place in the picture: a part
        // at (5, 3) of a picture drawn at (100, 50) goes to (105, 53).
        const SDL_Rect source = ToSdl(entry.visible);
        const SDL_Rect destination{place.x + source.x, place.y + source.y, source.w, source.h};
        SetOpacity(*entry.texture, command.alpha, entry.opaque);
        SDL_RenderCopy(&_renderer, entry.texture.get(), &source, &destination);
    }
}

void Renderer::DrawScaled(const DrawCommand& command, const TextureCache::Entry& entry) {
    SDL_Texture* texture = entry.texture.get();
    SDL_Rect source{0, 0, entry.size.width, entry.size.height};
    SDL_Rect destination = ToSdl(command.destination);
    TrimAxis(source.x, source.w, destination.x, destination.w, command.clip.x, command.clip.Right());
    TrimAxis(source.y, source.h, destination.y, destination.h, command.clip.y, command.clip.Bottom());
    // Once the painter has scaled the part, the source is the corner of its scratch texture and
    // the last copy is one to one. The opacity is set after this, since it belongs on the texture
    // that is finally copied.
    if (_software) {
        texture = &_software->Stretch(*texture, source, {destination.w, destination.h});
        source = {0, 0, destination.w, destination.h};
    }
    SetOpacity(*texture, command.alpha, entry.opaque);
    SDL_RenderCopy(&_renderer, texture, &source, &destination);
}

} // namespace brisel::platform
