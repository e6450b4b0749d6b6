#pragma once

// What the test process holds, for tests that check a server stays flat under many connections.

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define GC_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GC_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef GC_HEAP_FROM_SANITIZER
// The sanitizer runtime's count of bytes allocated and not freed (its allocator interface).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace StandIn::Testing {

// The bytes allocated and not yet freed (the sanitizer's count where it keeps freed memory aside).
inline uint64_t HeapInUse() {
#ifdef GC_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A field of /proc/self/status in kB (the address space is "VmSize").
inline uint64_t StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::strtoull(line.c_str() + field.size() + 1, nullptr, 10);
    return 0;
}

}  // namespace StandIn::Testing
