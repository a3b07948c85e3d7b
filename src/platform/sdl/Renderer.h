#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/SoftwarePainter.h"
#include "platform/sdl/TextureCache.h"

#include <optional>

namespace brisel::platform {

/// Draws a draw list onto the present target of an SDL renderer, which must keep its pixels from frame to frame.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& renderer);

    /// Returns false, having done nothing, when the target already shows that list.
    bool Draw(const DrawList& list);

    /// The target has lost its pixels.
    void ForgetPicture() { _targetValid = false; }
    /// The renderer has lost its textures too.
    void ForgetTextures();

private:
    bool CoversTarget(const DrawCommand& command);
    void FillRect(const DrawCommand& command);
    void DrawPicture(const DrawCommand& command);
    void DrawScaled(const DrawCommand& command, const TextureCache::Entry& entry);

    SDL_Renderer& _renderer;
    TextureCache _textures;
    /// Only without a graphics processor.
    std::optional<SoftwarePainter> _software;
    DrawList _shown;
    bool _targetValid = false;
};

} // namespace brisel::platform
