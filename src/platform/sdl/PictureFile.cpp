/*
 * Loads pictures with SDL_image into pixel buffers, and saves buffers as PNG files.
 */
#include "platform/sdl/PictureFile.h"

#include "platform/sdl/Surface.h"

#include <SDL_image.h>

namespace brisel::platform {
namespace {

SdlSurface Decode(const std::string& file) {
    return SdlSurface(Require(IMG_Load(file.c_str()), "cannot load the picture " + file));
}

} // namespace

Texture ReadPictureFile(const std::string& file) {
    const SdlSurface surface = Decode(file);
    const Size size{surface->w, surface->h};
    // The buffer also gets a function that decodes the file again. It outlives this call, so it
    // captures the name and the size by value.
    return std::make_shared<PixelBuffer>(size, PixelsOf(*surface), [file, size] {
        const SdlSurface again = Decode(file);
        // Pixels of another size would not fit the buffer; a change that keeps the size goes
        // unnoticed.
        if (Size{again->w, again->h} != size) {
            throw std::runtime_error("the picture " + file + " has changed while the game was running");
        }
        return PixelsOf(*again);
    });
}

void WritePngFile(const PixelBuffer& picture, const std::string& file) {
    Require(IMG_SavePNG(ViewAsSurface(picture).get(), file.c_str()) == 0, "cannot write " + file);
}

} // namespace brisel::platform
