#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ResDictionaryList.h"
#include "config/schema/Booty.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The reward rows of a booty id.
class BootyConfigMgr : public Singleton<BootyConfigMgr> {
public:
    BootyConfigMgr();

    // A new list of the id's rows, in file order, whose level band (a bound below 1 is open) holds the
    // current player's level; empty without a player. Null, after "get config {0} fail id {1}!", for
    // an id without rows.
    std::optional<std::vector<const ResDef::BootyConfig*>> GetBootyConfigByBootyID(int32_t bootyID);

private:
    ResDictionaryList<int32_t, ResDef::BootyConfig> m_dictBootyConfig;
};

}  // namespace KyvGame
