// Fixed-point operations beside the same operations on double, in one run.
// Each iteration is one operation on operands taken in turn from a table of
// seeded values, so the time per iteration is the time per operation. Both sides run the same loop of
// independent operations (throughput, not a dependent chain).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/fixmath/TSVector.h"
#include "bench/TimeKeepingReporter.h"
#include "tools/fixlut/FixLutGen.h"

namespace {

using BattleCore::FP;
using BattleCore::TSVector;

// Run() wraps its index with a mask of kCount - 1, which works only for a power of two.
constexpr size_t kCount = 1024;  // a power of two

// Input tables for both sides. Each double is converted from the fixed-point value at the same
// index, so a pair of benchmarks works on the same numbers.
struct Operands {
    std::vector<FP> a, b, positive, angle, unit;
    std::vector<double> da, db, dpositive, dangle, dunit;
    std::vector<TSVector> v;
    std::vector<double> dv;  // x, y, z per vector

    Operands() {
        std::string error;
        // Loaded before any operand is made or operation timed. A failure throws, as the figures
        // would mean nothing without the tables.
        if (!BattleCore::Fix64LutData::LoadLut(Tools::FixLut::BuildLutAsset(), &error)) throw std::runtime_error(error);
        uint64_t s = 12345;
        auto next = [&s] {
            // A linear congruential generator. The unsigned product wraps modulo 2^64 by
            // definition, so the same seed gives the same operands on every run and platform.
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            // The low bits of such a generator repeat in short cycles, so 11 are dropped. The 53
            // bits left also fit a signed 64-bit integer without turning negative.
            return s >> 11;
        };
        // Battle-sized values: within ±1000 with full fractions.
        auto value = [&] { return FP::FromRaw(static_cast<int64_t>(next() % (2000ull << 32)) - (1000ll << 32)); };
        for (size_t i = 0; i < kCount; ++i) {
            a.push_back(value());
            FP d = value();
            // b is the divisor in the division benchmarks, so a zero is replaced by one.
            if (d == FP::Zero) d = FP::One;
            b.push_back(d);
            // Square root operands must not be negative; zero may still occur.
            positive.push_back(FP::Abs(value()));
            // One is 2^32 in raw form, so raw values from -2^35 up to 2^35 are angles from -8 to
            // just under 8 radians, more than a full turn each way.
            angle.push_back(FP::FromRaw(static_cast<int64_t>(next() % (1ull << 36)) - (1ll << 35)));
            da.push_back(a.back().AsDouble());
            db.push_back(b.back().AsDouble());
            dpositive.push_back(positive.back().AsDouble());
            dangle.push_back(angle.back().AsDouble());
            // [-1, 1] with full fractions, for the inverse functions; hashed from b, so that the
            // draws of the other operands stay as they were.
            const FP u = FP::FromRaw(static_cast<int64_t>(static_cast<uint64_t>(b.back().RawValue()) * 0x9E3779B97F4A7C15ull % (2ull << 32)) - (1ll << 32));
            // The raw value is at most 2^32 - 1, just below one, so it stays in the domain of
            // acos.
            unit.push_back(u);
            dunit.push_back(unit.back().AsDouble());
            // Drawn into named values one at a time, because the order in which function arguments
            // are evaluated is unspecified and x, y and z could swap draws between compilers.
            const FP vx = value();
            const FP vy = value();
            const FP vz = value();
            v.emplace_back(vx, vy, vz);
            dv.push_back(v.back().x.AsDouble());
            dv.push_back(v.back().y.AsDouble());
            dv.push_back(v.back().z.AsDouble());
        }
    }
};

const Operands& Ops() {
    // Built once, on the first call. The benchmarks call Ops() in the lambda's capture, before
    // Run() enters its loop, so building the tables is never timed.
    static const Operands ops;
    return ops;
}

// The shared timing loop. op takes a table index and returns its result, which DoNotOptimize keeps
// the compiler from discarding.
template <typename F>
void Run(benchmark::State& state, F op) {
    size_t i = 0;
    for (auto _ : state) {
        // Iteration 1023 reads the last entry and iteration 1024 reads entry 0 again. The mask
        // costs less than a division, and both sides pay it.
        auto r = op(i & (kCount - 1));
        benchmark::DoNotOptimize(r);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void FP_Add(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.a[i] + o.b[i]; }); }
void Double_Add(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.da[i] + o.db[i]; }); }
void FP_Mul(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.a[i] * o.b[i]; }); }
void Double_Mul(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.da[i] * o.db[i]; }); }
void FP_Div(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.a[i] / o.b[i]; }); }
void Double_Div(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.da[i] / o.db[i]; }); }
void FP_Sqrt(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::Sqrt(o.positive[i]); }); }
void Double_Sqrt(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return std::sqrt(o.dpositive[i]); }); }
void FP_Sin(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::Sin(o.angle[i]); }); }
void FP_FastSin(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::FastSin(o.angle[i]); }); }
void Double_Sin(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return std::sin(o.dangle[i]); }); }
void FP_Cos(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::Cos(o.angle[i]); }); }
void Double_Cos(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return std::cos(o.dangle[i]); }); }
void FP_Acos(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::Acos(o.unit[i]); }); }
void Double_Acos(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return std::acos(o.dunit[i]); }); }
void FP_Atan2(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return FP::Atan2(o.a[i], o.b[i]); }); }
void Double_Atan2(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return std::atan2(o.da[i], o.db[i]); }); }
void TSVector_Normalize(benchmark::State& st) { Run(st, [&o = Ops()](size_t i) { return o.v[i].normalized(); }); }
void Double_Normalize(benchmark::State& st) {
    // Holds the three results, so that all of them reach DoNotOptimize.
    struct V {
        double x, y, z;
    };
    Run(st, [&o = Ops()](size_t i) {
        const double x = o.dv[3 * i], y = o.dv[3 * i + 1], z = o.dv[3 * i + 2];
        const double s = x * x + y * y + z * z;
        // A vector shorter than about 0.00003 is returned as it is, which also avoids dividing by
        // zero.
        if (s < 1e-9) return V{x, y, z};
        // One division and three products instead of three divisions.
        const double k = 1.0 / std::sqrt(s);
        return V{x * k, y * k, z * k};
    });
}

// Each benchmark is registered under its function's name. The pairs in main() look times up by
// those names, so a renamed function must be renamed there too.
BENCHMARK(FP_Add);
BENCHMARK(Double_Add);
BENCHMARK(FP_Mul);
BENCHMARK(Double_Mul);
BENCHMARK(FP_Div);
BENCHMARK(Double_Div);
BENCHMARK(FP_Sqrt);
BENCHMARK(Double_Sqrt);
BENCHMARK(FP_Sin);
BENCHMARK(FP_FastSin);
BENCHMARK(Double_Sin);
BENCHMARK(FP_Cos);
BENCHMARK(Double_Cos);
BENCHMARK(FP_Acos);
BENCHMARK(Double_Acos);
BENCHMARK(FP_Atan2);
BENCHMARK(Double_Atan2);
BENCHMARK(TSVector_Normalize);
BENCHMARK(Double_Normalize);

}  // namespace

// Written out rather than taken from the library, because the ratios need a reporter that can
// still be asked for times after the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchutil::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime ratios, fixed point over double (from the median when repeated):\n");
    // Fixed-point name first, double second. FP_Sin and FP_FastSin are both measured against
    // Double_Sin.
    const std::pair<const char*, const char*> pairs[] = {
        {"FP_Add", "Double_Add"},   {"FP_Mul", "Double_Mul"},     {"FP_Div", "Double_Div"},
        {"FP_Sqrt", "Double_Sqrt"}, {"FP_Sin", "Double_Sin"},     {"FP_FastSin", "Double_Sin"},
        {"FP_Cos", "Double_Cos"},   {"FP_Acos", "Double_Acos"},   {"FP_Atan2", "Double_Atan2"},
        {"TSVector_Normalize", "Double_Normalize"},
    };
    for (const auto& [fixed, dbl] : pairs) {
        const double a = reporter.Time(fixed), b = reporter.Time(dbl);
        // A pair is printed only when both times are above zero, which also guards the division.
        // Times of 6 and 2 print as 3.00x: the fixed-point side takes three times as long.
        if (a > 0 && b > 0) std::printf("%-20s %.2fx\n", fixed, a / b);
    }
    benchmark::Shutdown();
    return 0;
}
