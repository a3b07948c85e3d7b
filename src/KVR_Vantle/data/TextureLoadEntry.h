#pragma once

#include "KVR_Vantle/enums/ScaleModeEnum.h"

#include <string_view>

namespace brisel {

/// A picture to load. An entry without a path is an empty place of its list, which loaders skip.
struct TextureLoadEntry {
    /// Also the picture's key in the media store. The text must outlive the load.
    std::string_view path{};
    ScaleModeEnum scaleMode = ScaleModeEnum::NONE;

    bool operator==(const TextureLoadEntry&) const = default;
};

} // namespace brisel
