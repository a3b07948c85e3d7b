#pragma once

#include "platform/display/PixelBuffer.h"

#include <string>

namespace brisel::platform {

/// These throw, naming the file, when it cannot be read or written.
Texture ReadPictureFile(const std::string& file);
void WritePngFile(const PixelBuffer& picture, const std::string& file);

} // namespace brisel::platform
