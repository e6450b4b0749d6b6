/*
 * Fills the client's hook table with the effect, drop item and bullet systems, and adds battle
 * components to actors. InstallBattleClientHooks must run before a battle asks for visuals,
 * because callers reach these systems through the hooks. Each hook is a lambda without captures
 * that looks up its singleton when called, so installing them holds no system by reference. Attach
 * is reached through a hook as well, once for each step of an actor's setup.
 */
#include "battle_client/effects/ActorVisuals.h"

#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/GameHeroActor.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/effects/BuffVisuals.h"
#include "battle_client/effects/DialogTips.h"
#include "battle_client/effects/BulletVisuals.h"
#include "battle_client/effects/HitReactions.h"
#include "battle_client/effects/SkillVisuals.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/effects/EffectComponents.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/session/BattleClientHooks.h"

namespace KyvGame {

namespace {

void InstallEffectHooks() {
    using H = BattleClientHooks;
    // The parameter struct carries the limit type and sort layer in a neutral form; they become
    // the effect system's own enums only here.
    H::CreateWorldPosEffect = [](const WorldEffectParam& p) {
        return EffectSys::Instance().CreateWorldPosEffect(
            p.path, p.position, p.forward, p.scale, p.duration,
            EffectNumLimitParam::Of(static_cast<EffectNumLimitType>(p.limitType), p.forceCreate), p.delayDestroy,
            p.showDelay, static_cast<SkillEffectSortlayer>(p.sortLayer));
    };
    // The delay before destruction comes ahead of the number limit in this call, but after it in
    // the world position call above, so the two argument lists cannot be swapped.
    H::CreateEffectAttachedEntity = [](Engine::Transform* parent, const WorldEffectParam& p) {
        return EffectSys::Instance().CreateEffectAttachedEntity(
            p.path, parent, p.position, p.forward, p.scale, p.duration, p.delayDestroy,
            EffectNumLimitParam::Of(static_cast<EffectNumLimitType>(p.limitType), p.forceCreate), p.showDelay,
            static_cast<SkillEffectSortlayer>(p.sortLayer));
    };
    H::DestroyEffect = [](uint64_t id, bool force) { EffectSys::Instance().DestroyEffect(id, force); };
    // An effect may be gone by the time its id is used. The lookup then gives null, and this hook
    // and the two below do nothing.
    H::DestroyEffectObject = [](uint64_t id) {
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->Destroy();
    };
    H::SetEffectVisible = [](uint64_t id, bool visible) {
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->SetVisible(visible);
    };
    H::SetEffectForceDestroy = [](uint64_t id, bool forceDestroy) {
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->SetForceDestroy(forceDestroy);
    };
    H::ClearDurEffect = [](bool force) { EffectSys::Instance().ClearDurEffect(force); };
}

void InstallDropHooks() {
    // The entity may be null, as CreateDropItemVisual in the visual factory passes null for
    // anything but a drop item. The cast maps both null and a wrong type to null, so Create
    // receives either a drop item or null.
    BattleClientHooks::CreateDropItemVisual = [](BattleCore::Entity* entity) -> BattleCore::IEntityVisual* {
        return DropItemMgr::Instance().Create(dynamic_cast<BattleCore::DropItemEntity*>(entity));
    };
    BattleClientHooks::FreeDropItemVisual = [](BattleCore::IEntityVisual* visual) { DropItemMgr::Instance().Free(visual); };
}

}  // namespace

void ActorVisuals::Attach(GameActor& actor, ActorHooks::BattleVisualsStep step) {
    // The first step ends here, so the components below are added only by the later call. The two
    // buff components are also stored on the actor, while the skill caster is only attached.
    if (step == ActorHooks::BattleVisualsStep::BeforeStates) {
        actor.BuffVisual = actor.AddCmpt<BuffVisualCmpt>();
        actor.BuffState = actor.AddCmpt<BuffStateVisualCmpt>();
        actor.AddCmpt<SkillCasterVisualCmpt>();
        return;
    }
    auto* impact = actor.AddCmpt<SkillImpactCmptVisual>();
    // The cast tells monsters from heroes; a hero gets the impact component and nothing more in
    // this step.
    if (auto* monster = dynamic_cast<GameMonsterActor*>(&actor)) {
        if (impact) impact->InitMonster();
        // A monster with no bound entity counts as no boss, so it gets no talk bubbles.
        const bool boss = monster->BindEntity && monster->BindEntity->IsBoss();
        if (boss && monster->CheckHaveBubble()) monster->AddCmpt<DialogTips>();
    }
}


void ActorVisuals::InstallBattleClientHooks() {
    RegisterEffectComponentTypes();
    InstallEffectHooks();
    InstallDropHooks();
    BattleClientHooks::CreateBulletVisual = [](int32_t typeId, BattleCore::Entity& entity) {
        return BulletVisualFactory::Instance().Create(typeId, entity);
    };
    // The factory frees a bullet visual by its pointer alone, so the type id is dropped here.
    BattleClientHooks::FreeBulletVisual = [](int32_t, BattleCore::IEntityVisual* visual) {
        BulletVisualFactory::Instance().Free(visual);
    };
    ActorHooks::AttachBattleVisuals = [](GameActor& actor, ActorHooks::BattleVisualsStep step) { Attach(actor, step); };
}

}  // namespace KyvGame
