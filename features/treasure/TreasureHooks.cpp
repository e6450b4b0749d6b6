/*
 * Reports which treasure hooks are still empty and empties them all again. Both functions list the
 * hooks by hand, so a new hook must be added to each.
 */
#include "features/treasure/TreasureHooks.h"

namespace KyvGame {

std::vector<std::string> TreasureHooks::DefaultHookNames() {
    std::vector<std::string> names;
    // Takes the negated hook, since an empty std::function tests false; an unfilled ShowAd yields
    // "TreasureHooks::ShowAd".
    auto add = [&names](bool isDefault, const char* name) {
        if (isDefault) names.push_back(std::string("TreasureHooks::") + name);
    };
    add(!OpenDrawPools, "OpenDrawPools");
    add(!PoolEnsureCnt, "PoolEnsureCnt");
    add(!DrawCardReq, "DrawCardReq");
    add(!IsCanWatchAD, "IsCanWatchAD");
    add(!AdCanWatchNum, "AdCanWatchNum");
    add(!AdMaxWatchNum, "AdMaxWatchNum");
    add(!ShowAd, "ShowAd");
    add(!OtherPlayerHeroPageOpen, "OtherPlayerHeroPageOpen");
    add(!FadeOutBgm, "FadeOutBgm");
    add(!FadeInBgm, "FadeInBgm");
    add(!StopUISound, "StopUISound");
    return names;
}

// The hooks are static and keep their targets until cleared here or reassigned.
void TreasureHooks::ResetAll() {
    OpenDrawPools = nullptr;
    PoolEnsureCnt = nullptr;
    DrawCardReq = nullptr;
    IsCanWatchAD = nullptr;
    AdCanWatchNum = nullptr;
    AdMaxWatchNum = nullptr;
    ShowAd = nullptr;
    OtherPlayerHeroPageOpen = nullptr;
    FadeOutBgm = nullptr;
    FadeInBgm = nullptr;
    StopUISound = nullptr;
}

}  // namespace KyvGame
