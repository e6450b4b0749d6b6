#include "battle/fixmath/Fix64LutData.h"

#include "battle/fixmath/FP.h"

namespace BattleCore {

namespace {

// Big-endian reads straight from the bytes; the length is checked once up front.
int32_t ReadInt32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                                uint32_t{p[3]});
}

int64_t ReadInt64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

bool Fix64LutData::LoadLutData(std::span<const uint8_t> data, std::vector<int64_t>& sinData,
                               std::vector<int64_t>& tanData, std::string* error) {
    if (data.size() < 8) {
        return Fail(error, "fixed-point table: " + std::to_string(data.size()) + " bytes, shorter than its head");
    }
    const int32_t sinCount = ReadInt32(data.data());
    const int32_t tanCount = ReadInt32(data.data() + 4);
    if (sinCount < 0 || tanCount < 0) {
        return Fail(error, "fixed-point table: negative count (" + std::to_string(sinCount) + ", " +
                               std::to_string(tanCount) + ")");
    }
    // 64-bit arithmetic: the counts cannot overflow the expected length.
    const uint64_t expected = 8 + 8 * (static_cast<uint64_t>(sinCount) + static_cast<uint64_t>(tanCount));
    if (expected != data.size()) {
        return Fail(error, "fixed-point table: counts " + std::to_string(sinCount) + " and " +
                               std::to_string(tanCount) + " need " + std::to_string(expected) + " bytes, file has " +
                               std::to_string(data.size()));
    }
    std::vector<int64_t> sinTable(static_cast<size_t>(sinCount));
    std::vector<int64_t> tanTable(static_cast<size_t>(tanCount));
    const uint8_t* p = data.data() + 8;
    for (auto& v : sinTable) {
        v = ReadInt64(p);
        p += 8;
    }
    for (auto& v : tanTable) {
        v = ReadInt64(p);
        p += 8;
    }
    sinData = std::move(sinTable);
    tanData = std::move(tanTable);
    return true;
}

bool Fix64LutData::LoadLut(std::span<const uint8_t> data, std::string* error) {
    return LoadLutData(data, s_sinLut, s_tanLut, error);
}

bool Fix64LutData::LoadBigLut(std::span<const uint8_t> data, std::string* error) {
    return LoadLutData(data, s_bigSinLut, s_bigTanLut, error);
}

bool Fix64LutData::CheckBattleTables(const std::vector<int64_t>& sinLut, const std::vector<int64_t>& tanLut,
                                     std::string* error) {
    const size_t n = static_cast<size_t>(FP::LUT_SIZE);
    if (sinLut.size() != n || tanLut.size() != n) {
        return Fail(error, "fixed-point tables not loaded: " + std::to_string(sinLut.size()) + " sine and " +
                               std::to_string(tanLut.size()) + " tangent entries, " + std::to_string(n) +
                               " each expected");
    }
    if (sinLut.front() != 0 || sinLut.back() != FP::One.RawValue() || tanLut.front() != 0 ||
        tanLut.back() != FP::MaxValue.RawValue()) {
        return Fail(error, "fixed-point tables: wrong end values");
    }
    for (size_t i = 1; i < n; ++i) {
        if (sinLut[i] < sinLut[i - 1] || tanLut[i] < tanLut[i - 1]) {
            return Fail(error, "fixed-point tables: decreasing at entry " + std::to_string(i));
        }
    }
    return true;
}

}  // namespace BattleCore
