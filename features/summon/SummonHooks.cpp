/*
 * Expands one list of hook names twice, to report the hooks still empty and to empty them all; a
 * hook left out of the list gets neither.
 */
#include "features/summon/SummonHooks.h"

namespace KyvGame {

#define GC_SUMMON_HOOKS(X) \
    X(PlayUISound) X(FadeOutBgm) X(FadeInBgm) X(PlaySound2D) X(StopSound) X(StopUISound) X(ShowFaBaoDraw) X(FaBaoDrawSent) X(FaBaoDrawEnded) X(CanShowShareBtn) X(ShareScreenToGameCenter) \
        X(SevenDayLoginActCfg) X(SevenDayLoginActData)

std::vector<std::string> SummonHooks::DefaultHookNames() {
    std::vector<std::string> names;
// `#h` turns the name into text: an empty PlayUISound yields "SummonHooks::PlayUISound".
#define GC_SUMMON_HOOK_NAME(h) \
    if (!h) names.emplace_back("SummonHooks::" #h);
    GC_SUMMON_HOOKS(GC_SUMMON_HOOK_NAME)
#undef GC_SUMMON_HOOK_NAME
    return names;
}

void SummonHooks::ResetAll() {
#define GC_SUMMON_HOOK_RESET(h) h = nullptr;
    GC_SUMMON_HOOKS(GC_SUMMON_HOOK_RESET)
#undef GC_SUMMON_HOOK_RESET
}

#undef GC_SUMMON_HOOKS

}  // namespace KyvGame
