// libFuzzer entry over the battle record reader (ReaderFuzzCheck.h); with GC_BATTLE_TABLE_DIR set,
// every record is also replayed, at most 2000 frames. Any broken rule aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "tools/fuzz/ReaderFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::optional<BattleCore::Runner::RunOptions> replay = []() -> std::optional<BattleCore::Runner::RunOptions> {
        const char* tables = std::getenv("GC_BATTLE_TABLE_DIR");
        if (!tables) return std::nullopt;
        BattleCore::Runner::RunOptions options;
        options.tableDir = tables;
        options.maxReplayFrames = 2000;
        return options;
    }();
    Tools::Fuzz::RunBattleRecord(std::vector<uint8_t>(data, data + size), replay ? &*replay : nullptr);
    return 0;
}
