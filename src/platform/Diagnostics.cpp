#include "platform/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace brisel::platform {

void Report(std::string_view message) {
    std::fprintf(stderr, "brisel: %.*s\n", static_cast<int>(message.size()), message.data());
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

} // namespace brisel::platform
