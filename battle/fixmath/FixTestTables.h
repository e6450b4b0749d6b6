#pragma once

// For tests: the lookup tables the build generates (tools/fixlut), loaded once
// per test program, and the empty tables of a program that never loaded them.

#include <cstdint>
#include <fstream>
#include <initializer_list>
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

// The tables in the asset's layout (both counts, then the entries, big-endian).
inline std::vector<uint8_t> LutAsset(const std::vector<int64_t>& sinLut, const std::vector<int64_t>& tanLut) {
    std::vector<uint8_t> out;
    out.reserve(8 + 8 * (sinLut.size() + tanLut.size()));
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(static_cast<uint32_t>(sinLut.size()), 4);
    put(static_cast<uint32_t>(tanLut.size()), 4);
    for (const std::vector<int64_t>* table : {&sinLut, &tanLut})
        for (int64_t e : *table) put(static_cast<uint64_t>(e), 8);
    return out;
}

// While it lives the tables are empty, as in a program that never loaded them, whatever ran before;
// afterwards they hold again exactly what they held.
class UnloadedTables {
public:
    UnloadedTables() : m_sinLut(Fix64LutData::SinLut()), m_tanLut(Fix64LutData::TanLut()) {
        const uint8_t none[8] = {};
        std::string error;
        if (!Fix64LutData::LoadLut(none, &error)) throw std::runtime_error(error);
    }
    ~UnloadedTables() { Fix64LutData::LoadLut(LutAsset(m_sinLut, m_tanLut)); }
    UnloadedTables(const UnloadedTables&) = delete;
    UnloadedTables& operator=(const UnloadedTables&) = delete;

private:
    std::vector<int64_t> m_sinLut;
    std::vector<int64_t> m_tanLut;
};

}  // namespace BattleCore::Testing
