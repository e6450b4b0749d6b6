#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"

namespace Engine::Testing {

// Records every log line while it lives. Counting Exception entries is the standard check that nothing threw.
class LogCapture {
public:
    struct Entry {
        LogType type;
        std::string text, stack;
    };
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }
    size_t Count(LogType type) const;
    size_t ExceptionCount() const { return Count(LogType::Exception); }
    size_t ErrorCount() const { return Count(LogType::Error); }
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    void Clear() { m_entries.clear(); }
    // All lines, one per line, for failure messages.
    std::string Text() const;

private:
    std::vector<Entry> m_entries;
    uint64_t m_token;
    bool m_quiet;
};

}  // namespace Engine::Testing
