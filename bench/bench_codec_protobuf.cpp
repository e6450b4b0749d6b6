// Our generated pack and unpack beside Protocol Buffers' serialize and parse of a twin message holding
// the same values (bench/protobuf/proto_gen.py writes the twin), and memcpy of our bytes. Our pack runs
// in the unaligned byte writer mode (OurPack) and in the aligned mode the client selects at start-up
// (OurPackAligned, SafeBitOper). Every throughput counts the bytes of our encoding; the ratios are
// printed after the runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProtoTwin.h"
#include "bench/BitModeScope.h"
#include "bench/TimeKeepingReporter.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace {

// One message in both forms, filled once.
template <typename R, typename P>
struct Twin {
    std::unique_ptr<R> ours = std::make_unique<R>();
    P theirs;
    std::vector<uint8_t> packed;
    std::string serialized;

    Twin() {
        benchtwin::Seed seed;
        ours->create();
        benchtwin::Populate(*ours, seed);
        benchtwin::ToProto(*ours, theirs);
        packed.resize(4 << 20);
        ProtoBase::PbWriteBuf wb(packed.data(), static_cast<int32_t>(packed.size()));
        ProtoBase::PbStack stack;
        if (ours->pack(wb, 0, stack) != 0) throw std::runtime_error("pack failed");
        packed.resize(static_cast<size_t>(wb.getUsedSize()));
        if (!theirs.SerializeToString(&serialized)) throw std::runtime_error("serialize failed");
    }
};

template <typename R, typename P>
Twin<R, P>& Get() {
    static Twin<R, P> twin;
    return twin;
}

template <typename R, typename P, ProtoBase::ProtoUnsafeBitMode Mode>
void OurPack(benchmark::State& state) {
    auto& t = Get<R, P>();
    std::vector<uint8_t> buf(t.packed.size());
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    benchutil::BitModeScope mode(Mode);
    for (auto _ : state) {
        wb.clearUsedData();
        if (t.ours->pack(wb, 0, stack) != 0) state.SkipWithError("pack failed");
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
    }
    if (!std::equal(buf.begin(), buf.end(), t.packed.begin())) state.SkipWithError("bytes differ");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.packed.size()));
}

template <typename R, typename P>
void OurUnpack(benchmark::State& state) {
    auto& t = Get<R, P>();
    // The receiver reuses one record per command, as the package layer does.
    auto target = std::make_unique<R>();
    ProtoBase::PbStack stack;
    for (auto _ : state) {
        ProtoBase::PbReadBuf rb(t.packed.data(), static_cast<int32_t>(t.packed.size()));
        if (target->unpack(rb, 0, stack) != 0) state.SkipWithError("unpack failed");
        benchmark::ClobberMemory();
    }
    if (!(*target == *t.ours)) state.SkipWithError("unpacked record differs");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.packed.size()));
}

template <typename R, typename P>
void ProtobufSerialize(benchmark::State& state) {
    auto& t = Get<R, P>();
    std::vector<uint8_t> buf(t.serialized.size());
    for (auto _ : state) {
        if (!t.theirs.SerializeToArray(buf.data(), static_cast<int>(buf.size())))
            state.SkipWithError("serialize failed");
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.packed.size()));
}

template <typename R, typename P>
void ProtobufParse(benchmark::State& state) {
    auto& t = Get<R, P>();
    // Reused too: parsing into it keeps its allocations.
    P target;
    for (auto _ : state) {
        if (!target.ParseFromString(t.serialized)) state.SkipWithError("parse failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.packed.size()));
}

template <typename R, typename P>
void Memcpy(benchmark::State& state) {
    auto& t = Get<R, P>();
    std::vector<uint8_t> dest(t.packed.size());
    for (auto _ : state) {
        std::memcpy(dest.data(), t.packed.data(), dest.size());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(t.packed.size()));
}

template <typename R, typename P>
void Register(const std::string& name) {
    const auto& t = Get<R, P>();
    std::printf("%s: %zu bytes ours, %zu bytes protobuf\n", name.c_str(), t.packed.size(), t.serialized.size());
    benchmark::RegisterBenchmark((name + "/OurPack").c_str(),
                                 OurPack<R, P, ProtoBase::ProtoUnsafeBitMode::UnsafeModeNoAlign>);
    benchmark::RegisterBenchmark((name + "/OurPackAligned").c_str(),
                                 OurPack<R, P, ProtoBase::ProtoUnsafeBitMode::UnSafeModeAlign>);
    benchmark::RegisterBenchmark((name + "/ProtobufSerialize").c_str(), ProtobufSerialize<R, P>);
    benchmark::RegisterBenchmark((name + "/OurUnpack").c_str(), OurUnpack<R, P>);
    benchmark::RegisterBenchmark((name + "/ProtobufParse").c_str(), ProtobufParse<R, P>);
    benchmark::RegisterBenchmark((name + "/Memcpy").c_str(), Memcpy<R, P>);
}

// Prints the ratios of the kept times (higher is ours faster; aligned/unaligned is the aligned pack's
// time over the unaligned one's).
void PrintRatios(const benchutil::TimeKeepingReporter& times, const std::vector<std::string>& messages) {
    std::printf("\nSpeed ratios (higher is ours faster; from the median when repeated):\n");
    for (const auto& m : messages) {
        const double pack = times.Time(m + "/OurPack"), ser = times.Time(m + "/ProtobufSerialize");
        const double unpack = times.Time(m + "/OurUnpack"), parse = times.Time(m + "/ProtobufParse");
        const double copy = times.Time(m + "/Memcpy"), aligned = times.Time(m + "/OurPackAligned");
        if (pack <= 0 || ser <= 0 || unpack <= 0 || parse <= 0 || copy <= 0 || aligned <= 0) continue;
        std::printf(
            "%-10s pack/serialize %.2fx  unpack/parse %.2fx  pack/memcpy %.3f  unpack/memcpy %.3f  "
            "aligned/unaligned %.3f\n",
            m.c_str(), ser / pack, parse / unpack, copy / pack, copy / unpack, aligned / pack);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The role near capacity, a mail list (medium, with texts) and the login request (small).
    Register<net::CSRoleData, benchpb::CSRoleData>("Role");
    Register<net::CSMailQueryListRes, benchpb::CSMailQueryListRes>("MailList");
    Register<net::CSActLoginReq, benchpb::CSActLoginReq>("Login");
    benchutil::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, {"Role", "MailList", "Login"});
    benchmark::Shutdown();
    return 0;
}
