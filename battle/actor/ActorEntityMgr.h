#pragma once

// The actor registry of one battle: ids, creation, the per-frame update (heroes every frame, the
// others on thinned frames with a scaled step), the dead and their destruction, the notifications,
// and the proximity searches. Destroyed actors stay allocated until the registry goes, so stale
// references read as destroyed, never as freed memory.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorNotifyList.h"
#include "battle/actor/ActorPhysics.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FMultiList.h"
#include "battle/frame/BattleSystem.h"

namespace BattleCore {

struct HeroCreateParam {
    uint32_t heroID = 0;
    uint32_t heroNO = 0;
    uint32_t heroLv = 0;
    uint32_t mergeLv = 0;
    uint32_t heroSkinId = 0;
    ActorBornType bornType = ActorBornType::eNoneType;
    int32_t bornIdx = 1;
    uint32_t heroStar = 0;
    bool isFrozen = false;
    uint32_t heroSpJieJi = 0;
    std::vector<int32_t> heroSkillIDLst;
};

class MonsterCreateParam : public FMemPoolObject {
public:
    void InitFromPool() override;
    void Destroy() override {}

    uint32_t m_ownerActorID = 0;
    uint32_t m_monsterID = 0;
    uint32_t m_wavePoolID = 0;
    uint32_t m_wavePoolGID = 0;
    uint32_t m_dropID = 0;
    uint32_t m_dropItemGroupID = 0;
    uint32_t m_dropItemCount = 0;
    FP m_dropItemRatio = FP::Zero;
    std::unique_ptr<std::vector<int32_t>> m_dropClickItemID;
    FP m_lifeTIme = FP::Zero;
    FP m_outDisByPlayer = FP::Zero;
    uint32_t m_moveBornPosID = 0;
    FP m_atkAddRate = FP::Zero;
    FP m_hpAddRate = FP::Zero;
    FP m_damageReduceRate = FP::Zero;
    TSVector m_bronCentrPos = TSVector::zero;
    uint32_t m_destructibleId = 0;
    FP m_inheritCasterHp = FP::Zero;
    FP m_inheritCasterAtk = FP::Zero;
};

struct GridItemCreateParam {
    uint32_t cfgID = 0;
    uint32_t mergeLv = 0;
    ActorBornType bornType = ActorBornType::eNoneType;
    int32_t bornIdx = 1;
    bool isFrozen = false;
};

// How to make an actor: pooled in the battle, owned by the actor it made.
class ActorEntityCreateData : public FMemPoolObject {
public:
    void InitFromPool() override;
    void Destroy() override;

    // Every record comes from the battle's pool, so the actor can give any of them back.
    static ActorEntityCreateData* CreateHeroCreateData(BattleContext& context, const HeroCreateParam& param,
                                                       BattlePlayer* ownPlayer);
    static ActorEntityCreateData* CreateMonsterCreateData(BattleContext& context, uint32_t monsterID,
                                                          ActorEntitySide side, BattlePlayer* ownplayer,
                                                          ActorEntity* summoner, bool isDieBySummoner);
    static ActorEntityCreateData* CreateMonsterCreateData(BattleContext& context, MonsterCreateParam* param,
                                                          ActorEntitySide side);
    static MonsterCreateParam* AllocMonsterParam(BattleContext& context);
    // The record owns the parameter from now on and gives it back to its pool.
    void SetMonsterParam(BattleContext& context, MonsterCreateParam* param);

    void SetBornPos(const TSVector& bornPos, const TSVector& forward) {
        m_bornPos = bornPos;
        m_bornForward = forward;
    }
    void SetEndTargetPos(const TSVector& pos) { m_endTargetPos = pos; }
    const TSVector& GetEndTargetPos() const { return m_endTargetPos; }

    ActorEntitySide m_side = ActorEntitySide::SideNone;
    BattlePlayer* m_ownPlayer = nullptr;
    ActorEntityType m_actorType = ActorEntityType::eActorNone;
    bool m_hasBornPos = false;
    TSVector m_bornPos = TSVector::zero;
    TSVector m_bornForward = TSVector::zero;
    TSVector m_endTargetPos = TSVector::zero;
    std::unique_ptr<HeroCreateParam> m_heroParam;
    uint32_t m_monsterID = 0;
    MonsterCreateParam* m_monsterParam = nullptr;
    ActorEntity* m_summoner = nullptr;
    bool m_isDieBySummoner = false;

private:
    FMemPool<MonsterCreateParam>* m_monsterParamPool = nullptr;
};

enum class SkillRuleEventRandomSort : int32_t { RandSortNone = 0, RandDistance = 1, RandHpH2L = 2 };

class ActorEntityMgr : public BattleSystem {
public:
    using ActorList = std::vector<ActorEntity*>;
    // Makes the object of a hero or monster record; none for a type it does not know.
    using ActorFactory = std::function<std::unique_ptr<ActorEntity>(BattleContext&, const ActorEntityCreateData&)>;
    using ActorCallback = std::function<void(ActorEntity*)>;
    using KillCallback = std::function<void(ActorEntity*, ActorEntity*)>;

    ActorEntityMgr();
    ~ActorEntityMgr() override;

    bool OnInit() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    void SetActorFactory(ActorFactory factory) { m_actorFactory = std::move(factory); }
    bool HasActorFactory() const { return static_cast<bool>(m_actorFactory); }
    ActorPhysics& Physics() { return *m_actorPhysics; }

    ActorEntity* CreateActorEntity(ActorEntityCreateData* createData);
    bool DestroyActor(ActorEntity* actor);
    void OnActorDied(ActorEntity* actor);
    void OnActorRelive(ActorEntity* actor);
    void OnActorKill(ActorEntity* killer, ActorEntity* victim);
    ActorEntity* GetActorByID(uint32_t actorID) const;

    // The registry's own list for sides other than SideAtk (dead ones included); otherwise a scratch
    // list of the living, overwritten by the next call. Never keep either.
    const ActorList& GetAllActorsBySide(ActorEntitySide side, bool changeLstData);
    const ActorList& GetAllEnemyActors(ActorEntitySide side) {
        return GetAllActorsBySide(ActorEntityHelper::GetEnemySides(side), false);
    }
    void GetAllActorsBySide(const ActorEntitySideFilter& side, ActorList& listResult) const;
    void GetAllActorsBySide(const ActorEntitySideFilter& side, FMultiList<ActorEntity*>& listResult) const;
    ActorEntity* GetCaptainHeroEntity();
    const ActorList* GetCurMonsterList() const { return nullptr; }
    const ActorList& AllActors() const { return m_listActor; }
    const ActorList& DiedActors() const { return m_listDiedActor; }
    bool IsNeedSkipFrame(const ActorEntity& entity, uint32_t frameId, FP& deltaTime) const;

    // Searches.
    void FindNearEnemyActor(const TSVector& centerPos, ActorEntitySide side, FP distance, ActorList& listResult,
                            int32_t maxResultCount, SkillRuleEventRandomSort sortType);
    ActorList FindNearActorBySide(const TSVector& centerPos, const ActorEntitySideFilter& side, FP distance,
                                  int32_t targetNum, const ActorEntity* ignoreActor, int32_t type);
    ActorEntity* GetNearestTarget(const ActorEntity* ownActor, FP maxDistance);
    std::unique_ptr<ActorList> GetDistanceTarget(const ActorEntity* ownActor, FP maxDistance,
                                                 const ActorEntitySideFilter& side);
    ActorList GetAllTarget(const ActorEntity* ownActor, FP maxDistance);
    static bool SortActorEntityByNearestEnd(const ActorEntity* a, const ActorEntity* b);
    bool SortActorEntityByFindNearest(const ActorEntity* a, const ActorEntity* b) const;
    void SortActorEntityByFindNearest(ActorList& sortList, const TSVector& centerPos);
    static bool Sort(SkillRuleEventRandomSort sortType, const ActorEntity* actor1, const ActorEntity* actor2,
                     const TSVector& centerPos);
    static void PushSortList(const TSVector& centerPos, ActorEntity* entity, ActorList& list, int32_t maxCount,
                             SkillRuleEventRandomSort sortType);

    // Notifications, called in subscription order.
    ActorNotifyList<ActorEntity*> OnActorCreate;
    ActorNotifyList<ActorEntity*> OnActorDestroy;
    ActorNotifyList<ActorEntity*> OnActorDieAction;
    ActorNotifyList<ActorEntity*, ActorEntity*> OnActorKillAction;

    // All registered actors in creation order (the update order).
    ActorList m_listActor;

private:
    void CheckDiedActor();
    static FP SquareReach(FP maxDistance);

    std::unordered_map<uint32_t, ActorEntity*> m_actorDic;
    std::array<ActorList, 3> m_listSide;
    ActorList m_listDiedActor;
    ActorList m_entityList;
    std::unique_ptr<ActorPhysics> m_actorPhysics;
    uint32_t m_nextActorId = 1;
    FMultiList<ActorEntity*> m_listResult;
    TSVector m_tempPos = TSVector::zero;
    ActorFactory m_actorFactory;
    // Destroyed since the last reclaim, not yet told to let go of what it holds.
    std::vector<ActorEntity*> m_newlyDestroyed;
    // Destroyed actors whose last reference went since the last reclaim (each told by its hold).
    // Before the owned actors: freeing those lets go of references.
    std::vector<ActorEntity*> m_letGo;
    // The actors this registry made and has not freed: the living, and the destroyed that are still
    // held by a reference (or wait for the next update to be freed).
    // Each actor knows its place here (ActorEntity::m_ownedSlot), so freeing one takes no search.
    std::vector<std::unique_ptr<ActorEntity>> m_ownedActors;

    void FreeDestroyed(ActorEntity* actor);

public:
    // Frees the destroyed actors no reference holds; at the start of every update.
    void ReclaimDestroyed();
    size_t OwnedActorCount() const { return m_ownedActors.size(); }
};

}  // namespace BattleCore
