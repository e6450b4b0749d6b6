#pragma once

// Buff functions: the behaviour a buff's attribute row names beyond attributes and control states.
// A function belongs to one buff instance and lives exactly as long as it.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Buff.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class BattleHeroMgr;
class BufferItem;
class DamageInfo;
class HeroEntity;

enum class BuffFuncType : int32_t {
    HaloBuff = 1,
    BuffFuncTriggerShootEventOnDie = 2,
    BuffAddShield = 3,
    BuffStateAddBuff = 4,
    BuffStateReviseDamage = 5,
    ActorBehaviorAddBuff = 6,
    AttackTimesAddBuff = 7,
    TimeAddBuff = 8,
    DamageTypeAndLeftHPReviseDamage = 9,
    RandomDamage = 10,
    MaxHpPercentageChangeAddBuff = 11,
    SameTargetIncreaseDamage = 12,
    AddSkillLabelAddBuff = 13,
    ReloadCompleteRandomReplaceAtkSkill = 14,
    AttackedTriggerAttachSkill = 15,
    AttackingDontConsumeBullets = 16,
    ImmediatelyAddBullets = 17,
    HeroUpLevelAddBuff = 18,
    HeroArriveLevelAddBuff = 19,
    HeroLevelReplaceSkill = 20,
    ReliveBuff = 21,
    AddBuffByOtherBuff = 22,
    DamageLinkBuff = 23,
    IntervalChangeBuff = 24,
    HeroLevelReplaceBuff = 25,
    AddHeroSecondSkillBuff = 26,
    BeAttackMaybeReviseDamage = 27,
    LoseHpAddBuff = 28,
    HpPrecentAddBuff = 29,
    FixAttrValue = 30,
    ReviseMonsterDamage = 31,
    ReviseTargetDotEffect = 32,
    ActorDieBuff = 33,
    RandomAddBuff = 34,
    AddBuffStackBuff = 35,
    AddShieldByTreatBuff = 36,
    CombineBuff = 37,
    FuncBuffForAttrExtraAddAttr = 38,
    NoDeathState = 39,
    GetBuffPlaySkill = 40,
    ABuffRemoveAddBuff = 41,
    ActorMoveAddBuff = 42,
};

enum class BuffTriggerTargetType : int32_t {
    None = 0,
    Self = 1,
    AllFriends = 2,
    Target = 3,
    RandomOneTriends = 4,
    OneOfHpLow = 5,
    TwoOfHpLow = 6,
    Captain = 7,
    ShieldLow = 8,
    RandomTwoTriends = 9,
    IncludeAndRandomTwoFriends = 10,
};

class BuffBaseFunc : public IBattleContextHost {
public:
    ~BuffBaseFunc() override = default;

    BattleContext& Context() const override;

    void Create(BufferItem* item, ActorEntity* ownActor, ActorEntity* casterActor, const BuffFuncData* funcConfig);
    void Destroy() { OnDestroy(); }
    void Replace(ActorEntity* caster) { m_caster = caster; }
    void UpdateAttrOnStackChanged(const BuffFuncData* funcConfig) {
        m_config = funcConfig;
        OnStackChanged();
    }
    void ActorBattleLvUp() { OnActorBattleLvUp(); }
    ActorEntity* Owner() const { return m_owner; }
    uint32_t FromSkillId() const;

    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnStackChanged() {}
    virtual void OnActorBattleLvUp() {}
    virtual bool CanMergeTo(HeroEntity* /*dest*/, bool& needHiddenSrcEntity) {
        needHiddenSrcEntity = false;
        return false;
    }
    virtual bool CanBeMerge(HeroEntity* /*src*/, bool& needHiddenSrcEntity) {
        needHiddenSrcEntity = false;
        return false;
    }
    virtual void OnMergeTo(BattleHeroMgr* /*heroMgr*/, HeroEntity* /*dest*/) {}
    virtual void OnBeMerge(BattleHeroMgr* /*heroMgr*/, HeroEntity* /*src*/) {}
    virtual void OnMergeLeaveMap() {}
    virtual void OnMergeEnterMap() {}
    virtual void ProcessBeDecComposeLv(int32_t& /*decVal*/) {}
    virtual void ProcessDamage(ActorEntity* /*target*/, DamageInfo& /*damageInfo*/) {}
    virtual void ProcessBeDamage(DamageInfo& /*damageInfo*/) {}
    virtual void ProcessBuffDotOwner(DamageInfo& /*damageInfo*/, int32_t /*impactType*/, int32_t /*buffID*/) {}
    virtual void ProcessBuffDotCaster(DamageInfo& /*damageInfo*/, int32_t /*impactType*/, int32_t /*buffID*/) {}
    virtual void ProcessAtk(ActorEntity* /*target*/, FP& /*atk*/) {}
    virtual void ProcessCritRatio(ActorEntity* /*target*/, FP& /*ratio*/) {}
    virtual void ProcessProfoundMeaningRatio(ActorEntity* /*target*/, FP& /*ratio*/) {}
    virtual void ProcessBeAtk(FP& /*atk*/) {}
    virtual void OnDied() {}
    virtual void OnSkillCast(uint32_t /*skillId*/) {}
    virtual void ProcessAtkAfterCalcDef(ActorEntity* /*target*/, FP& /*atk*/) {}
    virtual void ProcessBeAtkAfterCalcDef(FP& /*atk*/) {}
    virtual bool IsCanDontConsumeBullets() { return false; }
    virtual bool CanDied() { return true; }

    // Parameter i of the current function data: its integer part, its value / 10000, or as it is.
    int32_t ParamInt(size_t i) const;
    FP ParamRate(size_t i) const;
    FP Param(size_t i) const;
    // The buff id of the instance the function belongs to.
    int32_t OwnBuffId() const;
    // Buff ids of parameters [from, to), those above 0 in order.
    std::vector<int32_t> ParamBuffIds(size_t from, size_t to) const;

    // Listeners on the holder's bus, with the function as target and owner.
    template <class T, class... A>
    void Listen(ActorEntityEventType type, void (T::*method)(A...)) {
        m_owner->Event->AddEventListener(EventId(type), static_cast<T*>(this), method, this);
    }
    template <class T, class... A>
    void Unlisten(ActorEntityEventType type, void (T::*method)(A...)) {
        if (m_owner && m_owner->Event) m_owner->Event->RemoveEventListener(EventId(type), static_cast<T*>(this), method);
    }
    FTimerMgr& Timers() const;
    FP Now() const;
    // Adds to the holder with the holder as caster.
    bool AddOwnBuff(int32_t buffId);

    BufferItem* m_buffItem = nullptr;
    const BuffFuncData* m_config = nullptr;
    ActorRef m_owner;
    ActorRef m_caster;
    int32_t m_sortIdx = 0;
};

// Never made by the factory.
class BuffFuncAddShield : public BuffBaseFunc {
public:
    int32_t GetShieldAttrValue(int32_t /*key*/) const { return 0; }
};
class BuffFuncChangeGrid : public BuffBaseFunc {
public:
    FTimerHandle m_durTimer;
};
class BuffFuncFactoryHelper {};

class BuffFuncFactory {
public:
    // None for a value without a class (kind 3 included).
    static std::unique_ptr<BuffBaseFunc> CreateFunc(int32_t funcType);
};

class BuffFuncHelper {
public:
    // Rates of 1 or more pass without a draw.
    static bool CanTrigger(ActorEntity* buffOwner, FP triggerRate);
    static void AddBuffList(ActorEntity* buffOwner, ActorEntity* caster, const std::vector<int32_t>& buffIds,
                            bool dieCanAdd);
    static void TriggerBuff(BuffTriggerTargetType type, const std::vector<int32_t>& buffIds, ActorEntity* buffOwner,
                            ActorEntity* target);
    // Ascending: the dead last, then by hit-point share, shield share at full health, actor id.
    static int32_t CompareActorHp(const ActorEntity* a, const ActorEntity* b);
};

}  // namespace BattleCore
