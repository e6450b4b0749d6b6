#pragma once

// A hand-written fixed-point number that the kinds test schemas name as an extern: it travels as its
// raw 64-bit value.

#include <cstdint>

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

}  // namespace kinds
