#pragma once

// The registry of battle actors by actor id (ascending, the order every query walks), of every actor
// root by its object's id, and of hero actors. The visual factory creates and frees actors here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle_client/actors/GameActor.h"
#include "core/app/ILogicSys.h"

namespace BattleCore {
class ActorEntity;
}

namespace KyvGame {

class ActorManager : public BaseLogicSys<ActorManager> {
public:
    static constexpr std::string_view kSysName = "ActorManager";

    GameActor* CreateActor(int32_t entityTypeId, BattleCore::ActorEntity* entity);
    bool DestroyActor(GameActor* actor);

    GameActor* GetActor(const Engine::SceneObject* go) const;
    GameActor* GetActorByID(uint32_t actorId) const;
    GameActor* GetActorByEntity(const BattleCore::ActorEntity* entity) const;
    // May answer a destroyed actor's entry as null (GameActor::IsNull).
    GameActor* GetHeroActorById(uint32_t actorId) const;
    GameActor* GetActorByHeroID(uint32_t configId) const;
    std::vector<GameActor*> GetAllActorByLv(uint32_t configId, uint32_t level) const;
    std::vector<GameActor*> GetAllHeroActors() const;
    std::vector<GameActor*> GetAllHeroActorMature(bool isMature) const;
    GameActor* GetFisrtMonsterActor() const;
    BattleCore::ActorEntity* GetEntityByTypeForSkillEditor(BattleCore::ActorEntityType type) const;
    const std::map<uint32_t, GameActor*>& GetAllActor() const { return m_dictAllActor; }
    GameActor* CaptainActor() const { return m_captainActor.get(); }

    uint32_t HeroEnterSoundID() const { return m_heroEnterSoundID; }
    void SetHeroEnterSoundID(uint32_t audioId);
    void RefreshAllActorGMHPShow();
    void BindGameActorGo(GameActor* actor, const Engine::SceneObject* go);
    void UnbindGameActorGo(const GameActor* actor, const Engine::SceneObject* go);

    // Fills the battle session's hooks this layer answers: actors of hero and monster entities, the
    // binders' step, leaving a battle, the random-skill queue and the client skill table.
    static void InstallBattleClientHooks();

    bool OnInit() override { return true; }
    void OnLateUpdate() override;

    std::function<void(GameActor*)> OnActorCreate;
    std::function<void(GameActor*)> OnActorDestory;

    // Actors still owned (destroyed ones wait for the next late update).
    size_t OwnedCount() const { return m_owned.size(); }
    void ResetForTests();

private:
    static bool IsLive(const GameActor* a) { return !GameActor::IsNull(a); }
    void ReleaseDestroyed();

    std::map<int32_t, GameActor*> m_goModelHash2Actor;
    std::map<uint32_t, GameActor*> m_dictAllActor;
    std::map<uint32_t, GameActorRef> m_dictAllHeroActor;
    GameActorRef m_captainActor;
    uint32_t m_heroEnterSoundID = 0;
    std::vector<std::unique_ptr<GameActor>> m_owned;
    // Destroyed actors, deleted after the call that destroyed them has returned.
    std::vector<std::unique_ptr<GameActor>> m_destroyed;
};

}  // namespace KyvGame
