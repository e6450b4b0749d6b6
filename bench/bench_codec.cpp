// Pack and unpack speed of the record codec beside a plain copy of the same
// bytes. The records here are written by hand in the shape the generator
// gives its records; they exist only for this benchmark. Each pack runs in
// the unaligned byte writer mode and, as .../Aligned, in the aligned mode
// (SafeBitOper) that the client selects at start-up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/BitModeScope.h"
#include "core/codec/ProtoBaseStruct.h"

namespace {

using namespace ProtoBase;

// Evaluates the expression once and leaves the enclosing function with its code when that is not
// 0. The do/while wrapper makes it one statement, so it can stand as an unbraced loop body, as in
// the Attr loops. Fields handled before a failure keep their effect: a failed unpack leaves the
// record partly overwritten.
#define PB_TRY(expr)                                       \
    do {                                                   \
        if (int32_t ret_ = (expr); ret_ != 0) return ret_; \
    } while (0)

// Fixed-width fields only: 74 bytes packed.
struct FixedRecord : ProtoBaseStruct {
    uint8_t Type = 0;
    int8_t Flag = 0;
    int16_t Level = 0;
    uint16_t Star = 0;
    int32_t Hp = 0;
    uint32_t Id = 0;
    int64_t Exp = 0;
    uint64_t Uid = 0;
    float Speed = 0;
    double Rate = 0;
    std::array<int32_t, 8> Attr{};

    void create() override {}
    // The order of the writes is the format: no tags or field names are written, so unpack must
    // read the same types in the same order.
    [[gnu::noinline]] int32_t pack(PbWriteBuf& b, uint32_t, PbStack&) override {
        PB_TRY(b.writeUInt8(Type));
        PB_TRY(b.writeInt8(Flag));
        PB_TRY(b.writeInt16(Level));
        PB_TRY(b.writeUInt16(Star));
        PB_TRY(b.writeInt32(Hp));
        PB_TRY(b.writeUInt32(Id));
        PB_TRY(b.writeInt64(Exp));
        PB_TRY(b.writeUInt64(Uid));
        PB_TRY(b.writeFloat(Speed));
        PB_TRY(b.writeDouble(Rate));
        for (int32_t v : Attr) PB_TRY(b.writeInt32(v));
        return 0;
    }
    [[gnu::noinline]] int32_t unpack(PbReadBuf& b, uint32_t, PbStack&) override {
        PB_TRY(b.readUInt8(Type));
        PB_TRY(b.readInt8(Flag));
        PB_TRY(b.readInt16(Level));
        PB_TRY(b.readUInt16(Star));
        PB_TRY(b.readInt32(Hp));
        PB_TRY(b.readUInt32(Id));
        PB_TRY(b.readInt64(Exp));
        PB_TRY(b.readUInt64(Uid));
        PB_TRY(b.readFloat(Speed));
        PB_TRY(b.readDouble(Rate));
        for (int32_t& v : Attr) PB_TRY(b.readInt32(v));
        return 0;
    }
    int32_t print(PbPrintBuf&, int32_t, uint32_t) override { return 0; }
};

// The same fields packed through the run fast path, as a generator may emit
// it for consecutive fixed-width fields, falling back to the one-by-one form
// when the run does not fit.
struct FixedRunRecord : FixedRecord {
    // Sum of the field widths: 1+1+2+2+4+4+8+8+4+8 = 42 bytes up to Rate, then 8 * 4 = 32 for
    // Attr. A changed field means changing this and the offsets in both packIn and unpack.
    static constexpr int32_t kRun = 74;

    [[gnu::noinline]] int32_t pack(PbWriteBuf& b, uint32_t cutVer, PbStack& s) override {
        // Tested once per record, before any byte is claimed; when it is false the whole record is
        // handed to PackOneByOne instead.
        if (!UnsafeBitConvert::BuiltIn()) [[unlikely]]
            return PbWriteBuf::PackOneByOne(*this, b, cutVer, s);
        return packIn(b, cutVer, s);
    }
    [[gnu::always_inline]] int32_t packIn(PbWriteBuf& b, uint32_t cutVer, PbStack& s) {
        constexpr PbStorer st{};
        uint8_t* p = b.claim(kRun);
        // Nothing has been stored at this point, so the fallback starts from the first field. The
        // FixedRecord:: qualifier is needed: a plain pack call would dispatch back to this class
        // and recurse.
        if (p == nullptr) return FixedRecord::pack(b, cutVer, s);
        // Each offset is the previous offset plus the previous width, with no padding: Exp at 14
        // takes 8 bytes, so Uid starts at 22. Many of these addresses are therefore not multiples
        // of the field's size.
        st.store(p + 0, Type);
        st.store(p + 1, Flag);
        st.store(p + 2, Level);
        st.store(p + 4, Star);
        st.store(p + 6, Hp);
        st.store(p + 10, Id);
        st.store(p + 14, Exp);
        st.store(p + 22, Uid);
        st.store(p + 30, Speed);
        st.store(p + 34, Rate);
        // The last element goes to 42 + 4 * 7 = 70 and ends at 74, exactly kRun.
        for (int k = 0; k < 8; ++k) st.store(p + 42 + 4 * k, Attr[k]);
        return 0;
    }
    [[gnu::noinline]] int32_t unpack(PbReadBuf& b, uint32_t cutVer, PbStack& s) override {
        const uint8_t* p = b.claim(kRun);
        if (p == nullptr) return FixedRecord::unpack(b, cutVer, s);
        // The offsets mirror those in packIn. One claim covers all 74 bytes, so the loads need no
        // check of their own.
        Type = b.load<uint8_t>(p + 0);
        Flag = b.load<int8_t>(p + 1);
        Level = b.load<int16_t>(p + 2);
        Star = b.load<uint16_t>(p + 4);
        Hp = b.load<int32_t>(p + 6);
        Id = b.load<uint32_t>(p + 10);
        Exp = b.load<int64_t>(p + 14);
        Uid = b.load<uint64_t>(p + 22);
        Speed = b.load<float>(p + 30);
        Rate = b.load<double>(p + 34);
        for (int k = 0; k < 8; ++k) Attr[k] = b.load<int32_t>(p + 42 + 4 * k);
        return 0;
    }
};

// The same fields and two texts (a name and a description).
struct MixedRecord : ProtoBaseStruct {
    // Held by value as a FixedRecord, so the mixed benchmarks take the field-by-field form and not
    // the run.
    FixedRecord Fixed;
    std::string Name;
    std::string Desc;

    void create() override {}
    [[gnu::noinline]] int32_t pack(PbWriteBuf& b, uint32_t cutVer, PbStack& s) override {
        PB_TRY(Fixed.pack(b, cutVer, s));
        // The same limits, 32 and 256, are passed when reading. The texts made in Workload stay
        // well below them: at most 8 and 63 characters.
        PB_TRY(b.writeString(Name, 32));
        PB_TRY(b.writeString(Desc, 256));
        return 0;
    }
    [[gnu::noinline]] int32_t unpack(PbReadBuf& b, uint32_t cutVer, PbStack& s) override {
        PB_TRY(Fixed.unpack(b, cutVer, s));
        PB_TRY(b.readString(Name, 32));
        PB_TRY(b.readString(Desc, 256));
        return 0;
    }
    int32_t print(PbPrintBuf&, int32_t, uint32_t) override { return 0; }
};

constexpr int kRecords = 256;

// Gives each record its own values, some with the top bit set or negative, so that swapped or
// truncated fields show up in a byte comparison. Attr numbers run on between records: record 1
// holds 8 to 15.
void Fill(FixedRecord& r, int i) {
    r.Type = static_cast<uint8_t>(i);
    r.Flag = -1;
    r.Level = static_cast<int16_t>(i * 3);
    r.Star = 5;
    r.Hp = 100000 + i;
    r.Id = 0x80000000u + static_cast<uint32_t>(i);
    r.Exp = -123456789012LL * i;
    r.Uid = 0x0123456789ABCDEFull + static_cast<uint64_t>(i);
    r.Speed = 1.5f * static_cast<float>(i);
    r.Rate = 0.25 * i;
    for (int k = 0; k < 8; ++k) r.Attr[k] = i * 8 + k;
}

template <typename R>
struct Workload {
    std::vector<std::unique_ptr<R>> records;
    std::vector<uint8_t> storage = std::vector<uint8_t>(1 << 20);
    PbWriteBuf out;
    PbStack stack;
    int32_t packedSize = 0;

    Workload() {
        for (int i = 0; i < kRecords; ++i) {
            records.push_back(std::make_unique<R>());
            if constexpr (std::is_same_v<R, MixedRecord>) {
                Fill(records.back()->Fixed, i);
                records.back()->Name = "hero_" + std::to_string(i);
                // Lengths cycle from 40 to 63: record 23 gets 63 characters and record 24 starts
                // again at 40.
                records.back()->Desc = std::string(40 + i % 24, 'd');
            } else {
                Fill(*records.back(), i);
            }
        }
        // The writer works directly in storage, which the checks and Unpack read afterwards, so
        // storage must not be resized from here on.
        out.set(storage);
        if (Pack() != 0) throw std::runtime_error("pack failed");
        if constexpr (std::is_same_v<R, FixedRunRecord>) {
            // Both forms must give the same bytes.
            std::vector<uint8_t> fast(storage.begin(), storage.begin() + out.getUsedSize());
            out.clearUsedData();
            // The qualified call bypasses virtual dispatch and so runs the one-by-one form. It
            // overwrites storage, which is why the run form's bytes were copied out first.
            for (auto& r : records) r->FixedRecord::pack(out, 0, stack);
            if (!std::equal(fast.begin(), fast.end(), storage.begin())) throw std::runtime_error("run form differs");
        }
        packedSize = out.getUsedSize();
    }
    int32_t Pack() {
        out.clearUsedData();
        for (auto& r : records)
            if (int32_t ret = static_cast<ProtoBaseStruct&>(*r).pack(out, 0, stack); ret != 0) return ret;
        return 0;
    }
    // Reads what the last Pack left in storage, back into the same records, limited to packedSize.
    // The values therefore stay the same from one pass to the next.
    int32_t Unpack(PbReadBuf& in) {
        in.set(storage.data(), packedSize);
        for (auto& r : records)
            if (int32_t ret = static_cast<ProtoBaseStruct&>(*r).unpack(in, 0, stack); ret != 0) return ret;
        return 0;
    }
};

template <typename R, ProtoUnsafeBitMode Mode = ProtoUnsafeBitMode::UnsafeModeNoAlign>
void BM_Pack(benchmark::State& state) {
    Workload<R> w;
    // Taken before the mode is switched, so the check after the loop compares the bytes of the
    // measured mode with those the constructor packed.
    const std::vector<uint8_t> expected(w.storage.begin(), w.storage.begin() + w.packedSize);
    benchutil::BitModeScope mode(Mode);
    for (auto _ : state) {
        int32_t ret = w.Pack();
        benchmark::DoNotOptimize(ret);
        benchmark::ClobberMemory();
    }
    if (!std::equal(expected.begin(), expected.end(), w.storage.begin())) state.SkipWithError("bytes differ");
    // One iteration handles all 256 records; for the fixed ones that is 256 * 74 = 18,944 bytes.
    state.SetBytesProcessed(state.iterations() * w.packedSize);
}

template <typename R>
void BM_Unpack(benchmark::State& state) {
    Workload<R> w;
    PbReadBuf in;
    for (auto _ : state) {
        int32_t ret = w.Unpack(in);
        benchmark::DoNotOptimize(ret);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w.packedSize);
}

// The same number of bytes copied with memcpy.
template <typename R>
void BM_Memcpy(benchmark::State& state) {
    // Builds the same workload only for its bytes and size, then copies them as a single block,
    // without any per-record work.
    Workload<R> w;
    std::vector<uint8_t> dest(static_cast<size_t>(w.packedSize));
    for (auto _ : state) {
        std::memcpy(dest.data(), w.storage.data(), dest.size());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w.packedSize);
}

BENCHMARK(BM_Memcpy<FixedRecord>)->Name("Fixed/Memcpy");
BENCHMARK(BM_Pack<FixedRecord>)->Name("Fixed/Pack");
// Only the mode argument differs from Fixed/Pack, so the two results can be compared directly.
BENCHMARK(BM_Pack<FixedRecord, ProtoUnsafeBitMode::UnSafeModeAlign>)->Name("Fixed/PackAligned");
BENCHMARK(BM_Unpack<FixedRecord>)->Name("Fixed/Unpack");
BENCHMARK(BM_Pack<FixedRunRecord>)->Name("Fixed/PackRun");
BENCHMARK(BM_Pack<FixedRunRecord, ProtoUnsafeBitMode::UnSafeModeAlign>)->Name("Fixed/PackRunAligned");
BENCHMARK(BM_Unpack<FixedRunRecord>)->Name("Fixed/UnpackRun");
BENCHMARK(BM_Memcpy<MixedRecord>)->Name("Mixed/Memcpy");
BENCHMARK(BM_Pack<MixedRecord>)->Name("Mixed/Pack");
BENCHMARK(BM_Pack<MixedRecord, ProtoUnsafeBitMode::UnSafeModeAlign>)->Name("Mixed/PackAligned");
BENCHMARK(BM_Unpack<MixedRecord>)->Name("Mixed/Unpack");

}  // namespace
