#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace brisel::platform {

/// Writes one line, headed by the program's name, to the standard error stream.
void Report(std::string_view message);

/// The name of a class without its namespaces, for messages.
std::string ClassName(const std::type_info& type);

/// Silences the standard error stream for its lifetime. The system's display and sound libraries complain there
/// about every driver that they try in vain, which would bury the one line that matters to the player.
class QuietProbing {
public:
    QuietProbing();
    QuietProbing(const QuietProbing&) = delete;
    QuietProbing& operator=(const QuietProbing&) = delete;
    ~QuietProbing();

private:
    int _errorStream;
};

} // namespace brisel::platform
