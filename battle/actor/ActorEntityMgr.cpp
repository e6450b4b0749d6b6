/*
 * Creates, registers, updates, searches and frees the actors of a battle. A creation record goes
 * to CreateActorEntity, which has the factory build the actor and then enters it by id, in the
 * overall list and in the list of its side; the searches read those lists. FixedUpdate first
 * reclaims what was destroyed earlier, then runs the updates, then destroys the dead whose wait is
 * over. Destroying takes an actor off the lists, but its memory stays in m_ownedActors until
 * ReclaimDestroyed finds no hold on it. The searches share scratch members, so a list returned by
 * reference is good only until it is refilled.
 */
#include "battle/actor/ActorEntityMgr.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/fixmath/TSRandom.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

// ---- creation records -------------------------------------------------------------------------

void MonsterCreateParam::InitFromPool() {
    // A pooled record may still carry the values of its last use, so a field added to the type
    // needs its reset here too.
    m_ownerActorID = m_monsterID = m_wavePoolID = m_wavePoolGID = m_dropID = m_dropItemGroupID = m_dropItemCount = 0;
    m_dropItemRatio = FP::Zero;
    m_dropClickItemID.reset();
    m_lifeTIme = m_outDisByPlayer = FP::Zero;
    m_moveBornPosID = 0;
    m_atkAddRate = m_hpAddRate = m_damageReduceRate = FP::Zero;
    m_bronCentrPos = TSVector::zero;
    m_destructibleId = 0;
    m_inheritCasterHp = m_inheritCasterAtk = FP::Zero;
}

// The owner is not reset: a reused record keeps the owner of the actor that used it before, and a
// wave monster, whose record sets none, takes it over.
void ActorEntityCreateData::InitFromPool() {
    // m_monsterParam is not handled here: Destroy gives it back to its pool and nulls it.
    m_side = ActorEntitySide::SideNone;
    m_actorType = ActorEntityType::eActorNone;
    m_hasBornPos = false;
    m_bornPos = TSVector::zero;
    m_bornForward = TSVector::zero;
    m_heroParam.reset();
    m_monsterID = 0;
    m_summoner = nullptr;
    m_isDieBySummoner = false;
}

void ActorEntityCreateData::Destroy() {
    if (m_monsterParam) {
        // Without a known pool the pointer is only dropped, not deleted. Nulling it keeps a second
        // Destroy from freeing the same parameter twice.
        if (m_monsterParamPool) m_monsterParamPool->Free(m_monsterParam);
        m_monsterParam = nullptr;
    }
}

ActorEntityCreateData* ActorEntityCreateData::CreateHeroCreateData(BattleContext& context, const HeroCreateParam& param,
                                                                   BattlePlayer* ownPlayer) {
    // A new record, not one from the pool; it joins the pool when its actor is destroyed.
    ActorEntityCreateData* d = context.Pools().GetPool<FMemPool<ActorEntityCreateData>>().New();
    d->m_actorType = ActorEntityType::eHero;
    // A hero without a player is put on SideNone.
    d->m_side = ownPlayer ? ownPlayer->m_side : ActorEntitySide::SideNone;
    d->m_ownPlayer = ownPlayer;
    // A copy, so the caller's parameter need not outlive this call.
    d->m_heroParam = std::make_unique<HeroCreateParam>(param);
    return d;
}

ActorEntityCreateData* ActorEntityCreateData::CreateMonsterCreateData(BattleContext& context, uint32_t monsterID,
                                                                      ActorEntitySide side, BattlePlayer* ownplayer,
                                                                      ActorEntity* summoner, bool isDieBySummoner) {
    // Also a new record. The monster is described by its id alone; no MonsterCreateParam is
    // attached.
    ActorEntityCreateData* d = context.Pools().GetPool<FMemPool<ActorEntityCreateData>>().New();
    d->m_actorType = ActorEntityType::eMonster;
    d->m_monsterID = monsterID;
    d->m_side = side;
    d->m_ownPlayer = ownplayer;
    d->m_summoner = summoner;
    d->m_isDieBySummoner = isDieBySummoner;
    return d;
}

ActorEntityCreateData* ActorEntityCreateData::CreateMonsterCreateData(BattleContext& context, MonsterCreateParam* param,
                                                                      ActorEntitySide side) {
    // Of the three factories only this one takes a record that may have been used before. The
    // parameter must not be null, as its monster id is read right below.
    ActorEntityCreateData* d = context.Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
    d->m_actorType = ActorEntityType::eMonster;
    d->m_side = side;
    d->m_monsterID = param->m_monsterID;
    // From here on the record answers for the parameter and frees it in Destroy, so the caller
    // must neither free it nor attach it to a second record.
    d->SetMonsterParam(context, param);
    return d;
}

void ActorEntityCreateData::SetMonsterParam(BattleContext& context, MonsterCreateParam* param) {
    m_monsterParam = param;
    // Remembered because Destroy gets no context from which to look the pool up. The parameter
    // must therefore come from this same pool, as AllocMonsterParam provides.
    m_monsterParamPool = &context.Pools().GetPool<FMemPool<MonsterCreateParam>>();
}

MonsterCreateParam* ActorEntityCreateData::AllocMonsterParam(BattleContext& context) {
    return context.Pools().GetPool<FMemPool<MonsterCreateParam>>().Alloc();
}

// ---- registry ---------------------------------------------------------------------------------

ActorEntityMgr::ActorEntityMgr() = default;
ActorEntityMgr::~ActorEntityMgr() = default;

bool ActorEntityMgr::OnInit() {
    for (auto& list : m_listSide) list.clear();
    m_actorPhysics = std::make_unique<ActorPhysics>(*this);
    return true;
}

ActorEntity* ActorEntityMgr::CreateActorEntity(ActorEntityCreateData* createData) {
    const uint32_t id = ++m_nextActorId;  // consumed even when creation fails
    // With no factory set, creation fails just as if the factory had returned null.
    std::unique_ptr<ActorEntity> made = m_actorFactory ? m_actorFactory(Context(), *createData) : nullptr;
    if (!made) {
        // No actor exists to take the record over, so it goes back to the pool here.
        Context().Pools().GetPool<FMemPool<ActorEntityCreateData>>().Free(createData);
        return nullptr;
    }
    ActorEntity* actor = made.get();
    // Taken before the push, so it equals the index the actor is about to get. FreeDestroyed
    // relies on it to find the entry without a search.
    actor->m_ownedSlot = m_ownedActors.size();
    m_ownedActors.push_back(std::move(made));
    if (actor->IsDestroyed) return nullptr;
    // Has to come before the actor is listed: the entries below are keyed by this id and side, and
    // DestroyActor uses the actor's own id and side to take them out again.
    actor->SetBaseData(id, createData->m_side, createData->m_ownPlayer, createData->m_summoner,
                       createData->m_isDieBySummoner);
    m_actorDic[id] = actor;
    m_listActor.push_back(actor);
    m_listSide[static_cast<size_t>(createData->m_side)].push_back(actor);
    // Runs with the actor already listed, so code called from Create can find it by id or side. On
    // failure DestroyActor raises OnActorDestroy although OnActorCreate was not raised for this
    // actor.
    if (!actor->Create(createData)) {
        DestroyActor(actor);
        return nullptr;
    }
    OnActorCreate(actor);
    return actor;
}

bool ActorEntityMgr::DestroyActor(ActorEntity* actor) {
    if (ActorEntity::IsNullLike(actor)) return false;
    // The side list goes first, so a search by side made from the notification no longer finds the
    // actor, while GetActorByID still does until Destroy has returned.
    std::erase(m_listSide[static_cast<size_t>(actor->ActorEntitySide_)], actor);
    OnActorDestroy(actor);
    actor->Destroy();
    // Reads the id after Destroy, which must therefore leave ActorID intact.
    m_actorDic.erase(actor->ActorID);
    std::erase(m_listActor, actor);
    // Only queued, since callers further up may still be using the pointer; ReclaimDestroyed frees
    // it later.
    m_newlyDestroyed.push_back(actor);
    return true;
}

void ActorEntityMgr::ReclaimDestroyed() {
    // By index: releasing one may destroy others, which join the first list, and freeing one may let
    // go of the last reference to others, which join the second; all go in this pass.
    size_t released = 0;
    size_t freed = 0;
    // Releases drain before anything is freed. Say A holds the last reference to B, and both were
    // destroyed: B is found held and waits, A goes to m_letGo and is freed, which appends B to
    // m_letGo, and the loop then frees B too.
    while (released < m_newlyDestroyed.size() || freed < m_letGo.size()) {
        if (released < m_newlyDestroyed.size()) {
            ActorEntity* actor = m_newlyDestroyed[released++];
            actor->ReleaseAfterDestroy();
            if (actor->HoldCount() == 0) {
                m_letGo.push_back(actor);
            } else {
                // Leaves the address of m_letGo with the hold, so that letting go of the last
                // reference queues the actor there, in this call or a later one.
                HoldOf(actor)->lastLetGo = &m_letGo;
            }
            continue;
        }
        ActorEntity* actor = m_letGo[freed++];
        if (actor->HoldCount() != 0) {
            // Held again since: wait for that reference too.
            HoldOf(actor)->lastLetGo = &m_letGo;
            continue;
        }
        FreeDestroyed(actor);
    }
    // Cleared only now because the two counters index into these lists. An actor still held drops
    // out of both and comes back through its hold.
    m_newlyDestroyed.clear();
    m_letGo.clear();
}

void ActorEntityMgr::FreeDestroyed(ActorEntity* actor) {
    const size_t slot = actor->m_ownedSlot;
    // The actor must still be allocated, as its slot is read first. A slot that is out of range or
    // belongs to another actor is ignored.
    if (slot >= m_ownedActors.size() || m_ownedActors[slot].get() != actor) return;
    // Goes at the end of the call, once the owned list is whole again.
    std::unique_ptr<ActorEntity> freed = std::move(m_ownedActors[slot]);
    // Moves the last entry into the gap and corrects its slot: with four owned and slot 1 freed,
    // the actor from slot 3 moves to 1. When the freed one is itself last, there is nothing to
    // move.
    if (slot + 1 != m_ownedActors.size()) {
        m_ownedActors[slot] = std::move(m_ownedActors.back());
        m_ownedActors[slot]->m_ownedSlot = slot;
    }
    m_ownedActors.pop_back();
}

void ActorEntityMgr::OnActorDied(ActorEntity* actor) {
    // Listed once however often the death is reported, but the action below is raised each time.
    if (std::find(m_listDiedActor.begin(), m_listDiedActor.end(), actor) == m_listDiedActor.end()) {
        m_listDiedActor.push_back(actor);
    }
    OnActorDieAction(actor);
}

// Taking the actor off the list keeps CheckDiedActor from destroying it once its wait time has
// passed.
void ActorEntityMgr::OnActorRelive(ActorEntity* actor) { std::erase(m_listDiedActor, actor); }

void ActorEntityMgr::OnActorKill(ActorEntity* killer, ActorEntity* victim) {
    OnActorKillAction(killer, victim);
}

ActorEntity* ActorEntityMgr::GetActorByID(uint32_t actorID) const {
    auto it = m_actorDic.find(actorID);
    return it == m_actorDic.end() ? nullptr : it->second;
}

// For SideAtk, or when changeLstData is set, the result is a copy without actors in the Die state,
// held in m_entityList and overwritten by the next such call. For other sides it is the live list
// itself, dead included, which changes as actors are created and destroyed.
const ActorEntityMgr::ActorList& ActorEntityMgr::GetAllActorsBySide(ActorEntitySide side, bool changeLstData) {
    const ActorList& own = m_listSide[static_cast<size_t>(side)];
    if (side != ActorEntitySide::SideAtk && !changeLstData) return own;
    m_entityList.clear();
    for (ActorEntity* a : own) {
        if (a->CurrState() != ActorStateID::Die) m_entityList.push_back(a);
    }
    return m_entityList;
}

void ActorEntityMgr::GetAllActorsBySide(const ActorEntitySideFilter& side, ActorList& listResult) const {
    listResult.clear();
    for (size_t s = 0; s < m_listSide.size(); ++s) {
        // Results come grouped in side order and, unlike the filtered copy above, include actors
        // in the Die state.
        if (m_listSide[s].empty() || !side.IsMatch(static_cast<ActorEntitySide>(s))) continue;
        listResult.insert(listResult.end(), m_listSide[s].begin(), m_listSide[s].end());
    }
}

void ActorEntityMgr::GetAllActorsBySide(const ActorEntitySideFilter& side, FMultiList<ActorEntity*>& listResult) const {
    listResult.Clear();
    for (size_t s = 0; s < m_listSide.size(); ++s) {
        if (m_listSide[s].empty() || !side.IsMatch(static_cast<ActorEntitySide>(s))) continue;
        // Links the side list by address instead of copying it, so creating or destroying an actor
        // during a walk changes the list being walked.
        listResult.AddList(&m_listSide[s]);
    }
}

ActorEntity* ActorEntityMgr::GetCaptainHeroEntity() {
    // This list leaves out the Die state, so a dead captain gives null. The call also refills
    // m_entityList, which spoils a filtered list obtained earlier.
    const ActorList& heroes = Context().actorMgr->GetAllActorsBySide(ActorEntitySide::SideAtk, false);
    for (ActorEntity* a : heroes) {
        auto* hero = dynamic_cast<HeroEntity*>(a);
        if (hero && !hero->IsDestroyed && hero->m_isCaptain) return hero;
    }
    return nullptr;
}

namespace {

// Spreads the updates over frames by actor id. In mode 2 an actor runs one frame in four, when the
// low two bits of frame and id agree: id 5 runs on frames 1, 5 and 9. Otherwise it runs every
// second frame, when the lowest bits differ: id 5 runs on even frames. The step is written in
// either case, also when the frame is skipped.
bool SkipsFrame(const BattleContext& ctx, const ActorEntity& entity, uint32_t frameId, FP& deltaTime) {
    deltaTime = ctx.deltaTime * ctx.skipFrameRatio;
    if (ctx.skipFrameMode == 2) return ((frameId ^ entity.ActorID) & 3u) != 0;
    return ((frameId ^ entity.ActorID) & 1u) == 0;
}

}  // namespace

bool ActorEntityMgr::IsNeedSkipFrame(const ActorEntity& entity, uint32_t frameId, FP& deltaTime) const {
    return SkipsFrame(Context(), entity, frameId, deltaTime);
}

void ActorEntityMgr::FixedUpdate() {
    // Done before any update, so an actor destroyed during one step stays allocated at least until
    // the next step begins.
    ReclaimDestroyed();
    BattleContext& ctx = Context();
    const uint32_t frameId = ctx.battle ? ctx.battle->m_currFrameId : 0;
    // The size is read anew each turn, so an actor created by an update is appended and gets its
    // own turn in the same step.
    for (size_t i = 0; i < m_listActor.size(); ++i) {
        ActorEntity* actor = m_listActor[i];
        // What the next turn reads first of its actor (its type, its state and its components' list)
        // lies in lines of their own: ask for them ahead.
        if (i + 1 < m_listActor.size()) {
            const ActorEntity* next = m_listActor[i + 1];
            __builtin_prefetch(next);
            __builtin_prefetch(&next->m_currState);
            __builtin_prefetch(&next->IsDestroyed);
            __builtin_prefetch(&next->Components());
        }
        // Heroes are not thinned out; they run each step with the full delta.
        if (actor->ActorType() == ActorEntityType::eHero) {
            actor->CallFixedUpdate(ctx.deltaTime);
            actor->FlushVisualEvent();
        } else if (actor->IsNeedSkipFrame) {
            FP step;
            if (SkipsFrame(ctx, *actor, frameId, step)) {
                actor->FlushVisualEvent();
            } else {
                // Its events wait for the next skipped frame.
                actor->CallFixedUpdate(step);
            }
        } else {
            // The first turn of a non-hero runs at the full step and skipping applies from the
            // next one. Set before the update, so the update could clear it again and get another
            // full turn.
            actor->IsNeedSkipFrame = true;
            actor->CallFixedUpdate(ctx.deltaTime);
            actor->FlushVisualEvent();
        }
    }
    // Comes after the updates, so a death in this step whose wait is already over is dealt with in
    // the same step.
    CheckDiedActor();
}

void ActorEntityMgr::CheckDiedActor() {
    const FP time = Context().time;
    size_t i = 0;
    while (i < m_listDiedActor.size()) {
        ActorEntity* actor = m_listDiedActor[i];
        // Already destroyed by another path, so only the entry has to go.
        if (actor->IsDestroyed) {
            m_listDiedActor.erase(m_listDiedActor.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // An actor that fails one of these tests stays listed and is asked again in the next step.
        if (actor->m_waitDestroyTime <= time && actor->IsDieDestroy() && !actor->CanRelive()) {
            DestroyActor(actor);
            // The destroy notification may have changed the list: find the actor again.
            auto it = std::find(m_listDiedActor.begin(), m_listDiedActor.end(), actor);
            if (it != m_listDiedActor.end()) m_listDiedActor.erase(it);
            // The index stays put, because erasing has moved the next actor into this position.
            continue;
        }
        ++i;
    }
}

void ActorEntityMgr::OnDestroy() {
    // Calls Destroy directly instead of DestroyActor, so OnActorDestroy is not raised from here
    // and the registry does not take entries out one by one.
    for (size_t i = 0; i < m_listActor.size(); ++i) m_listActor[i]->Destroy();
    // The actors stay allocated until the registry goes: the battle's teardown still reaches them.
    m_newlyDestroyed.clear();
    m_letGo.clear();
    m_listActor.clear();
    m_actorDic.clear();
    m_listDiedActor.clear();
    for (auto& list : m_listSide) list.clear();
}

void ActorEntityMgr::OnDrawGizmos() {
    for (size_t i = 0; i < m_listActor.size(); ++i) m_listActor[i]->OnDrawGizmos();
}

// ---- searches ---------------------------------------------------------------------------------

namespace {

FP DistSq(const ActorEntity* a, const TSVector& p) { return TSVector::DistanceSquare(a->Position(), p); }

}  // namespace

FP ActorEntityMgr::SquareReach(FP maxDistance) {
    // The searches compare squared distances, so a reach of 5 becomes 25. A negative reach keeps
    // its sign, and one from half of FP::MaxValue upwards is used as it stands instead of being
    // multiplied.
    if (maxDistance >= FP::Zero && maxDistance < FP::MaxValue / FP(2)) return maxDistance * maxDistance;
    return maxDistance;
}

void ActorEntityMgr::FindNearEnemyActor(const TSVector& centerPos, ActorEntitySide side, FP distance,
                                        ActorList& listResult, int32_t maxResultCount,
                                        SkillRuleEventRandomSort sortType) {
    listResult.clear();
    const ActorList& candidates = GetAllActorsBySide(ActorEntityHelper::GetEnemySides(side), false);
    FP limit = distance;
    // A negative distance is not squared, as that would turn it into a real limit; zero and below
    // both mean no limit.
    if (distance >= FP::Zero) limit = distance * distance;
    const bool noLimit = limit <= FP::Zero;
    for (size_t i = 0; i < candidates.size(); ++i) {
        ActorEntity* a = candidates[i];
        if (ActorEntity::IsNullLike(a) || a->IsDied()) continue;
        // Strict, so an actor exactly at the distance is out. The body radius plays no part here,
        // unlike in the searches further down.
        if (!noLimit && !(DistSq(a, centerPos) < limit)) continue;
        if (sortType == SkillRuleEventRandomSort::RandSortNone) {
            listResult.push_back(a);
        } else {
            PushSortList(centerPos, a, listResult, maxResultCount, sortType);
        }
    }
    if (sortType != SkillRuleEventRandomSort::RandSortNone || maxResultCount < 1 ||
        static_cast<int32_t>(listResult.size()) <= maxResultCount) {
        return;
    }
    // Each draw may swap out an earlier pick. With [a, b, c], two wanted and draws 2 then 0, the
    // list becomes [c, b, a], then [b, c, a], and b and c remain. Each pass uses up one number of
    // the battle's random sequence, so changing the number of passes changes later draws.
    for (int32_t i = 0; i < maxResultCount; ++i) {
        // Drawn over the whole list each time.
        const int32_t j = Context().random.Next(0, static_cast<int32_t>(listResult.size()));
        std::swap(listResult[static_cast<size_t>(j)], listResult[static_cast<size_t>(i)]);
    }
    listResult.resize(static_cast<size_t>(maxResultCount));
}

// True means actor2, the newcomer, goes in front of actor1. Equal values also answer true, so of
// two equals the later one comes first. For RandHpH2L a listed actor with HpCount 1 and HP 50
// yields to one with HpCount 2 and HP 10, since HP only decides between equal counts.
bool ActorEntityMgr::Sort(SkillRuleEventRandomSort sortType, const ActorEntity* actor1, const ActorEntity* actor2,
                          const TSVector& centerPos) {
    switch (sortType) {
        case SkillRuleEventRandomSort::RandDistance: return DistSq(actor1, centerPos) >= DistSq(actor2, centerPos);
        case SkillRuleEventRandomSort::RandHpH2L: {
            const ActorData& d1 = actor1->ActorData_();
            const ActorData& d2 = actor2->ActorData_();
            return d1.HpCount() < d2.HpCount() || (d1.HpCount() == d2.HpCount() && d2.HP() >= d1.HP());
        }
        default: return false;
    }
}

void ActorEntityMgr::PushSortList(const TSVector& centerPos, ActorEntity* entity, ActorList& list, int32_t maxCount,
                                  SkillRuleEventRandomSort sortType) {
    // Without a maximum the actors are simply appended, so the result is not sorted either.
    if (maxCount < 1) {
        list.push_back(entity);
        return;
    }
    if (sortType == SkillRuleEventRandomSort::RandDistance || sortType == SkillRuleEventRandomSort::RandHpH2L) {
        for (size_t p = 0; p < list.size(); ++p) {
            if (!Sort(sortType, list[p], entity, centerPos)) continue;
            // Keeps the list sorted and cut at each insertion: with a maximum of 2 and distances
            // [3, 7], a newcomer at 5 gives [3, 5, 7], and 7 is dropped.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(p), entity);
            if (static_cast<int32_t>(list.size()) > maxCount) list.pop_back();
            return;
        }
    }
    // Reached when the newcomer beats nobody or the sort type has no order; it is then added only
    // while there is room.
    if (static_cast<int32_t>(list.size()) < maxCount) list.push_back(entity);
}

bool ActorEntityMgr::SortActorEntityByNearestEnd(const ActorEntity* a, const ActorEntity* b) {
    if (a->Position().z != b->Position().z) return a->Position().z < b->Position().z;
    // The id settles equal positions, because std::sort does not keep the order of equal elements.
    return a->ActorID < b->ActorID;
}

bool ActorEntityMgr::SortActorEntityByFindNearest(const ActorEntity* a, const ActorEntity* b) const {
    // Measures from m_tempPos, which the list version below must have set first.
    const FP da = DistSq(a, m_tempPos), db = DistSq(b, m_tempPos);
    if (da != db) return da < db;
    return a->ActorID < b->ActorID;
}

void ActorEntityMgr::SortActorEntityByFindNearest(ActorList& sortList, const TSVector& centerPos) {
    m_tempPos = centerPos;
    std::sort(sortList.begin(), sortList.end(),
              [this](const ActorEntity* a, const ActorEntity* b) { return SortActorEntityByFindNearest(a, b); });
}

ActorEntityMgr::ActorList ActorEntityMgr::FindNearActorBySide(const TSVector& centerPos,
                                                              const ActorEntitySideFilter& side, FP distance,
                                                              int32_t targetNum, const ActorEntity* ignoreActor,
                                                              int32_t type) {
    ActorList result;
    // Fills the shared m_listResult, so nothing called in this loop may start another search that
    // uses it.
    GetAllActorsBySide(side, m_listResult);
    m_listResult.First();
    while (m_listResult.MoveNext()) {
        ActorEntity* a = m_listResult.Current();
        if (a == ignoreActor || !ActorEntityHelper::CanBeSelectAsTarget(a)) continue;
        const FP r = distance + a->ConfigData->RuntimeCapusRadius;
        // The radius is added before squaring: distance 3 and radius 1 give a limit of 16. A sum
        // of zero or less admits every selectable actor.
        const FP limit = r >= FP::Zero ? r * r : r;
        if (limit <= FP::Zero || DistSq(a, centerPos) < limit) result.push_back(a);
    }
    // Sorting comes before the cut, so the cut keeps the best ones. Type 2 orders by distance,
    // type 1 by z, and other values keep the side and list order.
    if (type == 2) {
        SortActorEntityByFindNearest(result, centerPos);
    } else if (type == 1) {
        std::sort(result.begin(), result.end(), SortActorEntityByNearestEnd);
    }
    // A negative number means no cut, while zero gives an empty result.
    if (targetNum >= 0 && static_cast<size_t>(targetNum) < result.size()) result.resize(static_cast<size_t>(targetNum));
    return result;
}

ActorEntity* ActorEntityMgr::GetNearestTarget(const ActorEntity* ownActor, FP maxDistance) {
    const ActorEntityMgr& reg = *Context().actorMgr;
    const ActorEntitySideFilter side = ActorEntityHelper::GetEnemySide(*ownActor);
    maxDistance = SquareReach(maxDistance);
    const TSVector& own = ownActor->Position();
    ActorEntity* best = nullptr;
    for (size_t s = 0; s < reg.m_listSide.size(); ++s) {
        if (!side.IsMatch(static_cast<ActorEntitySide>(s))) continue;
        for (ActorEntity* a : reg.m_listSide[s]) {
            // CanBeSelectAsTarget split so that the buff manager is read only for one in reach.
            if (ActorEntity::IsNullLike(a) || a->IsDied() || a->CurrState() == ActorStateID::Appear || a->IsLeaveMap) {
                continue;
            }
            const FP d = TSVector::DistanceSquare(a->Position(), own);
            const FP r = a->ConfigData->RuntimeCapusRadius;
            if (!(d - r * r < maxDistance) || a->IsNotToBeSelected()) continue;
            best = a;
            // The radius is left out here but subtracted in the test above, so a wide actor can
            // displace a closer one. After a pick at squared distance 25, an actor at 28 with
            // radius 2 gives 24, wins, and raises the limit to 28.
            maxDistance = d;  // the plain squared centre distance
        }
    }
    return best;
}

std::unique_ptr<ActorEntityMgr::ActorList> ActorEntityMgr::GetDistanceTarget(const ActorEntity* ownActor,
                                                                             FP maxDistance,
                                                                             const ActorEntitySideFilter& side) {
    auto result = std::make_unique<ActorList>();
    Context().actorMgr->GetAllActorsBySide(side, m_listResult);
    // Null means the chosen sides have no actors at all; if there are some but none fits, the
    // caller gets an empty list instead.
    if (m_listResult.IsEmpty()) return nullptr;
    maxDistance = SquareReach(maxDistance);
    m_listResult.First();
    while (m_listResult.MoveNext()) {
        ActorEntity* a = m_listResult.Current();
        if (!ActorEntityHelper::CanBeSelectAsTarget(a)) continue;
        const FP r = a->ConfigData->RuntimeCapusRadius;
        // Subtracting the squared radius is not the same as adding the radius to the reach: with
        // reach 5 and radius 2 the centre must be nearer than the root of 29, about 5.4, not 7.
        if (TSVector::DistanceSquare(a->Position(), ownActor->Position()) - r * r < maxDistance) result->push_back(a);
    }
    return result;
}

ActorEntityMgr::ActorList ActorEntityMgr::GetAllTarget(const ActorEntity* ownActor, FP maxDistance) {
    ActorList result;
    maxDistance = SquareReach(maxDistance);
    // Looks at actors of all sides and does not leave out ownActor, so the caller has to filter
    // where that matters.
    const ActorList& all = Context().actorMgr->m_listActor;
    for (size_t i = 0; i < all.size(); ++i) {
        ActorEntity* a = all[i];
        if (!ActorEntityHelper::CanBeSelectAsTarget(a)) continue;
        const FP r = a->ConfigData->RuntimeCapusRadius;
        if (TSVector::DistanceSquare(a->Position(), ownActor->Position()) - r * r < maxDistance) result.push_back(a);
    }
    return result;
}

}  // namespace BattleCore
