#pragma once

// Hand-written stand-ins that the kinds test schemas name: a fixed-point number travelling as its raw
// 64-bit value, and an event dispatcher and string-id function that record what they are given.

#include <cstdint>
#include <string>
#include <vector>

namespace kinds {

class Fixed {
public:
    static Fixed FromRaw(int64_t raw) {
        Fixed f;
        f.m_raw = raw;
        return f;
    }
    int64_t RawValue() const { return m_raw; }

private:
    int64_t m_raw = 0;
};

// Interns names in first-use order, 1 upward.
int32_t InternName(const std::string& name);

struct Sent {
    int32_t id;
    std::string args;
};

class Dispatcher {
public:
    void Send(int32_t id) { sent.push_back({id, ""}); }
    template <typename... A>
    void Send(int32_t id, const A&... args) {
        std::string text;
        ((text += Describe(args) + ";"), ...);
        sent.push_back({id, text});
    }
    std::vector<Sent> sent;

private:
    static std::string Describe(const std::string& s) { return s; }
    static std::string Describe(uint32_t v) { return std::to_string(v); }
    static std::string Describe(int32_t v) { return std::to_string(v); }
    template <typename E>
    static std::string Describe(const E& e) {
        return "#" + std::to_string(static_cast<int64_t>(e));
    }
};

}  // namespace kinds
