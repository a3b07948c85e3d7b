#pragma once

#include <string>

namespace brisel {

/// How the stock of a power-up is written under its button.
inline std::string CountLabel(int count) {
    constexpr int LARGEST_COUNT_SHOWN = 9999;
    return count > LARGEST_COUNT_SHOWN ? ">10K" : "x" + std::to_string(count);
}

} // namespace brisel
