#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace WukGame {

// Text clean-up. Lengths and counts are in UTF-16 code units, as the client's texts count them.
class DStringUtil {
public:
    // Bytes in the default encoding (UTF-8).
    static int GetByteCount(std::string_view val) { return static_cast<int>(val.size()); }
    // Removes every character outside the basic plane (each a surrogate pair); true when any went.
    static bool RemoveSurrogate(std::string& str);
    // Length minus the length once every `search` is removed.
    static int GetStringSearchCount(std::string_view withInString, std::string_view search);
    static std::string UTF8BytesToString(std::span<const uint8_t> str);
    // One leading U+FEFF dropped, then every NUL removed.
    static std::string RemoveBom(std::string_view p);
    // "(\d{3})\d{4}(\d{4})" becomes "$1****$2" wherever it matches.
    static std::string HideMidFourPhoneNum(std::string_view phoneNum);
};

// Exact reinterpretation of float bit patterns.
class DBitConverter {
public:
    static float IntBitsToFloat(int32_t i) { return std::bit_cast<float>(i); }
    static int32_t FloatToIntBits(float x) { return std::bit_cast<int32_t>(x); }
};

// Nesting filter for profiler samples: only samples down to the set level are opened. No sampler is
// attached in this build, so only the counters move. Begins and ends must pair.
class BProfiler {
public:
    static void SetProfileLevel(int level) { m_profileLevel = level; }
    static void BeginFirstSample(std::string_view name) { BeginSample(name); }
    static void EndFirstSample() { EndSample(); }
    static void BeginSample(std::string_view name);
    static void EndSample();

    static inline int m_profileLevel = -1;
    static inline int m_currLevel = 0;
    static inline int m_sampleLevel = 0;
};

}  // namespace WukGame
