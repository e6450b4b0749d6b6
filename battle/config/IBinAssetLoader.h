#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BattleCore {

// Where the battle's table files come from: the host's battle config folder, or files that tests
// hold in memory.
class IBinAssetLoader {
public:
    virtual ~IBinAssetLoader() = default;

    // The whole content of the file named after a record type ("LevelBaseConfig"), or nothing when
    // there is no such file; the loader reports a missing file itself.
    virtual std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) = 0;
};

}  // namespace BattleCore
