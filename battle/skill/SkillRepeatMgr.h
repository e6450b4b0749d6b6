#pragma once

// The repeat elements of an actor's skills: elements that stay installed after a cast and do their
// work again on every matching later event (a hit of a shoot id, a kill, a translation's end, a
// self-trigger, the battle's start ...). One manager per actor with a skill caster keeps one play
// data per skill id; events are reported by skill id and dispatched to the handles that listen.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actor/ActorRef.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Skill.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillShootPointNumLimit.h"
#include "battle/skill/SkillShootTargetData.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

class ActorEntity;
class DamageInfo;
class SkillElementRepeatHandle;
class SkillPlayData;

// The payload of a shoot event.
class SkillTriggleShootData {
public:
    SkillTriggleShootData() = default;
    SkillTriggleShootData(ActorEntity* target, int32_t shootId, const TSVector& shootInDir, const DamageInfo* dmgInfo) {
        Set(target, shootId, shootInDir, dmgInfo);
    }
    // Takes the raiser's list itself; the vectors start at zero and the fly flag false.
    SkillTriggleShootData(std::vector<SkillShootTargetData> shootList, int32_t shootId)
        : m_listTarget(std::move(shootList)), m_shootId(shootId) {}
    // One target; the hit position, forward and fly flag keep their values.
    void Set(ActorEntity* target, int32_t shootId, const TSVector& shootInDir, const DamageInfo* dmgInfo);
    // Keeps the forward.
    void Reset(int32_t shootId);
    void AddTarget(ActorEntity* target, bool isMiss, bool isDead, const TSVector& inDir, FP damageRatio) {
        m_listTarget.emplace_back(target, isMiss, isDead, inDir, damageRatio);
    }
    bool IsHaveTargetData() const { return !m_listTarget.empty(); }

    std::vector<SkillShootTargetData> m_listTarget;
    int32_t m_shootId = 0;
    TSVector m_bulletHitPos = TSVector::zero;
    TSVector m_bulletForward = TSVector::zero;
    bool m_isFromFlyObjHit = false;
};

// The presentation's callbacks for repeat handles; each may be empty.
class SkillRepeatVisualInterface {
public:
    std::function<void(uint32_t, uint32_t, const SkillElemEffect&)> OnCreateEffectHandle;
    std::function<void(uint32_t, uint32_t, const SkillElemSound&)> OnCreateSoundHandle;
    std::function<void(uint32_t, uint32_t, const SkillElemHideObj&)> OnCreateHideObjHandle;
    std::function<void(uint32_t, uint32_t, bool)> OnEnergyStorageHandleStateChange;
    std::function<void(uint32_t, uint32_t, const SkillElemEnergyStorage&)> OnCreateEnergyStorageHandle;
    std::function<void(uint32_t, uint32_t)> OnDestroyHandle;
    std::function<void()> OnSelfDestroy;
    std::function<void(uint32_t, uint32_t, const SkillShootTargetData&)> OnShootTarget;
    std::function<void(uint32_t, uint32_t)> OnTranslateStart;
    std::function<void(uint32_t, uint32_t)> OnTranslateFinish;
    std::function<void(uint32_t, uint32_t, const HitWallTriggerData&)> OnHitScene;
    std::function<void(uint32_t, uint32_t)> OnSelfTrigger;
    std::function<void(uint32_t, uint32_t)> OnEnergyStorageTrigger;
    std::function<void(uint32_t, uint32_t, const HitScreenEdgeTriggerData&)> OnScreenEdgeTrigger;

    void Clear() { *this = SkillRepeatVisualInterface(); }
};

class SkillRepeatMgr;

// The repeat handles of one skill, sorted into per-event lists.
class SkillRepeatPlayData : public IBattleContextHost {
public:
    using HandleList = std::vector<SkillElementRepeatHandle*>;

    SkillRepeatPlayData(SkillRepeatMgr& repeatMgr, uint32_t skillId, int32_t skillDispId);
    ~SkillRepeatPlayData() override;
    BattleContext& Context() const override;

    void AddElementHandle(std::unique_ptr<SkillElementRepeatHandle> handle);
    void Init(const SkillBaseConfg* baseConfig);
    void ApplySubSkillChangeBullet(int32_t switchLv);
    SkillShootPointNumLimit& TryGetOrCreateShareLimit(FP durTime);
    void Destroy();

    // The receivers of the manager's events for this skill; `switchLv` is the caster's skill display
    // switch level, which each handle's level check reads.
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData, int32_t switchLv);
    void OnKillTarget(ActorEntity* caster, int32_t shootId, ActorEntity* target, int32_t switchLv);
    void OnTranslateFinish(ActorEntity* caster, int32_t transId, int32_t switchLv);
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData& data, int32_t switchLv);
    void OnEnergyStorageTrigger(ActorEntity* caster, int32_t eventId, int32_t switchLv);
    void OnSelfTrigger(ActorEntity* caster, int32_t eventId, int32_t switchLv);
    void OnScreenEdgeTrigger(ActorEntity* caster, const HitScreenEdgeTriggerData& data);
    void OnStartBattleTrigger(ActorEntity* caster, int32_t switchLv, int32_t& triggerSkillCount);
    void OnTriggerMustProfoundMeaning(bool isMustProfoundMeaning);
    void TriggerSkillStartEvent(ActorEntity* ownActor, SkillPlayData& playData);

    SkillRepeatMgr* m_repeatMgr;
    uint32_t m_skillId;
    int32_t m_skillDispId;
    int32_t m_stackCount = 0;
    std::vector<std::unique_ptr<SkillElementRepeatHandle>> m_listHandle;
    HandleList m_listShootHandle;
    HandleList m_listTranslateHandle;
    HandleList m_listHitSceneHandle;
    HandleList m_listkillHandle;
    HandleList m_listSelfTriggerHandle;
    HandleList m_listStartBattleHandle;
    HandleList m_listEnergyStorageHandle;
    HandleList m_listTransferBuffHandle;
    HandleList m_listTriggerScreenEdgeHandle;
    std::unique_ptr<SkillShootPointNumLimit> m_shareShootlimit;
};

class SkillRepeatMgr : public IBattleContextHost {
public:
    using HandleList = std::vector<SkillElementRepeatHandle*>;

    explicit SkillRepeatMgr(ActorEntity& ownActor);
    ~SkillRepeatMgr() override;
    BattleContext& Context() const override { return *m_context; }

    // Installs the skill's repeat elements the first time the skill is cast.
    void CreateRepeatSkill(uint32_t skillId, int32_t skillDispId, const SkillDispData& dispData,
                           const SkillBaseConfg* baseConfig);
    SkillRepeatPlayData* FindRepeatPlayData(uint32_t skillId) const;
    bool HaveRepeatPlayData(uint32_t skillId) const { return FindRepeatPlayData(skillId) != nullptr; }
    void AddRepeatSkillStack(uint32_t skillId);
    void DestroyRepeatSkill(uint32_t skillId);
    void CheckBulletDispSwitch();

    // Events.
    void TriggerShootEvent(uint32_t skillId, SkillTriggleShootData& shootData);
    void TriggerKillTargetEvent(uint32_t skillId, int32_t shootId, ActorEntity* target);
    void TriggleKilledByOtherEvent();
    void TriggerOnHittedEvent(const DamageInfo& damageInfo);
    void TriggerPlaySkillEvent(SkillPlayData& playData);
    void TriggerTranslateStartEvent(uint32_t skillId, int32_t transId);
    void TriggerTranslateFinEvent(uint32_t skillId, int32_t transId);
    void TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& hitInDir, const TSVector& point,
                              const TSVector& normal, int32_t layer);
    void TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& hitPos);
    void TriggerEnergyStorageEvent(uint32_t skillId, int32_t eventId);
    void TriggerSelfEvent(uint32_t skillId, int32_t eventId);
    void TriggerScreenEdgeEvent(uint32_t skillId, int32_t shootId, const TSVector& hitInDir, const TSVector& point,
                                const TSVector& normal);
    void TriggerScreenEdgeEvent(uint32_t skillId, const HitScreenEdgeTriggerData& data);
    void TriggerStartBattle(int32_t& triggerSkillCount);
    void TriggerSkillStartEvent(ActorEntity* ownActor, SkillPlayData& playData);
    void OnTriggerMustProfoundMeaning(uint32_t skillId, bool isMustProfoundMeaning);

    void AtkAddBuffTime(const SkillTriggleShootData& shootData);
    void AtkAddBuffTimeByTarget(const SkillTriggleShootData& shootData, int32_t buffType, FP addTime);

    void AddGlobalShootHandle(SkillElementRepeatHandle* h) { m_listGlobaOnShootHandle.push_back(h); }
    void AddGlobalKillTargetHandle(SkillElementRepeatHandle* h) { m_listGlobaKillTargetHandle.push_back(h); }
    void AddGlobalPlaySkillHandle(SkillElementRepeatHandle* h) { m_listPlaySkillHandle.push_back(h); }
    void AddGlobalKilledHandle(SkillElementRepeatHandle* h) { m_listGlobalOnKilledHandle.push_back(h); }
    void AddGlobalHittedHandle(SkillElementRepeatHandle* h) { m_listGlobalOnHittedHandle.push_back(h); }
    void RmvGlobalShootHandle(SkillElementRepeatHandle* h) { RemoveFirst(m_listGlobaOnShootHandle, h); }
    void RmvGlobalKillTargetHandle(SkillElementRepeatHandle* h) { RemoveFirst(m_listGlobaKillTargetHandle, h); }
    void RmvGlobalPlaySkillHandle(SkillElementRepeatHandle* h) { RemoveFirst(m_listPlaySkillHandle, h); }
    void RmvGlobalKilledHandle(SkillElementRepeatHandle* h) { RemoveFirst(m_listGlobalOnKilledHandle, h); }
    void RmvGlobalHitteddHandle(SkillElementRepeatHandle* h) { RemoveFirst(m_listGlobalOnHittedHandle, h); }

    static bool CheckElementCondition(const SkillElemData& data) {
        return data.m_triggerType == SkillElemTriggerType::TriggerTypeRepeat ||
               data.m_triggerType == SkillElemTriggerType::TriggerGlobalRepeat;
    }
    void AddBulletCnt() { ++m_bulletRefCount; }
    void DecBulletCnt() { --m_bulletRefCount; }

    // Destruction waits, on a frame timer, for the bullets that still refer to the manager.
    void DestoryFromActor();
    void CheckCanDestroy();
    void Destroy();
    // At the end of a battle: destroys every manager still waiting for its bullets.
    static void Clear(BattleContext& context);

    void SendCreateVisualEvent();
    void SendDestroyVisualEvent();

    std::vector<std::unique_ptr<SkillRepeatPlayData>> m_listRepeat;
    // The actor owns the manager; only while the manager waits for bullets after the actor's
    // destruction does it hold the actor (m_waitHold).
    ActorEntity* m_ownActor;
    ActorRef m_waitHold;
    std::unique_ptr<SkillRepeatVisualInterface> VisualInter;
    bool m_hasCreateVisual = false;
    bool m_destroy = false;
    FTimerHandle m_checkDestoryTimer;
    HandleList m_listGlobaOnShootHandle;
    HandleList m_listGlobaKillTargetHandle;
    HandleList m_listPlaySkillHandle;
    HandleList m_listGlobalOnKilledHandle;
    HandleList m_listGlobalOnHittedHandle;
    int32_t m_bulletRefCount = 0;
    // Nothing assigns it: the global shoot handles answer only skill id 0.
    uint32_t m_mainSkillId = 0;
    HitWallTriggerData m_hitWallTriggerData;
    HitScreenEdgeTriggerData m_screenEdgeTriggerData;
    // What destroyed repeat handles and play data leave to their live bullets: element copies and
    // shared hit limits; kept until the manager goes.
    std::vector<std::shared_ptr<const void>> m_retiredBulletData;

private:
    static void RemoveFirst(HandleList& list, SkillElementRepeatHandle* h);
    void BuildElemHandle(SkillRepeatPlayData& playData, const SkillDispData& dispData);
    void DispatchHitScene(uint32_t skillId);
    int32_t OwnerSwitchLevel() const;

    BattleContext* m_context;
};

// The skill trace filter; it is switched off: nothing is ever traced.
class SkillLogCtrl {
public:
    enum class SkillLogIDType : int32_t { Skill = 0, Buff = 1 };
    enum class SkillLogType : int32_t { PlaySkill = 1 };

    std::map<uint32_t, uint32_t>* GetDict(SkillLogIDType idType) {
        if (idType == SkillLogIDType::Skill) return &m_logSkillIdDic;
        if (idType == SkillLogIDType::Buff) return &m_logBuffIdDic;
        return nullptr;
    }
    static bool SkillNeedLog(SkillLogIDType, uint32_t, SkillLogType) { return false; }
    static void AddLogList(SkillLogIDType, uint32_t, SkillLogType) {}
    static void RemoveLogList(SkillLogIDType, uint32_t, SkillLogType) {}
    static void Log(const std::string&) {}

private:
    std::map<uint32_t, uint32_t> m_logSkillIdDic;
    std::map<uint32_t, uint32_t> m_logBuffIdDic;
};

}  // namespace BattleCore
