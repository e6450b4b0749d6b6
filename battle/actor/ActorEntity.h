#pragma once

// A fighting unit of the battle (a hero or a monster): a container of components that talk through
// the actor's own event bus. A destroyed actor reads as none everywhere (IsNullLike); it stays
// allocated while any ActorRef holds it, so stale references between actors are harmless.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/actor/ActorEntityEventDispatcher.h"
#include "battle/actor/ActorRef.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/FTypeSlot.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/schema/Monster.h"
#include "core/app/BLogger.h"
#include "core/app/MemPool.h"

namespace BattleCore {

class ActorData;
class ActorEntity;
class ActorEntityCreateData;
class ActorMoveCmpt;
class ActorReliveCmpt;
class ActorSM;
class BattlePlayer;
class BufferItem;
class BuffManger;
class MoveCmptParam;
class DamageInfo;
class EntityDummyPoint;
class SkillCaster;
struct HeroRunData;
struct SkillImpactData;
struct SkillImpactSource;

struct SkillOrderTriggerInfo {
    int32_t Index = 0;
    int32_t OrderTriggerCount = 0;
};

// The ordered-trigger data of an actor's skill elements: one cursor per key, which takes turns
// through a count of entries fixed by the key's first use.
struct SkillOrderTriggerData {
    // 0 on the first call for a key; then the next index, back to 0 at the stored count.
    int32_t GetIndex(uint32_t key, int32_t orderTriggerCount) {
        auto it = m_dict.find(key);
        if (it == m_dict.end()) {
            m_dict.emplace(key, SkillOrderTriggerInfo{0, orderTriggerCount});
            return 0;
        }
        SkillOrderTriggerInfo& info = it->second;
        const int32_t next = info.Index + 1;
        info.Index = next < info.OrderTriggerCount ? next : 0;
        return info.Index;
    }

    std::map<uint32_t, SkillOrderTriggerInfo> m_dict;
};

// The base of every actor component.
class ActorEntityCmpt : public IBattleContextHost {
public:
    ActorEntityCmpt() = default;
    ~ActorEntityCmpt() override = default;
    ActorEntityCmpt(const ActorEntityCmpt&) = delete;
    ActorEntityCmpt& operator=(const ActorEntityCmpt&) = delete;

    BattleContext& Context() const override;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate(FP /*deltaTime*/) {}
    virtual void OnDestroy() {}
    virtual void OnDrawGizmos() {}
    virtual void OnVisualReady() {}

    ActorEntity* OwnActor() const { return m_actor; }
    bool BeforeAddToActor(ActorEntity* actor);
    void CallStart();
    void CallFixedUpdate(FP dt) {
        if (!m_callStart) CallStart();
        FixedUpdate(dt);
    }
    void Destroy();
    // Whether the frame calls this component's update: one with nothing to do until something
    // happens switches itself off, and whatever gives it work switches it on. Only after its Start.
    void SetWantsUpdate(bool wants);

    // Registers one of this component's methods with the component as owner.
    template <class T, class... A>
    void AddEventListener(ActorEntityEventType eventType, void (T::*method)(A...));

    void AddDebug() {}
    void RmvDebug() {}
    void SetDebugInfo(const std::string& /*key*/, const std::string& /*val*/) {}

    ActorEntity* m_actor = nullptr;
    bool m_callStart = false;
    bool m_calledOnDestroy = false;
    bool m_destroy = false;
    // False for a type that overrides neither Start nor FixedUpdate: the frame passes it by.
    bool m_hasUpdate = true;
    // Switched off by the component itself (SetWantsUpdate).
    bool m_updateOff = false;
};

class ActorConfigData {
public:
    FP m_baseMoveSpeed = FP(1);
    FP RuntimeCapusRadius = FP::Zero;
    FP m_diedDestroyTime = FP::Zero;
    FP m_actorScale = FP(1);
    FP m_beControlCD = FP::Zero;
    FP m_capusRadius = FP::Zero;
    FP RuntimeCapusHeight = FP::Zero;
    FP m_capusHeight = FP::Zero;
    bool m_noMove = false;
    FP AppearAnimaTime = FP::Zero;
    FP RevivalAnimaTime = FP::Zero;

    FP CapusRadius() const { return m_capusRadius; }
    void SetCapusRadius(FP radius) {
        m_capusRadius = radius;
        RuntimeCapusRadius = radius * m_actorScale;
    }
    FP CapusHeight() const { return m_capusHeight; }
    void SetCapusHeight(FP height) {
        m_capusHeight = height;
        RuntimeCapusHeight = height * m_actorScale;
    }
};

// Animation values for the visual only.
class ActorVisualRuntime {
public:
    explicit ActorVisualRuntime(ActorEntity& actor) : m_actor(&actor) {}

    const std::string& SkillAnimName() const { return m_skillAnimName; }
    void SetSkillAnimName(const std::string& v);
    int32_t SkillAnimIndex() const { return m_skillAnimIndex; }
    void SetSkillAnimIndex(int32_t v);
    float SkillAnimScale() const { return m_skillAnimScale; }
    void SetSkillAnimScale(float v);

    ActorEntity* m_actor;
    FP AnimAddRate = FP(1);
    std::string m_skillAnimName;
    int32_t m_skillAnimIndex = 0;
    float m_skillAnimScale = 1.0f;
};

class ActorEntity : public Entity {
public:
    // What every frame reads of every actor, together at the front (the rest lies lines away).
    bool IsDestroyed = false;
    bool m_isDestroyAlling = false;
    bool IsNeedSkipFrame = true;
    ActorStateID m_currState = ActorStateID::Idle;
    uint32_t ActorID = 0;

protected:
    bool m_isBoss = false;  // set by the types that can be a boss

private:
    std::vector<ActorEntityCmpt*> m_listCmpt;
    // Bit i: m_listCmpt[i] has an update (the first 64), so a frame passes the others untouched.
    uint64_t m_cmptUpdateMask = 0;

public:
    explicit ActorEntity(BattleContext& context);
    ~ActorEntity() override;

    // Null-like: null or destroyed. Two references are equal when they are the same actor or both
    // null-like.
    static bool IsNullLike(const ActorEntity* a) { return a == nullptr || a->IsDestroyed; }
    static bool IsNull(const ActorEntity* a) { return IsNullLike(a); }
    static bool Same(const ActorEntity* a, const ActorEntity* b) { return a == b || (IsNullLike(a) && IsNullLike(b)); }
    bool Equals(const ActorEntity* other) const { return other == this || (other == nullptr && IsDestroyed); }

    // Entity
    std::string name() const override { return GetActorName(); }

    virtual uint32_t ActorConfigId() const = 0;
    virtual int32_t ActorAttrID() const { return m_actorAttrID; }
    virtual ActorEntityType ActorType() const = 0;
    virtual bool CanBeBackOff() const { return false; }
    virtual bool IsDieDestroy() const { return true; }
    virtual uint32_t GetSkillByIdx(uint32_t /*idx*/) const { return 0; }
    virtual uint32_t GetAITaskID() const { return 0; }
    virtual bool IsBoss() const { return false; }
    virtual std::string GetActorName() const { return m_actorName; }
    virtual ActorEntity* GetOwnerEntity() { return this; }
    virtual void AfterCreated() {}
    virtual void SetInitHP();
    virtual bool OnCreate(ActorEntityCreateData& /*createData*/) { return true; }
    virtual bool OnEnterMap() { return true; }
    virtual void OnActorDrawGizmos() {}
    virtual bool OnInitActorAttr() { return true; }
    virtual void InitModelAttr() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void RecordDamage(int64_t /*damage*/) {}
    virtual bool IsMaxComposeLv() const { return true; }
    // Whether the object is a HeroEntity (some rules test the class, not ActorType).
    virtual bool IsHeroEntityClass() const { return false; }
    // The hero's run record in its player's hero manager; none for other actors.
    virtual HeroRunData* FindHeroRunData() { return nullptr; }
    // A hero takes a library skill as its attack component's main skill.
    virtual void SetLibraryMainSkill(uint32_t /*libSkillId*/) {}

    void SetBaseData(uint32_t actorID, ActorEntitySide side, BattlePlayer* ownPlayer, ActorEntity* summoner,
                     bool isDieBySummoner);

    // Components, found only under the type they were added as.
    template <class T>
    T* AddCmpt();
    template <class T>
    T* GetCmpt() const;
    template <class T>
    void RemoveCmpt();
    const std::vector<ActorEntityCmpt*>& Components() const { return m_listCmpt; }

    // Lifecycle, driven by the registry.
    bool Create(ActorEntityCreateData* createData);
    void CallFixedUpdate(FP deltaTime);
    void Destroy();
    // Once destroyed and outside any call into it: drops what it holds of others and nothing reads
    // after its destruction, so that actors holding each other can all be freed.
    void ReleaseAfterDestroy();
    // References holding the actor (the actor's own share of its record aside).
    uint32_t HoldCount() const { return static_cast<uint32_t>(m_hold.use_count() - 1); }

    ActorStateID CurrState() const { return m_currState; }
    void SetCurrState(ActorStateID value);
    bool IsDied() const { return m_currState == ActorStateID::Die; }
    ActorEntity* Target() const { return m_target.get(); }
    void SetTarget(ActorEntity* value);
    ActorEntity* GetCurTarget(uint32_t skillId) const;
    void RecordTarget(uint32_t skillId, ActorEntity* actor) { m_targetRecord[skillId] = actor; }
    bool IsAICanAttackState() const { return m_isAICanAttackState; }
    void SetIsAICanAttackState(bool value);
    const TSVector& Position() const { return transform->position(); }
    void SetPosition(const TSVector& value) { transform->SetPosition(value); }
    const TSVector& Forward() const { return transform->forward(); }
    void SetForward(const TSVector& value) { transform->SetForwardNormal(value.normalized()); }
    const TSVector& TranslatePos() const { return m_translatePos; }
    void SetTranslatePos(const TSVector& v) { m_translatePos = v; }
    void ChangeSkillDispSwitchLevel(int32_t newLv);

    // Read from the buff component; false without one.
    bool IsInvisible() const;
    bool IsInvincible() const;
    bool IsNotToBeSelected() const;
    bool IsLossOfBarrier() const;
    bool CheckBuffMuteAttack() const;
    bool IsDontConsumeBullets() const;
    bool CheckSetBuffStateId(int32_t buffStateId) const;
    bool IsFrozen() const;
    void SetIsFrozen(bool value);
    bool IsNormalState() const { return !IsFrozen(); }
    void UpdateHeroFrozenState();

    bool CanHit() const;
    bool CheckDieBySummoner() const;
    void TriggerDie();
    bool CanRelive() const;
    void AddSkillCaster();
    void ProcessLibrarySkill(uint32_t libSkillId);
    void RemoversLibrarySkill(uint32_t libSkillId);
    void ForgetLibrarySkill(uint32_t libSkillId);
    void OnDrawGizmos();

    ActorData& ActorData_() const { return *m_actorData; }
    ActorEntitySide Side() const { return ActorEntitySide_; }
    ActorData* ActorDataCmpt() const { return m_actorData; }
    SkillCaster* GetSkillCaster() const { return m_skillCaster; }
    FP WaitDestroyTime() const { return m_waitDestroyTime; }

    std::string m_actorName;
    bool PickToNext = false;
    ActorEntityCreateData* CreateData = nullptr;
    ActorEntitySide ActorEntitySide_ = ActorEntitySide::SideNone;
    ActorRef Summoner;
    bool IsNpc = false;
    bool IsDieBySummoner = false;
    int32_t m_actorAttrID = 0;
    BattlePlayer* OwnPlayer = nullptr;
    ActorSM* SM = nullptr;
    BuffManger* BuffMgr = nullptr;
    ActorMoveCmpt* MoveCmpt = nullptr;
    EntityDummyPoint* DmPoint = nullptr;
    std::map<uint32_t, ActorRef> m_targetRecord;
    HeroDestroyType CurDestroyType = HeroDestroyType::NodeType;
    ActorBornType BornType = ActorBornType::eNoneType;
    int32_t BornIdx = 0;
    ActorRef m_target;
    bool m_isFrozen = false;
    FP m_waitDestroyTime = FP::Zero;
    TSVector MoveForward = TSVector::forward;
    ActorData* m_actorData = nullptr;
    std::unique_ptr<ActorConfigData> ConfigData;
    std::unique_ptr<ActorVisualRuntime> VisualRuntime;
    bool IsLeaveMap = false;
    bool m_lastAICanAttackState = false;
    bool m_isAICanAttackState = false;
    TSVector m_translatePos = TSVector::zero;
    int32_t SkillDispSwitchLevel = 0;
    bool IsSkillEditorActor = false;
    std::unique_ptr<ActorEntityEventDispatcher> Event;
    std::unique_ptr<SkillOrderTriggerData> SkillOrderData;
    SkillCaster* m_skillCaster = nullptr;

private:
    friend const std::shared_ptr<ActorHold>& HoldOf(ActorEntity* actor);

    void BaseInit();
    void InitInnerCmpt();
    bool BaseAfterInit();
    void BeforeDestroyAllCmpt();
    void DestroyAllCmpt();
    void AddCmpt_Imp(size_t key, std::unique_ptr<ActorEntityCmpt> cmpt);
    void RebuildUpdateMask();
    friend class ActorEntityCmpt;
    void SetCmptUpdateBit(const ActorEntityCmpt* cmpt, bool on);
    void ReportDestroyedAdd(const std::type_info& type) const;
    struct CmptFamily;
    template <class T>
    static size_t CmptSlot() {
        return FTypeSlot<CmptFamily>::Of<T>();
    }
    // An actor has a dozen components at most: a short list beats a hash of the type's name.
    ActorEntityCmpt* FindCmpt(size_t key) const {
        for (const auto& [slot, cmpt] : m_mapCmpt) {
            if (slot == key) return cmpt;
        }
        return nullptr;
    }

    std::vector<std::pair<size_t, ActorEntityCmpt*>> m_mapCmpt;
    // Every component ever added: a removed one stays allocated while the actor lives.
    std::vector<std::unique_ptr<ActorEntityCmpt>> m_ownedCmpt;
    // Outlives the actor while references remain.
    std::shared_ptr<ActorHold> m_hold;
    bool m_releasedAfterDestroy = false;

public:
    // Its place among the registry's owned actors.
    size_t m_ownedSlot = static_cast<size_t>(-1);
};

// Static predicates combat asks of actors.
class ActorEntityHelper {
public:
    // Null, destroyed or dead.
    static bool IsDied(const ActorEntity* actor) { return ActorEntity::IsNullLike(actor) || actor->IsDied(); }
    static bool CanBeSelectAsTarget(const ActorEntity* entity);
    static bool IsHeroAactor(const ActorEntity* actor) {
        return !ActorEntity::IsNullLike(actor) && actor->ActorType() == ActorEntityType::eHero;
    }
    static bool IsMonsterActor(const ActorEntity* actor) {
        return !ActorEntity::IsNullLike(actor) && actor->ActorType() == ActorEntityType::eMonster;
    }
    // A monster's IsBoss is its config's MonsterType 2.
    static bool IsBossMonsterActor(const ActorEntity* actor) { return IsMonsterActor(actor) && actor->IsBoss(); }
    static bool IsBossMonsterActor(const MonsterCfg* cfg) { return cfg && cfg->MonsterType == 2; }
    static bool TryMoveState(ActorEntity* actor);
    static void ActorDie(ActorEntity* actor);

    static ActorEntitySide GetEnemySides(ActorEntitySide side) {
        return side == ActorEntitySide::SideDef ? ActorEntitySide::SideAtk : ActorEntitySide::SideDef;
    }
    static bool IsEnemySide(ActorEntitySide mySide, ActorEntitySide targetSide) {
        return mySide == ActorEntitySide::SideDef ? targetSide == ActorEntitySide::SideAtk
                                                  : targetSide == ActorEntitySide::SideDef;
    }
    static ActorEntitySideFilter GetEnemySide(ActorEntitySide side) { return ActorEntitySideFilter(side, true); }
    static ActorEntitySideFilter GetEnemySide(const ActorEntity& actor) { return GetEnemySide(actor.ActorEntitySide_); }
    static ActorEntitySideFilter GetSelfSide(const ActorEntity& actor) {
        return ActorEntitySideFilter(actor.ActorEntitySide_, false);
    }
};

// The senders that fix each actor event's payload.
class ActorEntityEventHelper {
public:
    static void SendStateEvent(ActorEntity* actor, ActorStateEvent eventId, const void* data = nullptr);
    static void SendStateChanged(ActorEntity* actor, ActorStateID oldState, ActorStateID newState);
    static void SendShieldChg(ActorEntity* actor, int32_t oldVal, int32_t newVal);
    static void SendActorHpChangedEvent(ActorEntity* actor, int32_t change);
    static void SendActorHpAddEvent(ActorEntity* actor, int32_t add);
    static void SendHeroLevelChangeEvent(ActorEntity* actor, int32_t level);
    static void SendPlaySkillEvent(ActorEntity* actor);
    static void SendCanMoveChanged(ActorEntity* actor);
    static void SendBuffStateChanged(ActorEntity* actor, int32_t buffStateId, bool set);
    static void SendCtrlMoveToPos(ActorEntity* actor, MoveCmptParam* param);
    static void SendLeaveMap(ActorEntity* actor);
    static void SendHeroAttackSuccessEvent(ActorEntity* actor);
    static void SendActorBuffAdd(ActorEntity* actor, BufferItem* buff);
    static void SendActorBuffRmv(ActorEntity* actor, int32_t buffId);
    static void SendReloadEvent(ActorEntity* actor);
    static void SendReloadEndEvent(ActorEntity* actor);
    static void SendActorAITaskChange(ActorEntity* actor);
    static void SendActorBuffStackNumChangeEvent(ActorEntity* actor, int32_t buffId);
    static void SendSkillImpacted(ActorEntity* target, ActorEntity* caster, DamageInfo* damage,
                                  SkillImpactData* impactData, SkillImpactSource* source);
    static void SendProcessDamage(ActorEntity* target, ActorEntity* caster, DamageInfo* damage,
                                  SkillImpactData* impactData, SkillImpactSource* source);
};

// ---------------------------------------------------------------------------------------------

// Asked all through a frame: the actor's own context, with no call through its table.
inline BattleContext& ActorEntityCmpt::Context() const { return m_actor->Entity::Context(); }

template <class T, class... A>
void ActorEntityCmpt::AddEventListener(ActorEntityEventType eventType, void (T::*method)(A...)) {
    m_actor->Event->AddEventListener(EventId(eventType), static_cast<T*>(this), method, this);
}

template <class T>
T* ActorEntity::AddCmpt() {
    if (IsDestroyed || m_isDestroyAlling) {
        ReportDestroyedAdd(typeid(T));
        return nullptr;
    }
    const size_t key = CmptSlot<T>();
    if (ActorEntityCmpt* found = FindCmpt(key)) return static_cast<T*>(found);
    auto cmpt = std::make_unique<T>();
    T* raw = cmpt.get();
    // An override names its own class in the member pointer's type; an inherited no-op names the base.
    cmpt->m_hasUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (ActorEntityCmpt::*)(FP)> ||
                        !std::is_same_v<decltype(&T::Start), void (ActorEntityCmpt::*)()>;
    AddCmpt_Imp(key, std::move(cmpt));
    return raw;
}

template <class T>
T* ActorEntity::GetCmpt() const {
    // Only AddCmpt<T> files a component under T's slot, and it made a T.
    return static_cast<T*>(FindCmpt(CmptSlot<T>()));
}

template <class T>
void ActorEntity::RemoveCmpt() {
    if (m_isDestroyAlling) return;
    const size_t key = CmptSlot<T>();
    auto it = std::find_if(m_mapCmpt.begin(), m_mapCmpt.end(), [key](const auto& e) { return e.first == key; });
    if (it == m_mapCmpt.end()) return;
    ActorEntityCmpt* cmpt = it->second;
    cmpt->Destroy();
    Event->RemoveAllListenerByOwner(cmpt);
    m_mapCmpt.erase(it);
    std::erase(m_listCmpt, cmpt);
    RebuildUpdateMask();
    cmpt->m_destroy = true;
}

}  // namespace BattleCore
