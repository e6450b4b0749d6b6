#pragma once

// What the battle screens need of features above them: rewarded adverts (the shop) and the beginner
// guide. Empty: no advert can be watched, no guide is skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KyvGame {

struct BattleScreensHooks {
    static inline std::function<bool(int32_t adType, bool checkCoolDown)> IsCanWatchAD;
    static inline std::function<void(int32_t adType, const std::string& extra)> ShowAd;
    static inline std::function<int32_t(int32_t adType)> GetAdCanWatchNum;
    static inline std::function<int32_t(int32_t adType)> GetAdMaxWatchNum;
    // The first booty parameter of an advert type's server config (0 without one).
    static inline std::function<int32_t(int32_t adType)> GetAdBootyParam;
    // Finishes a skippable beginner guide that waits (ending a battle from the pause window).
    static inline std::function<void()> SkipLatestLinkedGuide;

    // The advert's extra parameter: {"Extra": "<type>"}.
    static std::string AdExtra(int32_t adType);
    static bool CanWatchAd(int32_t adType, bool checkCoolDown) { return IsCanWatchAD && IsCanWatchAD(adType, checkCoolDown); }
    static std::vector<std::string> DefaultNames();
    static void ResetAll();
};

}  // namespace KyvGame
