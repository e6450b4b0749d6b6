/*
 * Decodes the binary sine and tangent tables for FP and decides whether they are fit for battles.
 * LoadLutData checks and decodes into vectors given by the caller; LoadLut and LoadBigLut aim it
 * at two separate pairs of static tables. LoadLut also refreshes the direct sine pointer and drops
 * the cached verdict, which CheckBattleTables works out again on its next call.
 */
#include "battle/fixmath/Fix64LutData.h"

#include "battle/fixmath/FP.h"
#include "core/app/BLogger.h"
#include "core/codec/PbReadBuf.h"

namespace BattleCore {

namespace {

bool Fail(std::string* error, std::string message) {
    WukGame::BLogger::Error("{0}", message);
    // The message is moved out only after it has been logged; callers may pass null when the log
    // is enough.
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

// The codec reads zeros past the end, so the whole length is checked against
// the head before anything is read or allocated.
bool Fix64LutData::LoadLutData(std::span<const uint8_t> data, std::vector<int64_t>& sinData,
                               std::vector<int64_t>& tanData, std::string* error) {
    // The head is two 32-bit counts, sine before tangent, which makes 8 bytes.
    if (data.size() < 8) {
        return Fail(error, "fixed-point table: " + std::to_string(data.size()) + " bytes, shorter than its head");
    }
    if (data.size() > static_cast<size_t>(INT32_MAX)) {
        return Fail(error, "fixed-point table: " + std::to_string(data.size()) + " bytes, too large");
    }
    ProtoBase::PbReadBuf reader(data);
    int32_t sinCount = 0;
    int32_t tanCount = 0;
    reader.readInt32(sinCount);
    reader.readInt32(tanCount);
    if (sinCount < 0 || tanCount < 0) {
        return Fail(error, "fixed-point table: negative count (" + std::to_string(sinCount) + ", " +
                               std::to_string(tanCount) + ")");
    }
    // 64-bit arithmetic: the counts cannot overflow the expected length.
    const uint64_t expected = 8 * (static_cast<uint64_t>(sinCount) + static_cast<uint64_t>(tanCount));
    // Must match exactly, so surplus bytes are refused as well as missing ones. With 205887
    // entries in both tables, the entries take 3294192 bytes and the file 3294200.
    if (expected != static_cast<uint64_t>(reader.getLeftSize())) {
        return Fail(error, "fixed-point table: counts " + std::to_string(sinCount) + " and " +
                               std::to_string(tanCount) + " need " + std::to_string(8 + expected) +
                               " bytes, file has " + std::to_string(data.size()));
    }
    // The length is checked: the entries are decoded straight from the data, without a bound per read.
    const uint8_t* at = data.data() + 8;
    // Captures the position by reference, so the second call goes on where the first stopped; sine
    // has to be decoded first.
    auto decode = [&at](int32_t count) {
        std::vector<int64_t> table(static_cast<size_t>(count));
        for (int64_t& v : table) {
            v = ProtoBase::PbReadBuf::loadNet<int64_t>(at);
            at += 8;
        }
        return table;
    };
    std::vector<int64_t> sinTable = decode(sinCount);
    std::vector<int64_t> tanTable = decode(tanCount);
    // The outputs are replaced only after both tables are decoded, so a refused file leaves the
    // earlier tables in place.
    sinData = std::move(sinTable);
    tanData = std::move(tanTable);
    return true;
}

bool Fix64LutData::LoadLut(std::span<const uint8_t> data, std::string* error) {
    const bool loaded = LoadLutData(data, s_sinLut, s_tanLut, error);
    // The cached verdict belongs to the old contents. The pointer below is also set anew, because
    // the move gives s_sinLut another buffer; it is null unless the sine table has exactly
    // LUT_SIZE entries.
    s_tablesProblem.reset();
    s_sinTable = s_sinLut.size() == static_cast<size_t>(FP::LUT_SIZE) ? s_sinLut.data() : nullptr;
    return loaded;
}

bool Fix64LutData::LoadBigLut(std::span<const uint8_t> data, std::string* error) {
    return LoadLutData(data, s_bigSinLut, s_bigTanLut, error);
}

namespace {

// What is wrong with the tables for a battle; empty when nothing is.
std::string TablesProblem(const std::vector<int64_t>& sinLut, const std::vector<int64_t>& tanLut) {
    const size_t n = static_cast<size_t>(FP::LUT_SIZE);
    // This comes first because front and back below need tables that are not empty.
    if (sinLut.size() != n || tanLut.size() != n) {
        return "fixed-point tables not loaded: " + std::to_string(sinLut.size()) + " sine and " +
               std::to_string(tanLut.size()) + " tangent entries, " + std::to_string(n) + " each expected";
    }
    if (sinLut.front() != 0 || sinLut.back() != FP::One.RawValue() || tanLut.front() != 0 ||
        tanLut.back() != FP::MaxValue.RawValue()) {
        return "fixed-point tables: wrong end values";
    }
    for (size_t i = 1; i < n; ++i) {
        // Equal neighbours are allowed: close to π/2, sine changes by less than one raw step per
        // entry.
        if (sinLut[i] < sinLut[i - 1] || tanLut[i] < tanLut[i - 1]) {
            return "fixed-point tables: decreasing at entry " + std::to_string(i);
        }
    }
    return {};
}

}  // namespace

bool Fix64LutData::CheckBattleTables(const std::vector<int64_t>& sinLut, const std::vector<int64_t>& tanLut,
                                     std::string* error) {
    std::string problem = TablesProblem(sinLut, tanLut);
    return problem.empty() || Fail(error, std::move(problem));
}

bool Fix64LutData::CheckBattleTables(std::string* error) {
    // The full scan runs once per LoadLut, but a bad result is logged and reported on each call.
    // The text is passed on as a copy, so the cache keeps it.
    if (!s_tablesProblem) s_tablesProblem = TablesProblem(s_sinLut, s_tanLut);
    return s_tablesProblem->empty() || Fail(error, *s_tablesProblem);
}

}  // namespace BattleCore
