#pragma once

// One live buff on one actor: its stack count and the attribute row that count selects, its
// duration, early-clear counters, damage over time and function. A coexisting buff keeps one main
// instance in the manager and its copies inside it, each with its own duration, ticks and function.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/buff/BuffDot.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Buff.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class BuffBaseFunc;
class BuffManger;

class BufferItem : public FMemPoolObject, public IBattleContextHost {
public:
    BufferItem();
    ~BufferItem() override;

    BattleContext& Context() const override;
    ActorEntity* Caster() const { return m_caster; }
    FP DecSpeed() const { return m_decSpeed; }

    void InitFromPool() override;
    void Destroy() override;

    void Create(ActorEntity* target, ActorEntity* caster, BuffManger* buffMgr, int32_t buffId, uint32_t fromSkillId,
                const BuffConfigClient* config, int32_t stackNum, FP reduceRatio, bool isCoexistItem);
    void ReplaceAdd(bool& needRefreshAttr, int32_t stackNum, ActorEntity* caster, uint32_t fromSkillId,
                    int32_t stackAddNum);
    void OnStackChanged();
    void SetDuringTime();
    void SetDurtime(FP d);
    void AddDurTime(FP t);
    void MarkToFree();
    void CheckBuffStackNum();
    void CreateCoexistBuffItem(ActorEntity* target, ActorEntity* caster, uint32_t fromSkillId);
    void RemoveCoexistBufferItem(BufferItem* copy);
    void OnAttack();
    void OnReload();
    void DestroyBuffFromTimer();

    const BuffConfig* BaseConfig() const { return m_baseConfig; }
    const BuffAttrConfig* AttrConfig() const { return m_attrConfig; }
    BuffBaseFunc* Func() const { return m_buffFunc.get(); }
    BuffDot& Dot() { return *m_dot; }
    bool IsCoexist() const { return m_isCoexist; }
    const std::vector<BufferItem*>* CoexistItems() const { return m_buffItemList.get(); }
    // Battle seconds left on the duration timer; none for an infinite buff.
    bool TryGetLeftTime(FP& left) const;

    int32_t BuffStackNum = 0;
    int32_t BuffID = 0;
    uint8_t BuffType = 0;
    // Read back by buff loss and transfer; never set.
    uint32_t m_fromSkillId = 0;
    BuffTimeType m_timeType = BuffTimeType::BUFF_TIME_DURING;
    const BuffConfigClient* m_clientConfig = nullptr;
    const BuffConfig* m_baseConfig = nullptr;
    const BuffAttrConfig* m_attrConfig = nullptr;
    uint32_t StateID = 0;
    FTimerHandle m_durTimer;
    FTimerHandle m_removeTimer;
    BuffManger* m_buffMgr = nullptr;
    std::unique_ptr<BuffDot> m_dot;
    FP m_decSpeed = FP::Zero;
    ActorRef m_caster;
    ActorRef m_targetEntity;
    bool m_isCoexist = false;
    FP m_reduceRatio = FP::Zero;
    std::unique_ptr<BuffBaseFunc> m_buffFunc;
    std::unique_ptr<std::vector<BufferItem*>> m_buffItemList;
    int32_t m_attackCount = 0;

private:
    bool CasterExists() const;
    FP CasterAddBuffTime() const;
    FTimerMgr& Timers() const;
    void Listen(bool on);
};

}  // namespace BattleCore
