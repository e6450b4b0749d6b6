#pragma once

// What the stage windows ask of features not built yet: the team battles' chapter-box request (4130),
// whose answer and box notification belong to that module, and the world boss's highest damage that a
// world-boss sweep's tip names. app/ fills them when their owners exist; an empty hook sends nothing
// and counts 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KyvGame {

struct StagesHooks {
    static inline std::function<void(int32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll)> GetChapterBox;
    static inline std::function<uint64_t()> WorldBossHighestDamage;

    static std::vector<std::string> DefaultHookNames();
    static void ResetAll() {
        GetChapterBox = nullptr;
        WorldBossHighestDamage = nullptr;
    }
};

}  // namespace KyvGame
