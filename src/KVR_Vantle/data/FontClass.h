#pragma once

#include <string_view>

namespace brisel {

/// Names a font that is packaged with the application. Without a path it stands for the device font.
struct FontClass {
    std::string_view path{};
};

} // namespace brisel
