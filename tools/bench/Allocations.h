#pragma once

#include <cstdint>

namespace brisel::bench {

/// How often this thread has asked for heap memory, be it through `new` or from inside a library.
std::uint64_t AllocationCount();

} // namespace brisel::bench
