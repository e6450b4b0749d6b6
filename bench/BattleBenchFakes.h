#pragma once

// The host side of a headless battle in the benchmarks: no table files and a driver whose clocks
// stand still.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/config/IBinAssetLoader.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle/frame/IBattleCoreDriver.h"
#include "tools/fixlut/FixLutGen.h"

namespace BattleBench {

class NoTables : public BattleCore::IBinAssetLoader {
public:
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string&) override { return std::nullopt; }
};

// The generated lookup tables, loaded once: no battle is made without them.
inline void LoadLookupTables() {
    static const bool loaded = [] {
        std::string error;
        if (!BattleCore::Fix64LutData::LoadLut(Tools::FixLut::BuildLutAsset(), &error)) throw std::runtime_error(error);
        return true;
    }();
    (void)loaded;
}

class BenchDriver : public BattleCore::IBattleCoreDriver {
public:
    float GetHostTime() const override { return 0; }
    float GetHostRealTime() const override { return 0; }
    int32_t GetHostFrameCount() const override { return 0; }
};

}  // namespace BattleBench
