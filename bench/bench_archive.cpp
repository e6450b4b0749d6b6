// One entry read from a package of 577 entries, as start-up and every window read theirs: the first
// entry (/0) and the last (/1) cost the same, since the central directory is read once and an entry
// is reached by its offset. The entries are 2 KiB of deflated text, like the package's tables.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Archive.h"
#include "engine/BundleWriter.h"

namespace {

constexpr int kEntries = 577;

const std::filesystem::path& Package() {
    static const std::filesystem::path path = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / "bench-archive-577.zip";
        Engine::BundleWriter w("package");
        for (int i = 0; i < kEntries - 1; ++i) {  // the writer adds its manifest as the first entry
            std::string text;
            while (text.size() < 2048) text += "row " + std::to_string(i) + " value " + std::to_string(text.size()) + "\n";
            w.AddRawEntry("assets/t" + std::to_string(i) + ".json", Engine::Bytes(text.begin(), text.end()));
        }
        w.WriteFile(p);
        return p;
    }();
    return path;
}

void BM_ReadPackageEntry(benchmark::State& state) {
    const std::string name = "assets/t" + std::to_string(state.range(0) == 0 ? 0 : kEntries - 2) + ".json";
    std::string error;
    for (auto _ : state) {
        auto bytes = Engine::ReadZipEntry(Package(), name, error);
        if (!bytes) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(bytes->data());
    }
}
BENCHMARK(BM_ReadPackageEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
