#pragma once

#include "platform/Runtime.h"

#include <functional>
#include <span>
#include <string_view>

namespace brisel {

class Driver;

/// One picture of the game.
struct Scene {
    /// Also the file's name.
    std::string_view name;
    /// Plays a fresh application, which has not been launched yet, up to the frame before the picture.
    std::function<void(Driver&)> play;
    platform::Device device = platform::Device::ANDROID;
};

std::span<const Scene> Scenes();

} // namespace brisel
