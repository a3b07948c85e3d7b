/*
 * Writes messages to standard error, shortens class names for them, and mutes that stream by
 * pointing its descriptor at `/dev/null` until a saved duplicate is put back.
 */
#include "platform/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

namespace brisel::platform {

void Report(std::string_view message) {
    std::fprintf(stderr, "brisel: %.*s\n", static_cast<int>(message.size()), message.data());
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "brisel::platform::Event" gives "Event". Without a colon, `npos + 1` wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

QuietProbing::QuietProbing() : _errorStream(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); _errorStream >= 0 && nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietProbing::~QuietProbing() {
    if (_errorStream >= 0) {
        dup2(_errorStream, STDERR_FILENO);
        close(_errorStream);
    }
}

} // namespace brisel::platform
