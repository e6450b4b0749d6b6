/*
 * Runs one buff on one actor: its duration, stack count, damage over time and optional function.
 * Create binds the item to its target and config and starts the timer, ReplaceAdd merges a
 * repeated add according to ReplaceType, and expiry, attacks or a reload end the buff through the
 * manager. A coexisting buff is a main item, found by id, that owns a list of pooled copies; each
 * copy has its own timer and damage, and the main one counts them in BuffStackNum. m_attrConfig is
 * the row for the current stack count, so a count change in the stacking branch has to be followed
 * by OnStackChanged.
 */
#include "battle/buff/BufferItem.h"

#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

namespace {
// These replace types have their own branch in ReplaceAdd; other values take the stack count
// branch.
constexpr int32_t kReplaceInstead = static_cast<int32_t>(BuffReplaceType::BUFF_REPLACE_INSTEAD);
constexpr int32_t kReplaceAddTime = static_cast<int32_t>(BuffReplaceType::BUFF_REPLACE_ADD_TIME);
constexpr int32_t kReplaceCoexist = static_cast<int32_t>(BuffReplaceType::BUFF_REPLACE_COEXIST);

// The pool belongs to the holder's battle context, so an item has to be allocated and freed
// through an actor of the same battle.
FMemPool<BufferItem>& PoolOf(const ActorEntity* holder) {
    return holder->Context().Pools().GetPool<FMemPool<BufferItem>>();
}

// The compose level of a hero; 0 for an actor of another class.
int32_t HeroLvOf(const ActorEntity* hero) {
    const auto* h = dynamic_cast<const HeroEntity*>(hero);
    return h ? h->HeroLv : 0;
}
}  // namespace

BufferItem::BufferItem() : m_dot(std::make_unique<BuffDot>()) {}
BufferItem::~BufferItem() = default;

// Usable only between Create and Destroy, since Destroy clears m_buffMgr.
BattleContext& BufferItem::Context() const { return m_buffMgr->Context(); }
// Goes through the target and not the manager, so it needs m_targetEntity; Destroy tests that
// pointer before using the timers.
FTimerMgr& BufferItem::Timers() const { return *m_targetEntity->Context().timerMgr; }


bool BufferItem::CasterExists() const { return !ActorEntity::IsNullLike(m_caster); }

FP BufferItem::CasterAddBuffTime() const {
    return CasterExists() ? m_caster->ActorData_().GlobalAttrData().GetAddBuffTimeByBuffID(BuffID) : FP::Zero;
}

// Clears what a previous use left behind. The list is only emptied, not freed item by item:
// releasing the copies is the work of Destroy.
void BufferItem::InitFromPool() {
    m_baseConfig = nullptr;
    m_attrConfig = nullptr;
    m_caster = nullptr;
    m_targetEntity = nullptr;
    if (m_buffItemList) m_buffItemList->clear();
    m_decSpeed = FP::Zero;
    m_attackCount = 0;
}

// Both branches must name the same events and handlers, or a recycled item would keep receiving
// events from its former target.
void BufferItem::Listen(bool on) {
    ActorEntityEventDispatcher& bus = *m_targetEntity->Event;
    if (on) {
        bus.AddEventListener(EventId(ActorEntityEventType::HeroAttackSuccess), this, &BufferItem::OnAttack, this);
        bus.AddEventListener(EventId(ActorEntityEventType::Reload), this, &BufferItem::OnReload, this);
    } else {
        bus.RemoveEventListener(EventId(ActorEntityEventType::HeroAttackSuccess), this, &BufferItem::OnAttack);
        bus.RemoveEventListener(EventId(ActorEntityEventType::Reload), this, &BufferItem::OnReload);
    }
}

void BufferItem::Create(ActorEntity* target, ActorEntity* caster, BuffManger* buffMgr, int32_t buffId,
                        uint32_t fromSkillId, const BuffConfigClient* config, int32_t stackNum, FP reduceRatio,
                        bool isCoexistItem) {
    BuffID = buffId;
    BuffType = config->buffConfig->BuffType;
    m_buffMgr = buffMgr;
    m_caster = caster;
    m_targetEntity = target;
    m_isCoexist = isCoexistItem;
    // No cap at creation: the count given is kept.
    BuffStackNum = stackNum >= 2 ? stackNum : 1;
    m_clientConfig = config;
    m_baseConfig = config->buffConfig.get();
    // The row is chosen by stack count, so BuffStackNum has to be set before this, and
    // SetDuringTime below reads the row's duration.
    m_attrConfig = config->FindAttr(BuffStackNum);
    m_reduceRatio = reduceRatio;
    StateID = m_baseConfig->State.StateID;
    Listen(true);
    SetDuringTime();
    // A first add therefore makes two items, the main one and its first copy. The copy is created
    // with isCoexistItem true, skips this branch and so does not create further copies.
    if (!m_isCoexist && m_baseConfig->ReplaceType == kReplaceCoexist) {
        // The main instance of a coexisting buff has no ticks and no function of its own.
        // It stops here, so its bonus stays 0.
        CreateCoexistBuffItem(target, caster, fromSkillId);
        return;
    }
    if (m_attrConfig) {
        m_dot->Init(target, caster, buffId, fromSkillId, m_attrConfig->DotDamageData, m_attrConfig->DotTickConfig, 0);
        if (m_attrConfig->FuncData.FuncId > 0) {
            if (auto func = BuffFuncFactory::CreateFunc(m_attrConfig->FuncData.FuncId)) {
                // Stored first so that the instance owns it while its creation runs.
                m_buffFunc = std::move(func);
                m_buffFunc->Create(this, target, caster, &m_attrConfig->FuncData);
            }
        }
    }
    // Read once from the caster at creation and kept in the item.
    m_decSpeed = CasterExists() ? m_caster->ActorData_().GlobalAttrData().GetBuffDescSpeed(BuffID) : FP::Zero;
}

// Only TimeType 0 runs on a timer. With a row duration of 5, a caster bonus of 1 and a reduce
// ratio of 0.5, the buff lasts (5 + 1) * 0.5 = 3.
void BufferItem::SetDuringTime() {
    if (m_baseConfig->TimeType != 0) return;
    FP d = m_attrConfig ? m_attrConfig->DurTime : FP::Zero;
    d = d + CasterAddBuffTime();
    SetDurtime(d * (FP::One - m_reduceRatio));
}

void BufferItem::SetDurtime(FP d) {
    // The old timer goes first, so that an earlier expiry cannot end the buff after its duration
    // has been set anew.
    Timers().DestroyTimer(m_durTimer);
    m_durTimer.Reset();
    if (m_baseConfig->TimeType == 0) {
        m_durTimer = Timers().CreateOnceTimer("BuffExpire", d, [this] { DestroyBuffFromTimer(); });
    }
}

// With a trigger time of 12.5 and a battle time of 10, left is 2.5. Without a timer it returns
// false and left is 0.
bool BufferItem::TryGetLeftTime(FP& left) const {
    left = FP::Zero;
    if (IsNull(m_durTimer)) return false;
    left = m_durTimer->m_triggerTime - m_targetEntity->Context().time;
    return true;
}

// The reduce ratio shortens only the added part: 2 left, 4 added and a ratio of 0.25 give 2 + 3 =
// 5. A buff without a running timer is left as it is.
void BufferItem::AddDurTime(FP t) {
    FP left;
    if (!TryGetLeftTime(left)) return;
    SetDurtime(left + t * (FP::One - m_reduceRatio));
}

// Puts the removal on a frame timer instead of destroying the item inside the call. It uses
// m_durTimer, so a SetDurtime made before it fires cancels the removal.
void BufferItem::MarkToFree() {
    Timers().DestroyTimer(m_durTimer);
    m_durTimer = Timers().CreateOnceFrameTimer("BuffExpire", [this] { DestroyBuffFromTimer(); });
}

// A main item is removed through the manager by id. A copy is not the item the manager finds under
// that id, so it leaves the main item's list first and then goes back to the pool; nothing may
// touch this after Free.
void BufferItem::DestroyBuffFromTimer() {
    if (!m_isCoexist) {
        m_buffMgr->RmvBuff(BuffID);
        return;
    }
    BuffManger* mgr = m_buffMgr;
    if (BufferItem* main = mgr->GetBuffItem(BuffID)) main->RemoveCoexistBufferItem(this);
    PoolOf(m_targetEntity).Free(this);
}

void BufferItem::CheckBuffStackNum() {
    // Without a row or a positive StackMaxNum there is no cap, and the grants below are not looked
    // at.
    if (!m_attrConfig || m_baseConfig->StackMaxNum <= 0) return;
    // The caster's grant is read without the existence test.
    const int32_t grant = m_caster ? m_caster->ActorData_().GlobalAttrData().GetAddBuffStackNum(BuffID).AsInt() : 0;
    const auto& extra = m_buffMgr->BuffIncreaseStackDic();
    const auto it = extra.find(BuffID);
    // A StackMaxNum of 3, a caster grant of 1 and an extra of 2 give a cap of 6, so a count of 8
    // becomes 6 and a count of 4 stays.
    const int32_t cap = m_baseConfig->StackMaxNum + grant + (it == extra.end() ? 0 : it->second);
    if (BuffStackNum > cap) BuffStackNum = cap;
}

// Moves the item to the row of the new count and passes its data to the function and the damage.
// If no row is found, both keep their former data, but the event is still sent.
void BufferItem::OnStackChanged() {
    m_attrConfig = m_clientConfig->FindAttr(BuffStackNum);
    if (m_attrConfig) {
        if (m_buffFunc) m_buffFunc->UpdateAttrOnStackChanged(&m_attrConfig->FuncData);
        m_dot->UpdateDamage(m_attrConfig->DotDamageData);
    }
    ActorEntityEventHelper::SendActorBuffStackNumChangeEvent(m_targetEntity, BuffID);
}

// Handles an add of a buff the target already has. needRefreshAttr becomes true only in the
// stacking branch, and only when the count after the cap differs from the old one.
void BufferItem::ReplaceAdd(bool& needRefreshAttr, int32_t stackNum, ActorEntity* caster, uint32_t fromSkillId,
                            int32_t stackAddNum) {
    needRefreshAttr = false;
    const int32_t replace = m_baseConfig->ReplaceType;
    if (replace == kReplaceCoexist) {
        // The main item's own time restarts with each further add, even when the cap then refuses
        // the copy.
        SetDuringTime();
        CreateCoexistBuffItem(m_targetEntity, caster, fromSkillId);
        return;
    }
    // The caster's grant of the new add, when it exists.
    auto fullDuration = [&] {
        // Reads the caster passed in, because m_caster is still the former one when the duration
        // is set. m_attrConfig is read at the call, so after OnStackChanged the new row's duration
        // counts.
        const FP grant = ActorEntity::IsNullLike(caster) ? FP::Zero
                                                         : caster->ActorData_().GlobalAttrData().GetAddBuffTimeByBuffID(BuffID);
        return ((m_attrConfig ? m_attrConfig->DurTime : FP::Zero) + grant) * (FP::One - m_reduceRatio);
    };
    if (replace == kReplaceAddTime) {
        FP left;
        // Adds to what is left: 2 left and a full duration of 5 give 7.
        if (TryGetLeftTime(left)) SetDurtime(left + fullDuration());
    } else if (replace == kReplaceInstead) {
        if (m_baseConfig->TimeType == 0) SetDurtime(fullDuration());
    } else {
        const int32_t old = BuffStackNum;
        int32_t count;
        // With an old count of 2: stackNum 0 gives 3; stackNum 5 with stackAddNum 0 sets 5;
        // stackNum 5 with stackAddNum 2 gives 4. The cap is applied afterwards.
        if (stackNum < 1) {
            count = old + 1;
        } else if (stackAddNum < 1) {
            count = stackNum;
        } else {
            count = old + stackAddNum;
        }
        BuffStackNum = count;
        CheckBuffStackNum();
        needRefreshAttr = BuffStackNum != old;
        // Copied to locals because Destroy clears m_buffMgr, and both are needed after the event
        // to find out whether this item is still the current one.
        BuffManger* mgr = m_buffMgr;
        const int32_t id = BuffID;
        OnStackChanged();
        // A listener of the stack event may have removed this buff.
        if (mgr->GetBuffItem(id) != this) return;
        // The duration restarts even when the cap kept the count unchanged.
        if (m_baseConfig->TimeType == 0) SetDurtime(fullDuration());
    }
    // A destroyed caster counts as none: one destroyed caster does not replace another.
    if (!ActorEntity::Same(caster, m_caster)) {
        const bool bothHeroes = ActorEntityHelper::IsHeroAactor(caster) && ActorEntityHelper::IsHeroAactor(m_caster);
        // Between two heroes, the function and the damage pass to the new caster only if its level
        // is higher; at an equal or lower level they stay with the former one, though m_caster
        // changes either way.
        if (bothHeroes && HeroLvOf(caster) > HeroLvOf(m_caster)) {
            if (m_buffFunc) m_buffFunc->Replace(caster);
            m_dot->Replace(caster, fromSkillId);
        }
        m_caster = caster;
    }
    if (m_attrConfig && m_attrConfig->DotTickConfig.TickWhenAdd != 0) m_dot->Dot();
}

// The raised count is a trial against the cap. With a cap of 3 and three copies, 4 is cut back to
// 3 and no copy is made; with two copies, 3 passes and the third is added.
void BufferItem::CreateCoexistBuffItem(ActorEntity* target, ActorEntity* caster, uint32_t fromSkillId) {
    const int32_t n = BuffStackNum;
    BuffStackNum = n + 1;
    CheckBuffStackNum();
    if (BuffStackNum < n + 1) return;
    BufferItem* copy = PoolOf(m_targetEntity).Alloc();
    copy->Create(target, caster, m_buffMgr, BuffID, fromSkillId, m_clientConfig, 1, m_reduceRatio, true);
    if (!m_buffItemList) m_buffItemList = std::make_unique<std::vector<BufferItem*>>();
    m_buffItemList->push_back(copy);
    // The list size replaces the trial count. On the first add the main item starts at 1, tries 2,
    // and ends at 1 for its single copy.
    BuffStackNum = static_cast<int32_t>(m_buffItemList->size());
}

void BufferItem::RemoveCoexistBufferItem(BufferItem* copy) {
    if (!m_buffItemList) return;
    std::erase(*m_buffItemList, copy);
    // The count may reach 0 here; the main item is not removed by this method.
    BuffStackNum = static_cast<int32_t>(m_buffItemList->size());
    ActorEntityEventHelper::SendActorBuffStackNumChangeEvent(m_targetEntity, BuffID);
}

void BufferItem::OnAttack() {
    if (!m_attrConfig) return;
    const int32_t clear = m_baseConfig->ClearType;
    if (clear == static_cast<int32_t>(BuffClearType::BuffClearTypeAtk)) {
        // RmvBuff may destroy this item, so nothing is read from it afterwards. With a
        // ClearTypeParam of 3, the third attack removes the buff.
        if (++m_attackCount >= m_baseConfig->ClearTypeParam) m_buffMgr->RmvBuff(BuffID);
    } else if (clear == static_cast<int32_t>(BuffClearType::BuffClearTypeAtkDelayTime)) {
        // Only the first attack starts the delay; later ones do not prolong it.
        if (!IsNull(m_removeTimer)) return;
        const int32_t id = BuffID;
        BuffManger* mgr = m_buffMgr;
        // The parameter is in hundredths of a second.
        m_removeTimer = Timers().CreateOnceTimer("BuffRemove " + std::to_string(id),
                                                 FP(m_baseConfig->ClearTypeParam) / FP(100), [mgr, id] { mgr->RmvBuff(id); });
    }
}

void BufferItem::OnReload() {
    if (!m_attrConfig) return;
    if (m_baseConfig->ClearType == static_cast<int32_t>(BuffClearType::BuffClearTypeReloadStar)) m_buffMgr->RmvBuff(BuffID);
}

// Ends the item's use but keeps m_targetEntity, which is still needed to free the copies and to
// remove the listeners.
void BufferItem::Destroy() {
    if (m_targetEntity) {
        Timers().DestroyTimer(m_durTimer);
        Timers().DestroyTimer(m_removeTimer);
    }
    m_durTimer.Reset();
    m_removeTimer.Reset();
    m_dot->Destroy();
    if (m_buffFunc) {
        m_buffFunc->Destroy();
        if (m_buffMgr) {
            // Ownership moves to the manager, so the function object outlives this call instead of
            // being freed here.
            m_buffMgr->KeepDestroyedFunc(std::move(m_buffFunc));
        } else {
            m_buffFunc.reset();
        }
    }
    if (m_buffItemList) {
        // Taken out first: a copy's own destruction must not see the list.
        std::vector<BufferItem*> copies;
        // After the swap the member list is empty, and each copy is freed just once from the local
        // one.
        copies.swap(*m_buffItemList);
        for (BufferItem* c : copies) PoolOf(m_targetEntity).Free(c);
    }
    m_buffMgr = nullptr;
    m_baseConfig = nullptr;
    m_attrConfig = nullptr;
    m_decSpeed = FP::Zero;
    if (m_targetEntity) Listen(false);
    m_attackCount = 0;
}

}  // namespace BattleCore
