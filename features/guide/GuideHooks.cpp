/*
 * Runs one list of hook names through a macro twice, to report the hooks left empty and to empty
 * them all, so both functions cover the same set.
 */
#include "features/guide/GuideHooks.h"

namespace KyvGame {

// A hook added to the struct must be added here too, or it is neither reported nor reset.
#define GC_GUIDE_HOOKS(X)                                                                                      \
    X(IsInBattle) X(IsQuitBattle) X(IsVisitMode) X(PauseGame) X(FirstMonsterPosition) X(DropItemPosition)      \
    X(SetDropItemRadius) X(GetBattleTouchPanel) X(PlayChapterSoundEffect) X(StopAudioClip) X(PlayUISoundEffect) \
    X(PreLoadAfterGuide) X(CheckKeepSkillOpen) X(ClearKeepSkillData) X(ShowUnlockChapterResultUI)             \
    X(IsActivtyOpen) X(HaveDrawFirCharge) X(IsNeedShowFirstCharge) X(SetNeedShowFirstCharge)                  \
    X(HasToBeShowTargetGiftUI) X(TryDequeueToBeShowTargetGift) X(TourStartTimestamp) X(TakeZhanLingPopActivity) X(ShowCommonButtonTip)

std::vector<std::string> GuideHooks::DefaultHookNames() {
    std::vector<std::string> names;
// An unassigned std::function tests false; PauseGame, if empty, gives "GuideHooks::PauseGame".
#define GC_GUIDE_DEFAULT(name) \
    if (!name) names.push_back("GuideHooks::" #name);
    GC_GUIDE_HOOKS(GC_GUIDE_DEFAULT)
#undef GC_GUIDE_DEFAULT
    return names;
}

void GuideHooks::ResetAll() {
#define GC_GUIDE_RESET(name) name = nullptr;
    GC_GUIDE_HOOKS(GC_GUIDE_RESET)
#undef GC_GUIDE_RESET
}

#undef GC_GUIDE_HOOKS

}  // namespace KyvGame
