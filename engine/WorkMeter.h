#pragma once

#include <cstdint>

namespace Engine {

// Units of work done by the readers of outside input (parser events, entries looked at, characters
// scanned). Tests read it around a call to check that the cost grows in proportion to the input,
// which holds on any machine, where a clock would not.
class WorkMeter {
public:
    static void Add(uint64_t units = 1) { s_units += units; }
    static uint64_t Units() { return s_units; }

private:
    static inline thread_local uint64_t s_units = 0;
};

}  // namespace Engine
