/*
 * Keeps the list of battle screen hooks in one macro, so that naming the empty ones and clearing
 * them all walk the same set. A hook added to the struct must be added to this list too, or
 * DefaultNames and ResetAll pass it over.
 */
#include "features/battle/BattleScreensHooks.h"

#include <nlohmann/json.hpp>

namespace KyvGame {

#define GC_BATTLE_SCREENS_HOOKS(X) X(IsCanWatchAD) X(ShowAd) X(GetAdCanWatchNum) X(GetAdMaxWatchNum) X(GetAdBootyParam) X(SkipLatestLinkedGuide) \
    X(HasBossActor) X(CreateBossHpBar) X(PlayUISound) X(PlayUiBgm) X(PlayWorldSound) X(SeeHeroSkills) \
    X(BattleBinUrls) X(DownLoadBinFile) X(ClimbTowerLeftChallenges) X(ClimbTowerLevelIsOpen) X(ClimbTowerPassMaxLevelID) X(HasAdWatches) \
    X(ClimbTowerStartChallenge) X(CreateBattleGmUI) X(ShowBattleHeroTips) X(ShowBattleEquipTips) \
    X(SetAutoPickUp)

// The type is sent as a string, not a number: 7 gives {"Extra":"7"}.
std::string BattleScreensHooks::AdExtra(int32_t adType) {
    nlohmann::json j;
    j["Extra"] = std::to_string(adType);
    return j.dump();
}

// Returns the hooks that nobody has installed, in list order.
std::vector<std::string> BattleScreensHooks::DefaultNames() {
    std::vector<std::string> names;
#define GC_BATTLE_SCREENS_HOOK_NAME(h) \
    if (!h) names.emplace_back("BattleScreensHooks::" #h);
    GC_BATTLE_SCREENS_HOOKS(GC_BATTLE_SCREENS_HOOK_NAME)
#undef GC_BATTLE_SCREENS_HOOK_NAME
    return names;
}

void BattleScreensHooks::ResetAll() {
#define GC_BATTLE_SCREENS_HOOK_RESET(h) h = nullptr;
    GC_BATTLE_SCREENS_HOOKS(GC_BATTLE_SCREENS_HOOK_RESET)
#undef GC_BATTLE_SCREENS_HOOK_RESET
}

}  // namespace KyvGame
