/*
 * Connects the battle core's requests for entity visuals to the client hooks that build and free
 * them. Init fills a static table of type ids with their create and free functions, and
 * ApplyEntityVisualFactoru copies that table into a battle's factory, so Init has to run first.
 * From then on the factory calls the static functions here, which check the entity where needed
 * and forward to BattleClientHooks. A hook that is not installed yields no visual. The level logic
 * is the exception: it borrows a visual owned by the session.
 */
#include "battle_client/driver/WukEntityVisualFactory.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"

namespace KyvGame {

using BattleCore::EntityTypeDefine;

void WukEntityVisualFactory::Init() {
    // A filled table makes a repeated call do nothing. An entry registered before the first call
    // has the same effect, and the eight below would then not be added.
    if (!m_listRegInfo.empty()) return;
    auto type = [](EntityTypeDefine t) { return static_cast<int32_t>(t); };
    RegFactory(type(EntityTypeDefine::EntityHero), CreateActorVisual, FreeActorVisual);
    RegFactory(type(EntityTypeDefine::EntityMonster), CreateActorVisual, FreeActorVisual);
    RegFactory(type(EntityTypeDefine::EntityFlyBullet), CreateBulletVisual, DestroyBulletVisual);
    RegFactory(type(EntityTypeDefine::EntityRayBullet), CreateBulletVisual, DestroyBulletVisual);
    RegFactory(type(EntityTypeDefine::EntityShootPointBullet), CreateBulletVisual, DestroyBulletVisual);
    RegFactory(type(EntityTypeDefine::EntityLightChainBullet), CreateBulletVisual, DestroyBulletVisual);
    RegFactory(type(EntityTypeDefine::BattleLevelLogic), CreateBattleLevelLogicVisual, DestroyBattleLevelLogicVisual);
    RegFactory(type(EntityTypeDefine::EntityDropItem), CreateDropItemVisual, FreeDropItemVisual);
}

void WukEntityVisualFactory::RegFactory(int32_t typeId, BattleCore::EntityVisualFactory::AllocVisualFunc alloc,
                                        BattleCore::EntityVisualFactory::FreeVisualFunc free) {
    // Appends without looking for an existing entry of the same type id.
    m_listRegInfo.push_back(FactoryRegInfo{typeId, std::move(alloc), std::move(free)});
}

void WukEntityVisualFactory::ApplyEntityVisualFactoru(BattleCore::EntityVisualFactory& factory) {
    // The entries are const here, so their functions are copied and the table stays complete for
    // the next battle.
    for (const FactoryRegInfo& info : m_listRegInfo) factory.RegVisualFactory(info.m_typeId, info.m_allocAction, info.m_freeAction);
}

BattleCore::IEntityVisual* WukEntityVisualFactory::CreateActorVisual(int32_t typeId, BattleCore::Entity& entity) {
    // The cast gives null for an entity that is not an actor. That case is logged and ends without
    // a visual, before the hook is reached.
    auto* actor = dynamic_cast<BattleCore::ActorEntity*>(&entity);
    if (BattleCore::ActorEntity::IsNullLike(actor)) {
        DLogger::Error("invalid entity type: {0}", entity.name());
        return nullptr;
    }
    return BattleClientHooks::CreateActor ? BattleClientHooks::CreateActor(typeId, *actor) : nullptr;
}

void WukEntityVisualFactory::FreeActorVisual(int32_t, BattleCore::IEntityVisual* visual) {
    if (visual && BattleClientHooks::DestroyActor) BattleClientHooks::DestroyActor(visual);
}

BattleCore::IEntityVisual* WukEntityVisualFactory::CreateBulletVisual(int32_t typeId, BattleCore::Entity& entity) {
    return BattleClientHooks::CreateBulletVisual ? BattleClientHooks::CreateBulletVisual(typeId, entity) : nullptr;
}

// The type id goes along with the visual here, while the actor and drop item hooks take the visual
// alone.
void WukEntityVisualFactory::DestroyBulletVisual(int32_t typeId, BattleCore::IEntityVisual* visual) {
    if (visual && BattleClientHooks::FreeBulletVisual) BattleClientHooks::FreeBulletVisual(typeId, visual);
}

BattleCore::IEntityVisual* WukEntityVisualFactory::CreateDropItemVisual(int32_t typeId, BattleCore::Entity& entity) {
    if (!BattleClientHooks::CreateDropItemVisual) return nullptr;
    // Both the entity's own type and the requested type must be the drop item. Otherwise the hook
    // is still called, but with null in place of the entity.
    const bool isDrop = entity.GetTypeId() == static_cast<int32_t>(EntityTypeDefine::EntityDropItem) &&
                        typeId == static_cast<int32_t>(EntityTypeDefine::EntityDropItem);
    return BattleClientHooks::CreateDropItemVisual(isDrop ? &entity : nullptr);
}

void WukEntityVisualFactory::FreeDropItemVisual(int32_t, BattleCore::IEntityVisual* visual) {
    if (visual && BattleClientHooks::FreeDropItemVisual) BattleClientHooks::FreeDropItemVisual(visual);
}

BattleCore::IEntityVisual* WukEntityVisualFactory::CreateBattleLevelLogicVisual(int32_t, BattleCore::Entity& entity) {
    if (GameRuntime::IsSkillEditor()) return nullptr;
    // Nothing is allocated: the session's visual is given a new owner and its address returned. An
    // entity that is not a level logic casts to null and leaves the visual without an owner.
    LevelLogicVisual& visual = BattleSys::Instance().LogicVisual();
    visual.SetOwner(dynamic_cast<BattleCore::BattleLevelLogic*>(&entity));
    return &visual;
}

void WukEntityVisualFactory::DestroyBattleLevelLogicVisual(int32_t, BattleCore::IEntityVisual*) {
    if (GameRuntime::IsSkillEditor()) return;
    // The visual belongs to the session, so releasing it only drops the link to the level logic,
    // which could otherwise outlive it.
    BattleSys::Instance().LogicVisual().SetOwner(nullptr);
}

}  // namespace KyvGame
