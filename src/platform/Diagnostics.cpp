#include "platform/Diagnostics.h"

#include <cstdio>

namespace brisel::platform {

void Report(std::string_view message) {
    std::fprintf(stderr, "brisel: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace brisel::platform
