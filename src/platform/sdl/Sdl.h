#pragma once

#include "platform/Diagnostics.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace brisel::platform {

/// A deleter for `std::unique_ptr` that calls one of SDL's own.
template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* resource) const { Destroy(resource); }
};

using SdlString = std::unique_ptr<char, SdlDeleter<SDL_free>>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;

/// Passes on the result of an SDL call, or throws `failure` with SDL's reason when the result is null or false.
template <class Result>
Result Require(Result result, std::string_view failure) {
    if (!result) {
        throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
    }
    return result;
}

/// Keeps a subsystem of SDL running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, std::string_view failure) : _subsystem(subsystem) {
        const QuietProbing quiet;
        Require(SDL_InitSubSystem(subsystem) == 0, failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(_subsystem); }

private:
    Uint32 _subsystem;
};

} // namespace brisel::platform
