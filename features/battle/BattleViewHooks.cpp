/*
 * Reports the battle view hooks that are unset and clears them all, both driven by one macro list.
 */
#include "features/battle/BattleViewHooks.h"

namespace KyvGame {

// A hook missing from this list is neither reported nor reset, so add each new one here.
#define GC_BATTLE_VIEW_HOOKS(X) X(CreateHeroHead) X(WearingSkin) X(SetCloseBattleHeroComposeLvShow) X(FadeOutBgm) X(FadeInBgm) \
    X(PlayUISoundId) X(IsGuideBattleDropItem)

std::vector<std::string> BattleViewHooks::DefaultNames() {
    std::vector<std::string> names;
// An unset WearingSkin is reported as "BattleViewHooks::WearingSkin".
#define GC_BATTLE_VIEW_HOOK_NAME(h) \
    if (!h) names.emplace_back("BattleViewHooks::" #h);
    GC_BATTLE_VIEW_HOOKS(GC_BATTLE_VIEW_HOOK_NAME)
#undef GC_BATTLE_VIEW_HOOK_NAME
    return names;
}

void BattleViewHooks::ResetAll() {
#define GC_BATTLE_VIEW_HOOK_RESET(h) h = nullptr;
    GC_BATTLE_VIEW_HOOKS(GC_BATTLE_VIEW_HOOK_RESET)
#undef GC_BATTLE_VIEW_HOOK_RESET
}

}  // namespace KyvGame
