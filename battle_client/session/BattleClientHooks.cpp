/*
 * Visits the battle's callback hooks through one template, so that naming the empty ones and
 * emptying them both work on the same list in the same order. The hooks are static members, so a
 * reset or a fill is seen by the whole process.
 */
#include "battle_client/session/BattleClientHooks.h"

namespace KyvGame {

namespace {
// One list for both operations, so a new hook cannot be left out of either.
template <class F>
void EachHook(F&& f) {
    using H = BattleClientHooks;
// `H::name` reaches the visitor as the member itself, not a copy, which is what lets ResetAll
// assign through it. A hook declared in the struct but missing from this list is skipped by both
// operations.
#define GC_BATTLE_HOOK(name) f(#name, H::name);
    GC_BATTLE_HOOK(CreateActor) GC_BATTLE_HOOK(DestroyActor) GC_BATTLE_HOOK(HeroActorEntities)
    GC_BATTLE_HOOK(CreateDropItemVisual) GC_BATTLE_HOOK(FreeDropItemVisual) GC_BATTLE_HOOK(CreateBulletVisual)
    GC_BATTLE_HOOK(FreeBulletVisual) GC_BATTLE_HOOK(UpdateTransformBinders) GC_BATTLE_HOOK(CreateWorldPosEffect)
    GC_BATTLE_HOOK(CreateEffectAttachedEntity)
    GC_BATTLE_HOOK(DestroyEffect) GC_BATTLE_HOOK(DestroyEffectObject) GC_BATTLE_HOOK(SetEffectVisible) GC_BATTLE_HOOK(SetEffectForceDestroy)
    GC_BATTLE_HOOK(ClearDurEffect) GC_BATTLE_HOOK(ClearFrameSpriteCache)
    GC_BATTLE_HOOK(OnLevelSelectRandomSkill)
    GC_BATTLE_HOOK(OnSendSelectSkillCmd) GC_BATTLE_HOOK(StopOrStartAllBgm)
    GC_BATTLE_HOOK(SetSoundEffectOpen) GC_BATTLE_HOOK(ReleaseBattlePauses) GC_BATTLE_HOOK(ClearGuideBattleDropFlag)
    GC_BATTLE_HOOK(IsGuideRunning)
    GC_BATTLE_HOOK(BreakGuide) GC_BATTLE_HOOK(SaveBattleRecord) GC_BATTLE_HOOK(ShowGmText)
    GC_BATTLE_HOOK(UploadBattleLog) GC_BATTLE_HOOK(CurPlanHeroes) GC_BATTLE_HOOK(ShowSelectBattleHero)
    GC_BATTLE_HOOK(ShowUpgradeBattleHero) GC_BATTLE_HOOK(GetSkillBaseConfig) GC_BATTLE_HOOK(GetSoundClipPaths)
    GC_BATTLE_HOOK(ShowChapterEntryWindow)
#undef GC_BATTLE_HOOK
}
}  // namespace

// Names follow the order of the list in EachHook, so an empty CreateActor gives
// "BattleClientHooks::CreateActor" ahead of the rest. When every hook is filled the result is
// empty.
std::vector<std::string> BattleClientHooks::DefaultNames() {
    std::vector<std::string> names;
    EachHook([&names](const char* name, const auto& hook) {
        if (!hook) names.push_back(std::string("BattleClientHooks::") + name);
    });
    return names;
}

void BattleClientHooks::ResetAll() {
    EachHook([](const char*, auto& hook) { hook = nullptr; });
}

}  // namespace KyvGame
