#pragma once

// For tests: the lookup tables the build generates (tools/fixlut), loaded once
// per test program.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/fixmath/Fix64LutData.h"

namespace BattleCore::Testing {

inline std::vector<uint8_t> ReadGeneratedLutFile() {
#ifdef GC_FIXLUT_FILE
    std::ifstream f(GC_FIXLUT_FILE, std::ios::binary);
    if (!f) throw std::runtime_error(std::string("cannot open ") + GC_FIXLUT_FILE);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
#else
    throw std::runtime_error("GC_FIXLUT_FILE is not defined for this test program");
#endif
}

inline void LoadGeneratedTables() {
    static const bool loaded = [] {
        std::string error;
        if (!Fix64LutData::LoadLut(ReadGeneratedLutFile(), &error)) throw std::runtime_error(error);
        return true;
    }();
    (void)loaded;
}

}  // namespace BattleCore::Testing
