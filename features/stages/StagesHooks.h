#pragma once

// What the stage windows ask of features not built yet: the team battles' chapter-box request (4130),
// whose answer and box notification belong to that module. app/ fills it when its owner exists; an
// empty hook sends nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KyvGame {

struct StagesHooks {
    static inline std::function<void(int32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll)> GetChapterBox;

    static std::vector<std::string> DefaultHookNames();
    static void ResetAll() { GetChapterBox = nullptr; }
};

}  // namespace KyvGame
