#include "Allocations.h"

#include <cstddef>

namespace {

thread_local std::uint64_t allocations = 0;

} // namespace

// A program's own definitions take the place of the C library's, which stay within reach under their inner names.
// NOLINTBEGIN(bugprone-reserved-identifier)
#ifndef __SANITIZE_ADDRESS__
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    ++allocations;
    return __libc_realloc(memory, size);
}
}
#endif
// NOLINTEND(bugprone-reserved-identifier)

namespace brisel::bench {

std::uint64_t AllocationCount() {
    return allocations;
}

} // namespace brisel::bench
