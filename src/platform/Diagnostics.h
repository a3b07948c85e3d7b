#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace brisel::platform {

/// Writes one line, headed by the program's name, to the standard error stream.
void Report(std::string_view message);

/// The name of a class without its namespaces, for messages.
std::string ClassName(const std::type_info& type);

} // namespace brisel::platform
