#pragma once

// The sine and tangent tables of the fixed-point functions. They ship as the
// asset "Config/FixLibData/Fix64LutData" and are loaded once at start-up,
// before any battle exists; afterwards they are only read.
//
// Asset layout, big-endian (read with the record codec): int32 sinCount, int32 tanCount, then sinCount and
// tanCount int64 raw FP values. Entry i of each table belongs to the angle
// i·(π/2)/205886.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BattleCore {

class Fix64LutData {
public:
    static inline const char* const kAssetName = "Config/FixLibData/Fix64LutData";

    // Loads SinLut and TanLut. A head that does not match the length of the data
    // (or a negative count) is refused: the tables are left as they were and
    // false is returned with the reason in error.
    static bool LoadLut(std::span<const uint8_t> data, std::string* error = nullptr);
    // The same format into the larger tables, which nothing reads.
    static bool LoadBigLut(std::span<const uint8_t> data, std::string* error = nullptr);
    // The common loader: replaces both arrays only when the whole data is valid.
    static bool LoadLutData(std::span<const uint8_t> data, std::vector<int64_t>& sinData,
                            std::vector<int64_t>& tanData, std::string* error = nullptr);

    // True when both tables hold exactly the entries the fixed-point functions
    // index, with the fixed end values (sin 0 = 0, sin π/2 = 1, tan π/2 = MaxValue)
    // and never decreasing. A battle must not start otherwise.
    // The loaded tables are walked once per load; every call that finds them wrong logs the reason.
    static bool CheckBattleTables(std::string* error = nullptr);
    static bool CheckBattleTables(const std::vector<int64_t>& sinLut, const std::vector<int64_t>& tanLut,
                                  std::string* error = nullptr);

    static const std::vector<int64_t>& SinLut() { return s_sinLut; }
    // The sine entries when the table holds the LUT_SIZE entries the sine indexes, else null.
    static const int64_t* SinTable() { return s_sinTable; }
    static const std::vector<int64_t>& TanLut() { return s_tanLut; }
    static const std::vector<int64_t>& BigSinLut() { return s_bigSinLut; }
    static const std::vector<int64_t>& BigTanLut() { return s_bigTanLut; }

private:
    static inline std::vector<int64_t> s_sinLut;
    static inline const int64_t* s_sinTable = nullptr;
    static inline std::vector<int64_t> s_tanLut;
    static inline std::vector<int64_t> s_bigSinLut;
    static inline std::vector<int64_t> s_bigTanLut;
    // What the walk of the loaded tables found: empty when they are right; unset until walked.
    static inline std::optional<std::string> s_tablesProblem;
};

}  // namespace BattleCore
