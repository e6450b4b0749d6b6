/*
 * Creates, registers, finds and frees the visual actors of battle entities. CreateActor takes
 * ownership in m_owned and enters the actor in the id maps before its own Create runs;
 * DestroyActor takes it out of the maps again and parks it in m_destroyed, and the next
 * OnLateUpdate deletes it. The maps hold no ownership, so a removal first checks that an entry
 * still belongs to the actor being removed. InstallBattleClientHooks connects the battle session
 * to this registry through plain functions.
 */
#include "battle_client/actors/ActorManager.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/BattleInput.h"
#include "battle_client/actors/EntityTransformBinder.h"
#include "battle_client/actors/FrameAnimator.h"
#include "battle_client/actors/ActorBindTransformPool.h"
#include "battle_client/actors/PresentationStatics.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/actors/GameHeroActor.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"

namespace KyvGame {

using BattleCore::ActorEntityType;
using BattleCore::EntityTypeDefine;

namespace {

void RaiseHeroChanger() {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnHeroChanger();
}

}  // namespace

// Answers null for an unknown type, a null entity or a failed Create. The entity is tested after
// the type switch, so an actor made for a null entity is dropped before it is owned or registered.
GameActor* ActorManager::CreateActor(int32_t entityTypeId, BattleCore::ActorEntity* entity) {
    std::unique_ptr<GameActor> made;
    if (entityTypeId == static_cast<int32_t>(EntityTypeDefine::EntityHero)) {
        made = std::make_unique<GameHeroActor>();
    } else if (entityTypeId == static_cast<int32_t>(EntityTypeDefine::EntityMonster)) {
        made = std::make_unique<GameMonsterActor>();
    } else {
        DLogger::Error("unknown actor type:{0}", entityTypeId);
    }
    if (!made || !entity) {
        DLogger::Error("create actor failed, create data is {0}", entityTypeId);
        return nullptr;
    }
    GameActor* actor = made.get();
    m_owned.push_back(std::move(made));
    actor->ActorID = entity->ActorID;
    // A second actor under a live id takes over the entry; the old actor stays until its own entity
    // frees it (its destroy then leaves the new entry alone). Only when the same entity is handed a
    // new visual can nothing free the old one any more: it goes now, and the entity shows the new one.
    bool sameEntityHeldOld = false;
    auto old = m_dictAllActor.find(actor->ActorID);
    if (old != m_dictAllActor.end() && old->second != actor && old->second != nullptr && old->second->BindEntity == entity &&
        entity->visual == old->second) {
        GameActor* replaced = old->second;
        DestroyActor(replaced);
        entity->visual = nullptr;
        sameEntityHeldOld = true;
    }
    // Registered before Create, so that code running inside Create can already find the actor by
    // its id. The hero map depends on the entity's real class, not on entityTypeId.
    m_dictAllActor[actor->ActorID] = actor;
    if (auto* hero = dynamic_cast<BattleCore::HeroEntity*>(entity)) {
        m_dictAllHeroActor[actor->ActorID] = GameActorRef(actor);
        if (hero->m_isCaptain) m_captainActor = GameActorRef(actor);
    }
    if (actor->Create(entity)) {
        // This function writes entity->visual only when it replaced the entity's own old actor,
        // whose pointer it cleared above.
        if (sameEntityHeldOld) entity->visual = actor;
        if (OnActorCreate) OnActorCreate(actor);
        if (entityTypeId == static_cast<int32_t>(EntityTypeDefine::EntityHero)) RaiseHeroChanger();
        return actor;
    }
    // The failed actor is already owned and in the maps, so it leaves by the normal way out.
    DestroyActor(actor);
    return nullptr;
}

// Answers false when GameActor::IsNull already holds for the actor, and then changes nothing. The
// actor leaves the lookups first and is torn down after that, so a listener called from here no
// longer finds it by id.
bool ActorManager::DestroyActor(GameActor* actor) {
    if (GameActor::IsNull(actor)) return false;
    // The root has to be read before Destroy, since its instance id is the key of the entry to
    // remove.
    if (Engine::SceneObject* root = actor->GoModel()) UnbindGameActorGo(actor, root);
    auto it = m_dictAllActor.find(actor->ActorID);
    if (it != m_dictAllActor.end() && it->second == actor) m_dictAllActor.erase(it);
    // The hero map forgets the actor with it, so it does not grow across battles.
    auto hero = m_dictAllHeroActor.find(actor->ActorID);
    // An entry whose reference has gone null is removed too, whichever actor it once held; one
    // that names another living actor under the same id stays.
    if (hero != m_dictAllHeroActor.end() && (hero->second.get() == actor || !hero->second)) m_dictAllHeroActor.erase(hero);
    if (m_captainActor.get() == actor) m_captainActor = GameActorRef();
    if (actor->ActorType == ActorEntityType::eHero) RaiseHeroChanger();
    actor->Destroy();
    if (OnActorDestory) OnActorDestory(actor);
    auto owned = std::find_if(m_owned.begin(), m_owned.end(), [actor](const auto& p) { return p.get() == actor; });
    if (owned != m_owned.end()) {
        // Moved aside and not deleted: the caller may be a method of this very actor, and
        // OnActorDestory has just handed out the pointer.
        m_destroyed.push_back(std::move(*owned));
        m_owned.erase(owned);
    }
    return true;
}

GameActor* ActorManager::GetActor(const Engine::SceneObject* go) const {
    if (!go) return nullptr;
    auto it = m_goModelHash2Actor.find(go->GetInstanceID());
    return it == m_goModelHash2Actor.end() ? nullptr : it->second;
}

GameActor* ActorManager::GetActorByID(uint32_t actorId) const {
    auto it = m_dictAllActor.find(actorId);
    return it == m_dictAllActor.end() ? nullptr : it->second;
}

GameActor* ActorManager::GetActorByEntity(const BattleCore::ActorEntity* entity) const {
    if (BattleCore::ActorEntity::IsNullLike(entity)) return nullptr;
    return GetActorByID(entity->ActorID);
}

GameActor* ActorManager::GetHeroActorById(uint32_t actorId) const {
    auto it = m_dictAllHeroActor.find(actorId);
    return it == m_dictAllHeroActor.end() ? nullptr : it->second.get();
}

// The walk goes by ascending actor id, so among several matches the lowest id wins. The entity's
// type is not looked at; the config id alone decides.
GameActor* ActorManager::GetActorByHeroID(uint32_t configId) const {
    for (const auto& [id, actor] : m_dictAllActor) {
        if (actor && actor->BindEntity && actor->BindEntity->ActorConfigId() == configId) return actor;
    }
    return nullptr;
}

std::vector<GameActor*> ActorManager::GetAllActorByLv(uint32_t configId, uint32_t level) const {
    std::vector<GameActor*> out;
    for (const auto& [id, actor] : m_dictAllActor) {
        if (IsLive(actor) && actor->GetActorComposeLv() == level && actor->GetActorConfigId() == configId) out.push_back(actor);
    }
    return out;
}

std::vector<GameActor*> ActorManager::GetAllHeroActors() const {
    std::vector<GameActor*> out;
    for (const auto& [id, actor] : m_dictAllActor) {
        if (IsLive(actor) && actor->BindEntity && actor->BindEntity->ActorType() == ActorEntityType::eHero) out.push_back(actor);
    }
    return out;
}

// Splits the board into merged heroes and the rest. A hero of level 2 or more is mature; a hero of
// level 0 or 1 is not, and a grid item counts as not mature whatever its level. A level 3 hero is
// therefore listed for true, a level 3 grid item for false, and a monster for neither.
std::vector<GameActor*> ActorManager::GetAllHeroActorMature(bool isMature) const {
    std::vector<GameActor*> out;
    for (const auto& [id, actor] : m_dictAllActor) {
        if (!IsLive(actor) || !actor->BindEntity) continue;
        const ActorEntityType type = actor->BindEntity->ActorType();
        const uint32_t lv = actor->GetActorComposeLv();
        const bool take = isMature ? (lv >= 2 && type == ActorEntityType::eHero)
                                   : ((type == ActorEntityType::eHero && lv <= 1) || type == ActorEntityType::eGridItem);
        if (take) out.push_back(actor);
    }
    return out;
}

GameActor* ActorManager::GetFisrtMonsterActor() const {
    for (const auto& [id, actor] : m_dictAllActor) {
        if (IsLive(actor) && actor->BindEntity && actor->BindEntity->ActorType() == ActorEntityType::eMonster &&
            !actor->BindEntity->IsDied()) {
            return actor;
        }
    }
    return nullptr;
}

BattleCore::ActorEntity* ActorManager::GetEntityByTypeForSkillEditor(ActorEntityType type) const {
    for (const auto& [id, actor] : m_dictAllActor) {
        if (actor && actor->BindEntity && actor->BindEntity->ActorType() == type) return actor->BindEntity;
    }
    return nullptr;
}

// Keeps one enter sound at a time: a new one stops the one before it. An id of 0 means nothing was
// played, so it neither cuts off the running sound nor forgets its id.
void ActorManager::SetHeroEnterSoundID(uint32_t audioId) {
    if (audioId == 0) return;
    if (m_heroEnterSoundID != 0 && ActorHooks::StopAudio) ActorHooks::StopAudio(m_heroEnterSoundID);
    m_heroEnterSoundID = audioId;
}

void ActorManager::RefreshAllActorGMHPShow() {
    for (const auto& [id, actor] : m_dictAllActor) {
        if (IsLive(actor) && actor->Display()) actor->Display()->RefreshGMHpShow();
    }
}

void ActorManager::BindGameActorGo(GameActor* actor, const Engine::SceneObject* go) {
    if (go) m_goModelHash2Actor[go->GetInstanceID()] = actor;
}

// A root that has been bound to another actor in the meantime keeps its new entry.
void ActorManager::UnbindGameActorGo(const GameActor* actor, const Engine::SceneObject* go) {
    if (!go) return;
    auto it = m_goModelHash2Actor.find(go->GetInstanceID());
    if (it != m_goModelHash2Actor.end() && it->second == actor) m_goModelHash2Actor.erase(it);
}

// Deleting here gives a destroyed actor's memory until the late update, so pointers taken earlier
// in the frame can still be tested with IsNull.
void ActorManager::OnLateUpdate() {
    ActorBindTransformPool::LateLoop();
    ReleaseDestroyed();
}

void ActorManager::ReleaseDestroyed() { m_destroyed.clear(); }

void ActorManager::InstallBattleClientHooks() {
    BattleClientHooks::CreateActor = [](int32_t typeId, BattleCore::ActorEntity& entity) -> BattleCore::IEntityVisual* {
        return Instance().CreateActor(typeId, &entity);
    };
    // The session knows visuals by their interface; null or a visual of another class fails the
    // cast and is ignored.
    BattleClientHooks::DestroyActor = [](BattleCore::IEntityVisual* visual) {
        if (auto* actor = dynamic_cast<GameActor*>(visual)) Instance().DestroyActor(actor);
    };
    BattleClientHooks::HeroActorEntities = [] {
        std::vector<BattleCore::ActorEntity*> entities;
        for (GameActor* actor : Instance().GetAllHeroActors()) {
            if (actor->BindEntity) entities.push_back(actor->BindEntity);
        }
        return entities;
    };
    BattleClientHooks::UpdateTransformBinders = [] { WukGame::EntityTransformBinderPool::Update(); };
    // Leaving a battle: the sprite pools go, and so do the presentation's process-wide values.
    BattleClientHooks::ClearFrameSpriteCache = [] {
        FrameSpriteManager::Instance().ClearAllCache();
        PresentationStatics::Reset();
    };
    BattleClientHooks::OnLevelSelectRandomSkill = [](const BattleCore::RandomSkillData& offer, bool isReRand) {
        BattleSys::Instance().GetReceiveAndResendCtrl().OnLevelSelectRandomSkill(offer, isReRand);
    };
    BattleClientHooks::OnSendSelectSkillCmd = [](uint32_t gid, uint32_t index, uint8_t type) {
        BattleSys::Instance().GetReceiveAndResendCtrl().OnSendSelectSkillCmd(gid, index, type);
    };
    BattleClientHooks::GetSkillBaseConfig = [](uint32_t skillId) { return SkillConfigMgr::Instance().GetSkillBaseConfig(skillId); };
}

// Calls Destroy on the actors directly, because DestroyActor would erase from m_owned while this
// loop walks it, and would also raise the hero and destroy events.
void ActorManager::ResetForTests() {
    for (auto& actor : m_owned) actor->Destroy();
    m_owned.clear();
    m_destroyed.clear();
    m_goModelHash2Actor.clear();
    m_dictAllActor.clear();
    m_dictAllHeroActor.clear();
    m_captainActor = GameActorRef();
    m_heroEnterSoundID = 0;
    OnActorCreate = nullptr;
    OnActorDestory = nullptr;
}

}  // namespace KyvGame
