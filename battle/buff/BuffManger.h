#pragma once

// The actor's buff component: its live buffs (one instance per buff id), the attribute modifiers
// and global attributes they grant, the control states and flags they impose, their clear rules
// and the damage hooks passed on to their functions.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffState.h"
#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FP.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/schema/Buff.h"

namespace BattleCore {

class BattleHeroMgr;
class BufferItem;
class BuffBaseFunc;
class HeroEntity;

// Callbacks of the presentation; either may be unset.
class BuffMangerVisualInter {
public:
    std::function<void(BufferItem*)> OnBuffAdd;
    std::function<void(int32_t)> OnBuffRmv;
};

// Buff id → instance, enumerated like the platform's dictionary: entries in the order they were
// stored, a new entry taking the slot of the most recently removed one.
class BuffSlotMap {
public:
    BufferItem* Find(int32_t id) const;
    void Add(int32_t id, BufferItem* item);
    void Remove(int32_t id);
    void Clear();
    size_t Count() const { return m_index.size(); }
    std::vector<BufferItem*> Values() const;

private:
    struct Slot {
        int32_t id = 0;
        BufferItem* item = nullptr;
        bool used = false;
    };
    std::vector<Slot> m_slots;
    std::vector<size_t> m_free;
    std::map<int32_t, size_t> m_index;
};

class BuffManger : public ActorEntityCmpt {
public:
    static constexpr int32_t kMaxBuffState = 25;

    BuffManger();
    ~BuffManger() override;

    void Awake() override;
    void Start() override;
    void OnVisualReady() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDestroy() override;

    // A destroyed function may still be called by the dispatch that destroyed it, so it is kept
    // until this component's next update.
    void KeepDestroyedFunc(std::unique_ptr<BuffBaseFunc> func);
    void DropDestroyedFuncs();

    // Adding and removing.
    bool AddBuff(int32_t buffId, ActorEntity* caster, uint32_t fromSkillId, int32_t stackNum, int32_t stackAddNum);
    void RmvBuff(int32_t buffId);
    void RmvBuffStack(int32_t buffId, int32_t removeCount = 1);
    void LoseBuff(int32_t buffId);
    void MarkBuffToRemove(int32_t buffId);
    void AddBuffLeftTime(int32_t stateType, FP addTime);
    void IncreaseBuffStackUpperLimit(int32_t buffId, int32_t stackCnt) { m_buffIncreaseStackDic[buffId] += stackCnt; }
    void ClearAllBuff(bool fromDestroy);
    void ClearAllBuffOnLeaveLevel();
    void RemoveAllDebuff();

    // Queries.
    BufferItem* GetBuffItem(int32_t id) const { return m_allBuff.Find(id); }
    bool CheckHasBuffID(int32_t id) const { return GetBuffItem(id) != nullptr; }
    int32_t GetBuffStackCount(int32_t id) const;
    const std::vector<BufferItem*>& GetAllBuffItem() const { return m_listBuff; }
    int32_t GetBuffCnt(bool isDebuff) const;
    const std::map<int32_t, int32_t>& BuffIncreaseStackDic() const { return m_buffIncreaseStackDic; }
    std::string GetAllBuff(std::ostringstream& sb) const;

    // Control states.
    bool IsBuffStateSet(int32_t stateId) const {
        return stateId >= 0 && stateId < kMaxBuffState && m_buffState[static_cast<size_t>(stateId)];
    }
    bool TryGetBuffStateParam(int32_t stateId, FP& param) const;
    FP GetStateParam(int32_t stateId) const;
    static bool StateIDCanControlReduce(int32_t stateId);
    bool CheckAddControlBuff(const BuffConfig* cfg) const;
    bool CheckIsInControlCD() const;
    void RecordControlTime();
    void NotifyBuffStateChange(int32_t stateId, bool set);
    void UpdateBuffState();
    // For tests of code that reads states: sets one flag without a buff.
    void SetBuffState(int32_t stateId, bool set) {
        if (stateId >= 0 && stateId < kMaxBuffState) m_buffState[static_cast<size_t>(stateId)] = set;
    }
    BuffStateMgr& StateMgr() { return m_stateMgr; }

    bool CanMove() const { return !m_muteMove && !m_actor->ConfigData->m_noMove; }
    bool IsMoveToBack() const { return m_moveToBack; }
    bool MuteAttack() const { return m_muteAttack; }
    bool CheckBuffMuteAttack() const { return m_muteAttack; }
    bool IsDontConsumeBullets() const { return m_dontConsumeBullets; }
    bool IsLossOfBarrier() const { return m_lossOfBarrier; }
    bool IsInvisible() const { return m_invisible; }
    bool IsInvincible() const { return m_invincible; }
    bool IsNotToBeSelected() const { return m_notToBeSelected; }
    bool CanBeDamaged() const { return true; }
    bool CanBeBackOff() const { return !m_translate; }
    void SetTranslateState(bool v) { m_translate = v; }

    // Hooks passed to the buff functions in list order.
    void ProcessDamage(ActorEntity* target, DamageInfo& info);
    void ProcessBeDamage(DamageInfo& info);
    void ProcessCritRatio(ActorEntity* target, FP& ratio);
    void ProcessProfoundMeaningRatio(ActorEntity* target, FP& ratio);
    void ProcessBuffDotCaster(DamageInfo& info, int32_t impactType, int32_t buffId);
    void ProcessBuffDotOwner(DamageInfo& info, int32_t impactType, int32_t buffId);
    void ProcessAtk(ActorEntity* target, FP& atk);
    void ProcessBeAtk(FP& atk);
    void ProcessAtkAfterCalcDef(ActorEntity* target, FP& atk);
    void ProcessBeAtkAfterCalcDef(FP& atk);
    void ProcessBeDecComposeLv(int32_t& decVal);
    void OnDied();
    void OnSkillCast(uint32_t skillId);
    bool IsCanDontConsumeBullets();
    bool CanDied();
    bool CanMergeTo(HeroEntity* dest, bool& needHiddenSrcEntity);
    bool CanBeMerge(HeroEntity* src, bool& needHiddenSrcEntity);
    bool CanMergeTo(HeroEntity* dest, std::vector<BuffBaseFunc*>& funcs);
    bool CanBeMerge(HeroEntity* src, std::vector<BuffBaseFunc*>& funcs);
    bool TryMergeTo(BattleHeroMgr* heroMgr, HeroEntity* dest);
    bool TryBeMerge(BattleHeroMgr* heroMgr, HeroEntity* src);
    void OnMergeLeaveMap();
    void OnMergeEnterMap();
    void ProcessOnCriticalClearBuff();
    void ProcessOnMeaningClearBuff();

    std::unique_ptr<BuffMangerVisualInter> VisualInter;

    std::array<bool, kMaxBuffState> m_buffState{};
    std::array<FP, kMaxBuffState> m_buffStateParam{};
    std::array<bool, kMaxBuffState> m_oldBuffState{};
    bool m_translate = false;
    bool m_muteMove = false;
    bool m_moveToBack = false;
    bool m_muteAttack = false;
    bool m_dontConsumeBullets = false;
    bool m_banedDebuff = false;
    bool m_lossOfBarrier = false;
    bool m_invisible = false;
    bool m_invincible = false;
    bool m_notToBeSelected = false;
    FP m_beControlCD = FP::Zero;
    FP m_beControlLastTime = FP::Zero;
    // For tests of death handling: refuses death without a buff function.
    bool m_noDeath = false;

private:
    template <class F>
    void ForEachFunc(F&& f);
    void RawRemove(BufferItem* item);
    bool IsBeingRemoved(const BufferItem* item) const;
    // True, with an error line, for an instance whose removal is under way.
    bool RefuseRemovalInRemoval(BufferItem* item) const;
    void RefreshAttr();
    void RefreshGlobalAttr();
    void AddItemAttr(const BufferItem& item, FP reduce);
    void ClearWalkBackward(int32_t clearType, bool removeWhenDie);
    void ClearWalkForward(int32_t clearType);
    void OnActorStateChanged(ActorStateID oldState, ActorStateID newState);
    void OnReloadEnd();
    void OnAttackTarget(ActorEntity* target, DamageInfo* damage);
    FP HolderControlReduce() const;

    BuffSlotMap m_allBuff;
    std::vector<BufferItem*> m_listBuff;
    BuffStateMgr m_stateMgr;
    std::map<int32_t, int32_t> m_buffIncreaseStackDic;
    ActorAttrImpactMgr m_impactMgr{"BuffMgr"};
    std::vector<std::unique_ptr<BuffBaseFunc>> m_destroyedFuncs;
    // Ids whose instances are being created, and instances being removed, innermost last.
    std::vector<int32_t> m_creatingIds;
    std::vector<BufferItem*> m_removingItems;
};

}  // namespace BattleCore
