#pragma once

#include "platform/display/PixelBuffer.h"

#include <vector>

namespace brisel {

/// The frames cut from one sheet.
struct Animation {
    std::vector<platform::Texture> Frames;
    /// In source pixels.
    int FrameWidth = 0;
    int FrameHeight = 0;
    int NumberFrames = 0;
    int FPS = 0;
};

} // namespace brisel
