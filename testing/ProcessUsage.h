#pragma once

// What the test process holds, for tests that check a server stays flat under many connections.

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

// The sanitizer's vptr check opens a pipe to read the object it checks, so with every descriptor taken it
// reports each virtual call it has not seen before as one on a bad object.
#ifdef GC_SANITIZE_VPTR
inline constexpr bool kTypeChecksNeedDescriptors = true;
#else
inline constexpr bool kTypeChecksNeedDescriptors = false;
#endif

// Takes every descriptor the process may open (under a limit lowered to at most 1,024) and gives
// them and the limit back when it goes, so a server's next accept fails for want of one.
class DescriptorsTaken {
public:
    DescriptorsTaken() {
        if (::getrlimit(RLIMIT_NOFILE, &m_limit) != 0) return;
        rlimit low = m_limit;
        low.rlim_cur = std::min<rlim_t>(low.rlim_cur, 1024);
        if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return;
        m_lowered = true;
        for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;) m_taken.push_back(fd);
        m_exhausted = errno == EMFILE && !m_taken.empty();
    }
    ~DescriptorsTaken() {
        GiveBack();
        if (m_lowered) ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

    // Whether every descriptor was taken.
    bool Exhausted() const { return m_exhausted; }
    // Frees one, for the test's own end of a connection.
    void FreeOne() {
        if (m_taken.empty()) return;
        ::close(m_taken.back());
        m_taken.pop_back();
    }
    void GiveBack() {
        for (int fd : m_taken) ::close(fd);
        m_taken.clear();
    }

private:
    rlimit m_limit{};
    bool m_lowered = false, m_exhausted = false;
    std::vector<int> m_taken;
};

}  // namespace StandIn::Testing
