/*
 * Keeps the buffs of one actor: adds, stacks and removes them, and derives attribute impacts,
 * global attributes and control flags from those that are live. An instance comes from a pool of
 * the battle context and sits both in an id map for lookups and in m_listBuff, in order of
 * addition, for walks. Derived data is rebuilt from the whole list after a change instead of being
 * adjusted. Buff functions, listeners and visual callbacks can call back into the manager halfway
 * through an add or a removal, which is why ids and items are marked while in progress and looked
 * up again after callbacks.
 */
#include "battle/buff/BuffManger.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BufferItem.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/HostFailure.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "core/app/BLogger.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

namespace {

constexpr int32_t kDebuff = static_cast<int32_t>(BattleBuffType::Debuff);

// Alloc in AddBuff and Free in RawRemove and ClearAllBuff have to meet in the same pool, the one
// of the actor's battle context.
FMemPool<BufferItem>& ItemPool(BattleContext& ctx) { return ctx.Pools().GetPool<FMemPool<BufferItem>>(); }

// Marks a value in a list for the life of the scope, also when the scope is left by an exception.
template <class T>
class ScopedMark {
public:
    // The destructor pops the last entry without looking at it, so marks on one list must end in
    // the reverse order of their start, as nested scopes do. A copy would pop a second time, hence
    // the deleted copy operations.
    ScopedMark(std::vector<T>& list, T value) : m_list(&list) { list.push_back(value); }
    ~ScopedMark() { m_list->pop_back(); }
    ScopedMark(const ScopedMark&) = delete;
    ScopedMark& operator=(const ScopedMark&) = delete;

private:
    std::vector<T>* m_list;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

BufferItem* BuffSlotMap::Find(int32_t id) const {
    const auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_slots[it->second].item;
}

// Takes the slot freed last before growing, so slot order can differ from the order of addition:
// add 1, 2, 3, remove 2, add 9, and Values gives 1, 9, 3 while m_listBuff holds 1, 3, 9. The id
// must not be present yet, or its old slot would stay in use with no index entry; AddBuff looks
// the id up first.
void BuffSlotMap::Add(int32_t id, BufferItem* item) {
    size_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = m_slots.size();
        m_slots.emplace_back();
    }
    m_slots[slot] = Slot{id, item, true};
    m_index[id] = slot;
}

// An unknown id is ignored. The slot is emptied but not erased, because m_index holds positions in
// m_slots that erasing would shift.
void BuffSlotMap::Remove(int32_t id) {
    const auto it = m_index.find(id);
    if (it == m_index.end()) return;
    m_slots[it->second] = Slot{};
    m_free.push_back(it->second);
    m_index.erase(it);
}

void BuffSlotMap::Clear() {
    m_slots.clear();
    m_free.clear();
    m_index.clear();
}

// Returns a copy of the pointers, so a caller can walk it while the map changes. The items remain
// owned by the pool and may be freed during such a walk.
std::vector<BufferItem*> BuffSlotMap::Values() const {
    std::vector<BufferItem*> out;
    for (const Slot& s : m_slots) {
        if (s.used) out.push_back(s.item);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

BuffManger::BuffManger() : VisualInter(std::make_unique<BuffMangerVisualInter>()) {}
BuffManger::~BuffManger() = default;

// m_impactMgr stays registered until OnDestroy, while RefreshAttr rewrites its content. The state
// flags start out false because UpdateBuffState finds changes by comparing against them.
void BuffManger::Awake() {
    m_actor->ActorData_().RegAttrImpact(&m_impactMgr);
    m_buffState.fill(false);
    AddEventListener(ActorEntityEventType::ActorStateChanged, &BuffManger::OnActorStateChanged);
    AddEventListener(ActorEntityEventType::ReloadEnd, &BuffManger::OnReloadEnd);
    AddEventListener(ActorEntityEventType::AttackTarget, &BuffManger::OnAttackTarget);
    m_stateMgr.InitAllState(m_actor);
}

// A value of zero switches the control cooldown off, see CheckIsInControlCD and
// CheckAddControlBuff.
void BuffManger::Start() { m_beControlCD = m_actor->ConfigData->m_beControlCD; }

void BuffManger::OnVisualReady() {
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_BUFF_VISUAL_BIND);
    auto* param = Context().EventParamCache().CreateEventParam<EntityBuffVisualBind>(kId);
    // A raw pointer: ownership stays with the manager, so the receiver must not use it after the
    // manager is gone.
    param->visualInter = VisualInter.get();
    m_actor->SendVisualEvent(kId, param, false, true);
}

void BuffManger::FixedUpdate(FP /*deltaTime*/) {
    DropDestroyedFuncs();
    // Nothing more to drop until a function is kept.
    SetWantsUpdate(false);
}

void BuffManger::DropDestroyedFuncs() { m_destroyedFuncs.clear(); }

// Takes over a function whose buff is gone and frees it in the next FixedUpdate. Until then a call
// that is still running inside the function, for example from ForEachFunc, does not lose its
// object. The update has to be requested again here, since FixedUpdate switches itself off after
// each clearing.
void BuffManger::KeepDestroyedFunc(std::unique_ptr<BuffBaseFunc> func) {
    m_destroyedFuncs.push_back(std::move(func));
    SetWantsUpdate(true);
}

// The impacts are unregistered before the buffs go, provided the actor still has its data
// component. Passing true keeps ClearAllBuff from sending removal events and from updating states
// on an actor that is being destroyed.
void BuffManger::OnDestroy() {
    if (m_actor->ActorDataCmpt()) m_actor->ActorData_().UnRegAttrImpact(&m_impactMgr);
    ClearAllBuff(true);
    m_stateMgr.Destroy();
}

FP BuffManger::HolderControlReduce() const { return m_actor->ActorData_().AttrData().ControlReduceRate; }

// ---------------------------------------------------------------------------------------------
// Adding and removing

bool BuffManger::AddBuff(int32_t buffId, ActorEntity* caster, uint32_t fromSkillId, int32_t stackNum,
                         int32_t stackAddNum) {
    // Id 0 means no buff. The result is false for a refused add and also when the add uses up a
    // buff of clear type Times. It is true for a new instance and for a live one that went through
    // ReplaceAdd, even if that changed nothing.
    if (buffId == 0) return false;
    const BuffConfigClient* config = Context().Config<BuffConfigMgr>().GetBuffConfig(buffId);
    if (!config || !config->buffConfig) return false;
    const BuffConfig& cfg = *config->buffConfig;
    if (cfg.BuffType == kDebuff && m_banedDebuff) return false;
    // Stands before the lookup of a live instance, so adding stacks to a control buff is refused
    // during the cooldown as well.
    if (!CheckAddControlBuff(&cfg)) return false;
    // Broken data: a buff whose creation adds its own id again would recurse, or leave a second
    // instance of the id that the map no longer finds.
    if (std::find(m_creatingIds.begin(), m_creatingIds.end(), buffId) != m_creatingIds.end()) {
        WukGame::BLogger::Error("buff {0} adds itself while it is being created; the add is refused", buffId);
        return false;
    }

    if (BufferItem* live = GetBuffItem(buffId)) {
        if (IsBeingRemoved(live)) {
            WukGame::BLogger::Error("buff {0} is added while it is being removed; the add is refused", buffId);
            return false;
        }
        if (cfg.ReplaceType == static_cast<int32_t>(BuffReplaceType::BUFF_REPLACE_FORBIT)) return false;
        if (cfg.ClearType == static_cast<int32_t>(BuffClearType::BuffClearTypeTimes)) {
            // A positive stackNum counts as the new total, otherwise one stack is added. With
            // ClearTypeParam 3 and 2 live stacks, a plain add gives n = 3: the buff is removed
            // instead of reaching its third stack.
            const int32_t n = stackNum > 0 ? stackNum : live->BuffStackNum + 1;
            if (n >= cfg.ClearTypeParam) {
                RmvBuff(buffId);
                return false;
            }
        }
        bool changed = false;
        live->ReplaceAdd(changed, stackNum, caster, fromSkillId, stackAddNum);
        if (changed) RefreshAttr();
        RefreshGlobalAttr();
    } else {
        FP reduce = FP::Zero;
        if (StateIDCanControlReduce(cfg.State.StateID)) reduce = HolderControlReduce();
        // Checked before the reduction is zeroed for slowing, so a full reduction of 1 refuses
        // slowing buffs too. Smaller values go into Create for the other control states; slowing
        // is weakened in AddItemAttr instead.
        if (reduce >= FP::One) return false;
        // Slowing is weakened, never shortened.
        if (cfg.State.StateID == static_cast<int32_t>(BuffStateID::BUFF_STATE_DOWN_SPEED)) reduce = FP::Zero;
        BufferItem* item = ItemPool(Context()).Alloc();
        {
            // The mark is needed because the instance enters the map only after Create has
            // returned; until then GetBuffItem does not find the id.
            ScopedMark<int32_t> creating(m_creatingIds, buffId);
            item->Create(m_actor, caster, this, buffId, fromSkillId, config, stackNum, reduce, false);
        }
        // Map and list are filled before the refreshes, which read m_listBuff, and before the
        // event, so listeners already find the new buff with its attributes and states applied.
        m_allBuff.Add(buffId, item);
        m_listBuff.push_back(item);
        RefreshAttr();
        RefreshGlobalAttr();
        UpdateBuffState();
        ActorEntityEventHelper::SendActorBuffAdd(m_actor, item);
        if (VisualInter->OnBuffAdd) {
            // By now the buff is fully in place. An exception from the visual side is caught and
            // handed to ReportVisualFailure together with the buff id.
            try {
                VisualInter->OnBuffAdd(item);
            } catch (...) {
                ReportVisualFailure(Context(), KyvGame::StringFormat::Format("[Exception]BuffMangerVisualInter.OnBuffAdd. buffId:{0}.", buffId),
                                    CurrentExceptionText());
            }
        }
    }
    // Sent for new and live instances alike, also when ReplaceAdd left the stack count as it was.
    ActorEntityEventHelper::SendActorBuffStackNumChangeEvent(m_actor, buffId);
    return true;
}

bool BuffManger::IsBeingRemoved(const BufferItem* item) const {
    return std::find(m_removingItems.begin(), m_removingItems.end(), item) != m_removingItems.end();
}

// True tells the caller to stop. Items are compared by pointer, so the test concerns this very
// instance and not its id.
bool BuffManger::RefuseRemovalInRemoval(BufferItem* item) const {
    if (!IsBeingRemoved(item)) return false;
    WukGame::BLogger::Error("buff {0} is removed again while it is being removed; the second removal is ignored", item->BuffID);
    return true;
}

// Frees the instance and takes it out of both containers, but refreshes neither attributes nor
// states; that is left to the caller. The id is saved first because the item must not be read
// after Free. While Free runs the item is still in the map, so AddBuff finds it and refuses the
// same id.
void BuffManger::RawRemove(BufferItem* item) {
    if (RefuseRemovalInRemoval(item)) return;
    const int32_t id = item->BuffID;
    {
        // The instance's function may remove buffs while it is destroyed; this one it must not
        // free a second time.
        ScopedMark<BufferItem*> removing(m_removingItems, item);
        ItemPool(Context()).Free(item);
    }
    m_allBuff.Remove(id);
    std::erase(m_listBuff, item);
    ActorEntityEventHelper::SendActorBuffStackNumChangeEvent(m_actor, id);
}

void BuffManger::RmvBuff(int32_t buffId) {
    BufferItem* item = GetBuffItem(buffId);
    if (!item || RefuseRemovalInRemoval(item)) return;
    // The callback runs while the buff can still be looked up. It may call back into the manager,
    // so the pointer fetched above must not be used after it.
    if (VisualInter->OnBuffRmv) {
        try {
            VisualInter->OnBuffRmv(buffId);
        } catch (...) {
            ReportVisualFailure(Context(), KyvGame::StringFormat::Format("[Exception]BuffMangerVisualInter.OnBuffRmv. buffId:{0}.", buffId),
                                CurrentExceptionText());
        }
    }
    // The callback may have removed it already.
    item = GetBuffItem(buffId);
    if (!item || RefuseRemovalInRemoval(item)) return;
    RawRemove(item);
    // The refreshes come before the event, so its listeners see the actor without the effects of
    // this buff.
    RefreshAttr();
    RefreshGlobalAttr();
    UpdateBuffState();
    ActorEntityEventHelper::SendActorBuffRmv(m_actor, buffId);
}

// With 5 stacks, removing 2 leaves 3, while removing 5 or more takes the whole buff away through
// RmvBuff. In the first case the buff stays in the list, so the control states cannot change and
// are not updated.
void BuffManger::RmvBuffStack(int32_t buffId, int32_t removeCount) {
    BufferItem* item = GetBuffItem(buffId);
    if (!item || RefuseRemovalInRemoval(item)) return;
    if (removeCount < item->BuffStackNum) {
        item->BuffStackNum -= removeCount;
        item->OnStackChanged();
        RefreshAttr();
    } else {
        RmvBuff(buffId);
    }
}

// Takes off one stack by replacing the instance: 4 stacks become a new instance with 3, with the
// holder as its caster. Count and skill are read first because RmvBuff frees the item. The new add
// passes the usual checks of AddBuff and can be refused, which leaves no buff at all.
void BuffManger::LoseBuff(int32_t buffId) {
    BufferItem* item = GetBuffItem(buffId);
    if (!item || RefuseRemovalInRemoval(item)) return;
    const int32_t count = item->BuffStackNum;
    const uint32_t skill = item->m_fromSkillId;
    RmvBuff(buffId);
    if (count > 1) AddBuff(buffId, m_actor, skill, count - 1, 0);
}

void BuffManger::MarkBuffToRemove(int32_t buffId) {
    if (BufferItem* item = GetBuffItem(buffId)) item->MarkToFree();
}

void BuffManger::AddBuffLeftTime(int32_t stateType, FP addTime) {
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        if (static_cast<int32_t>(m_listBuff[i]->StateID) == stateType) m_listBuff[i]->AddDurTime(addTime);
    }
}

void BuffManger::ClearAllBuff(bool fromDestroy) {
    FMemPool<BufferItem>& pool = ItemPool(Context());
    // Taken out first: a function that removes buffs while it is destroyed must not reach an
    // instance this walk frees.
    std::vector<BufferItem*> items;
    items.swap(m_listBuff);
    m_allBuff.Clear();
    for (size_t i = 0; i < items.size(); ++i) {
        BufferItem* item = items[i];
        // The containers are already empty, so a listener that looks the buff up does not find it,
        // although the item itself is freed only afterwards.
        if (!fromDestroy) ActorEntityEventHelper::SendActorBuffRmv(m_actor, item->BuffID);
        pool.Free(item);
    }
    // With an empty list this clears each state that was set and reports it.
    if (!fromDestroy) UpdateBuffState();
}

void BuffManger::ClearAllBuffOnLeaveLevel() {
    if (m_listBuff.empty()) return;
    // Walks from the end so that removing an entry does not move those still to be visited. The
    // bound is tested again because listeners can shorten the list.
    for (size_t i = m_listBuff.size(); i-- > 0;) {
        if (i >= m_listBuff.size()) continue;
        BufferItem* item = m_listBuff[i];
        const int32_t id = item->BuffID;
        ActorEntityEventHelper::SendActorBuffRmv(m_actor, id);
        RawRemove(item);
    }
    UpdateBuffState();
}

void BuffManger::RemoveAllDebuff() {
    // Walks a snapshot because RawRemove changes the map and the list on the way.
    const std::vector<BufferItem*> snapshot = m_allBuff.Values();
    for (BufferItem* item : snapshot) {
        // An earlier removal may have taken it out already.
        if (GetBuffItem(item->BuffID) != item) continue;
        if (item->BuffType == kDebuff) RawRemove(item);
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

int32_t BuffManger::GetBuffStackCount(int32_t id) const {
    const BufferItem* item = GetBuffItem(id);
    return item ? item->BuffStackNum : 0;
}

// Counts instances, not stacks: one debuff with 5 stacks counts as 1.
int32_t BuffManger::GetBuffCnt(bool isDebuff) const {
    const int32_t want = isDebuff ? kDebuff : static_cast<int32_t>(BattleBuffType::Buff);
    int32_t n = 0;
    for (const BufferItem* item : m_listBuff) {
        if (item->BuffType == want) ++n;
    }
    return n;
}

// Appends to the caller's stream and returns its whole content, including text that was in it
// before.
std::string BuffManger::GetAllBuff(std::ostringstream& sb) const {
    for (const BufferItem* item : m_listBuff) sb << item->BuffID << "BuffStackNum: " << item->BuffStackNum << "\n";
    return sb.str();
}

// ---------------------------------------------------------------------------------------------
// Attributes

void BuffManger::AddItemAttr(const BufferItem& item, FP reduce) {
    const BuffAttrConfig* row = item.AttrConfig();
    if (!row) return;
    const bool control = StateIDCanControlReduce(static_cast<int32_t>(item.StateID));
    const FP bonus = item.DecSpeed();
    for (const ResAttrImpactData& e : row->AttrData) {
        if (e.DataType == 0) continue;
        if (!control && e.Value == FP::Zero) continue;
        // The DecSpeed value is added to each entry that is used, before the reduction, so it is
        // weakened along with the rest.
        FP value = e.Value + bonus;
        // Only the speed rate of a control buff is weakened. A value of -0.5 with no bonus and a
        // reduction of 0.2 becomes -0.5 * 0.8 = -0.4. An entry with base value 0 is used only in
        // this branch, where the bonus alone can make it count.
        if (control && e.DataType == static_cast<int16_t>(ActorAttrDataType::MoveSpeedAdditiveRate) && reduce > FP::Zero) {
            if (reduce > FP::One) continue;
            value = value * (FP::One - reduce);
        } else if (e.Value == FP::Zero) {
            continue;
        }
        m_impactMgr.AddAttrImpact(static_cast<ActorAttrDataType>(e.DataType), static_cast<ActorAttrAddType>(e.AddType), value);
    }
}

// Starts from cleared impacts, since each refresh adds every live buff again. The reduction is
// read anew each time, so a changed rate reaches slowing buffs that are already live at the next
// refresh.
void BuffManger::RefreshAttr() {
    if (m_actor->ActorType() == ActorEntityType::eGridItem) return;
    m_impactMgr.ClearImpact();
    const FP reduce = HolderControlReduce();
    for (size_t i = 0; i < m_listBuff.size(); ++i) AddItemAttr(*m_listBuff[i], reduce);
    m_impactMgr.SetDirty();
}

// Clears and refills the actor's global attributes from the ids in each buff's row; id 0 and ids
// without a config are skipped.
void BuffManger::RefreshGlobalAttr() {
    if (m_actor->ActorType() == ActorEntityType::eGridItem) return;
    BattleGlobalAttrData& global = m_actor->ActorData_().GlobalAttrData();
    global.ClearData();
    BuffConfigMgr& cfgMgr = Context().Config<BuffConfigMgr>();
    bool guardChanged = false;
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        const BuffAttrConfig* row = m_listBuff[i]->AttrConfig();
        if (!row) continue;
        for (int32_t id : row->GlobalAttrID) {
            if (id == 0) continue;
            const BuffGlobalAttrConfig* g = cfgMgr.GetBuffGlobalAttrCfg(id);
            if (!g) continue;
            global.AddAttrData(*g);
            if (g->Attr.DataType == static_cast<int16_t>(BattleGlobalAttrType::GuardTypeChange)) guardChanged = true;
        }
    }
    // Sent once after the loop, however many entries carry the guard type, and only when the
    // global data is complete.
    if (guardChanged) ActorEntityEventHelper::SendActorAITaskChange(m_actor);
}

// ---------------------------------------------------------------------------------------------
// Control states

bool BuffManger::TryGetBuffStateParam(int32_t stateId, FP& param) const {
    // The parameter is set to zero first, so callers get a defined value on failure. The stored
    // parameter outlives its state, so the flag has to be tested before it is read.
    param = FP::Zero;
    if (stateId < 1 || stateId >= kMaxBuffState || !m_buffState[static_cast<size_t>(stateId)]) return false;
    param = m_buffStateParam[static_cast<size_t>(stateId)];
    return true;
}

// Returns zero both for a state that is off and for one whose parameter is zero; use
// TryGetBuffStateParam to tell them apart.
FP BuffManger::GetStateParam(int32_t stateId) const {
    FP p;
    TryGetBuffStateParam(stateId, p);
    return p;
}

// Decides in AddBuff whether the holder's reduction applies to a new buff, and in AddItemAttr
// whether the speed rate is weakened.
bool BuffManger::StateIDCanControlReduce(int32_t stateId) {
    switch (static_cast<BuffStateID>(stateId)) {
    case BuffStateID::BUFF_STATE_DOWN_SPEED:
    case BuffStateID::BUFF_STATE_FROST:
    case BuffStateID::BUFF_STATE_STUN:
    case BuffStateID::BUFF_STATE_CONFINE:
    case BuffStateID::BUFF_STATE_FEAR:
    case BuffStateID::BUFF_STATE_CHARM:
        return true;
    default:
        return false;
    }
}

void BuffManger::RecordControlTime() { m_beControlLastTime = Context().time; }

// Zero as last time means that no control was recorded yet. UpdateBuffState records both the start
// and the end of control, so with a cooldown of 5 and control from 10 to 12, a new one is refused
// until 17; at 17 itself the difference is no longer smaller than 5.
bool BuffManger::CheckIsInControlCD() const {
    if (m_beControlCD == FP::Zero || m_beControlLastTime == FP::Zero) return false;
    return (Context().time - m_beControlLastTime) < m_beControlCD;
}

// Only states whose rule forbids moving or pushes the actor back are subject to the cooldown.
// Other buffs, and states without a rule, pass.
bool BuffManger::CheckAddControlBuff(const BuffConfig* cfg) const {
    if (!cfg || m_beControlCD == FP::Zero) return true;
    const BuffStateForbidRule* rule = Context().Config<BuffConfigMgr>().GetBuffForbidRule(cfg->State.StateID);
    if (rule && (rule->MoveForbid != 0 || rule->MoveToBack != 0)) return !CheckIsInControlCD();
    return true;
}

void BuffManger::NotifyBuffStateChange(int32_t stateId, bool set) {
    ActorEntityEventHelper::SendBuffStateChanged(m_actor, stateId, set);
}

// Rebuilds the state flags from the list and acts on the differences. With two stun buffs,
// removing the first leaves the flag set, so neither ClrState nor an event follows; removing the
// second brings both.
void BuffManger::UpdateBuffState() {
    m_oldBuffState = m_buffState;
    m_buffState.fill(false);
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        const BufferItem* item = m_listBuff[i];
        if (!item->BaseConfig()) continue;
        const int32_t s = static_cast<int32_t>(item->StateID);
        if (s >= 1 && s <= 24) {
            m_buffState[static_cast<size_t>(s)] = true;
            // If several buffs carry the same state, the one latest in the list sets the
            // parameter.
            m_buffStateParam[static_cast<size_t>(s)] = item->BaseConfig()->State.StateParam;
        }
    }
    // Each entry becomes true if at least one active state's rule sets it, so a ban lasts until
    // the last state that carries it has ended. The order of the bytes below must match the reads
    // of rule[0] to rule[8].
    std::array<bool, 9> rule{};
    BuffConfigMgr& cfgMgr = Context().Config<BuffConfigMgr>();
    for (int32_t s = 1; s <= 24; ++s) {
        const auto k = static_cast<size_t>(s);
        if (m_buffState[k] != m_oldBuffState[k]) {
            if (m_buffState[k]) {
                m_stateMgr.SetState(s, m_buffStateParam[k]);
            } else {
                m_stateMgr.ClrState(s);
            }
            // Goes out before the ban flags below are renewed, so a listener that asks for them
            // here still sees the previous values.
            NotifyBuffStateChange(s, m_buffState[k]);
        }
        if (!m_buffState[k]) continue;
        if (const BuffStateForbidRule* r = cfgMgr.GetBuffForbidRule(s)) {
            const uint8_t bytes[9] = {r->MoveToBack, r->MoveForbid, r->AttackForbid, r->DontConsumeBullets, r->BanedDebuff,
                                      r->LossOfBarrier, r->Invisible, r->Invincible, r->NotToBeSelected};
            for (size_t b = 0; b < 9; ++b) rule[b] = rule[b] || bytes[b] != 0;
        }
    }
    // Compared before the members are overwritten; afterwards the change could not be seen.
    const bool moveToBackChanged = rule[0] != m_moveToBack;
    const bool muteMoveChanged = rule[1] != m_muteMove;
    m_moveToBack = rule[0];
    m_muteMove = rule[1];
    m_muteAttack = rule[2];
    m_dontConsumeBullets = rule[3];
    if (rule[4] != m_banedDebuff) {
        // The flag is set before the removal, so a debuff that a function tries to add meanwhile
        // is already refused by AddBuff. Debuffs that were live before the ban are removed here.
        m_banedDebuff = rule[4];
        if (m_banedDebuff) RemoveAllDebuff();
    }
    m_lossOfBarrier = rule[5];
    m_invisible = rule[6];
    m_invincible = rule[7];
    m_notToBeSelected = rule[8];
    // The push back moves the actor through its move component, which is off while it has no path.
    if (moveToBackChanged && m_moveToBack) {
        if (ActorMoveCmpt* move = m_actor->GetCmpt<ActorMoveCmpt>()) move->SetWantsUpdate(true);
    }
    // Runs when control begins and when it ends, so the cooldown counts from the later of the two.
    // The flags are already renewed when listeners get the event.
    if (moveToBackChanged || muteMoveChanged) {
        RecordControlTime();
        ActorEntityEventHelper::SendCanMoveChanged(m_actor);
    }
}

// ---------------------------------------------------------------------------------------------
// Clear rules

void BuffManger::ClearWalkBackward(int32_t clearType, bool removeWhenDie) {
    // Goes from the end so that a removal does not shift the entries still to come.
    for (size_t i = m_listBuff.size(); i-- > 0;) {
        // Nested removals may have shortened the list past this position.
        if (i >= m_listBuff.size()) continue;
        BufferItem* item = m_listBuff[i];
        bool match;
        // With removeWhenDie set, clearType is ignored and the RemoveWhenDie mark of the attribute
        // row decides.
        if (removeWhenDie) {
            match = item->AttrConfig() && item->AttrConfig()->RemoveWhenDie == 1;
        } else {
            match = item->BaseConfig() && item->BaseConfig()->ClearType == clearType;
        }
        if (match) RmvBuff(item->BuffID);
    }
}

void BuffManger::ClearWalkForward(int32_t clearType) {
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BufferItem* item = m_listBuff[i];
        if (item->BaseConfig() && item->BaseConfig()->ClearType == clearType) RmvBuff(item->BuffID);
    }
}

void BuffManger::OnActorStateChanged(ActorStateID /*oldState*/, ActorStateID newState) {
    if (newState == ActorStateID::Die) ClearWalkBackward(0, true);
}

void BuffManger::OnReloadEnd() { ClearWalkBackward(static_cast<int32_t>(BuffClearType::BuffClearTypeReloadEnd), false); }

void BuffManger::OnAttackTarget(ActorEntity* /*target*/, DamageInfo* damage) {
    // A hit without damage data or with less than 1 damage does not use up buffs that end on
    // attacking.
    if (!damage || damage->damage < 1) return;
    ClearWalkBackward(static_cast<int32_t>(BuffClearType::BuffClearTypeAttackTargt), false);
}

void BuffManger::ProcessOnCriticalClearBuff() { ClearWalkForward(static_cast<int32_t>(BuffClearType::BuffClearTypeCritical)); }

void BuffManger::ProcessOnMeaningClearBuff() { ClearWalkForward(static_cast<int32_t>(BuffClearType::BuffClearTypeMysteries)); }

// ---------------------------------------------------------------------------------------------
// Hooks

template <class F>
void BuffManger::ForEachFunc(F&& f) {
    // Uses an index and reads the size each turn, because a function may add or remove buffs,
    // which would invalidate iterators. Buffs appended during the walk are visited too.
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        if (BuffBaseFunc* func = m_listBuff[i]->Func()) f(*func);
    }
}

// The functions run in list order on the same info object, so each one works on what the earlier
// ones left. The other hooks that pass a reference chain their values in the same way, which makes
// the order of the buffs matter.
void BuffManger::ProcessDamage(ActorEntity* target, DamageInfo& info) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessDamage(target, info); });
}
void BuffManger::ProcessBeDamage(DamageInfo& info) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBeDamage(info); });
}
void BuffManger::ProcessCritRatio(ActorEntity* target, FP& ratio) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessCritRatio(target, ratio); });
}
void BuffManger::ProcessProfoundMeaningRatio(ActorEntity* target, FP& ratio) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessProfoundMeaningRatio(target, ratio); });
}
void BuffManger::ProcessBuffDotCaster(DamageInfo& info, int32_t impactType, int32_t buffId) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBuffDotCaster(info, impactType, buffId); });
}
void BuffManger::ProcessBuffDotOwner(DamageInfo& info, int32_t impactType, int32_t buffId) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBuffDotOwner(info, impactType, buffId); });
}
void BuffManger::ProcessAtk(ActorEntity* target, FP& atk) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessAtk(target, atk); });
}
void BuffManger::ProcessBeAtk(FP& atk) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBeAtk(atk); });
}
void BuffManger::ProcessAtkAfterCalcDef(ActorEntity* target, FP& atk) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessAtkAfterCalcDef(target, atk); });
}
void BuffManger::ProcessBeAtkAfterCalcDef(FP& atk) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBeAtkAfterCalcDef(atk); });
}
void BuffManger::ProcessBeDecComposeLv(int32_t& decVal) {
    ForEachFunc([&](BuffBaseFunc& f) { f.ProcessBeDecComposeLv(decVal); });
}
void BuffManger::OnDied() {
    ForEachFunc([](BuffBaseFunc& f) { f.OnDied(); });
}
void BuffManger::OnSkillCast(uint32_t skillId) {
    ForEachFunc([&](BuffBaseFunc& f) { f.OnSkillCast(skillId); });
}
void BuffManger::OnMergeLeaveMap() {
    ForEachFunc([](BuffBaseFunc& f) { f.OnMergeLeaveMap(); });
}
void BuffManger::OnMergeEnterMap() {
    ForEachFunc([](BuffBaseFunc& f) { f.OnMergeEnterMap(); });
}

bool BuffManger::IsCanDontConsumeBullets() {
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BuffBaseFunc* f = m_listBuff[i]->Func();
        if (f && f->IsCanDontConsumeBullets()) return true;
    }
    return false;
}

bool BuffManger::CanDied() {
    // Every function is asked, also after one refused.
    bool all = !m_noDeath;
    // The call stands left of &&, since with all on the left the short circuit would skip the
    // remaining functions after the first refusal.
    ForEachFunc([&](BuffBaseFunc& f) { all = f.CanDied() && all; });
    return all;
}

// The first function that agrees decides, and its flag is the one returned. A flag written by a
// function that refuses is dropped, because each turn has its own.
bool BuffManger::CanMergeTo(HeroEntity* dest, bool& needHiddenSrcEntity) {
    needHiddenSrcEntity = false;
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BuffBaseFunc* f = m_listBuff[i]->Func();
        bool flag = false;
        if (f && f->CanMergeTo(dest, flag)) {
            needHiddenSrcEntity = flag;
            return true;
        }
    }
    return false;
}

bool BuffManger::CanBeMerge(HeroEntity* src, bool& needHiddenSrcEntity) {
    needHiddenSrcEntity = false;
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BuffBaseFunc* f = m_listBuff[i]->Func();
        bool flag = false;
        if (f && f->CanBeMerge(src, flag)) {
            needHiddenSrcEntity = flag;
            return true;
        }
    }
    return false;
}

// Asks all functions and appends those that agree; funcs is not cleared, so the result tells
// whether this call added something. The pointers belong to the buffs and must not be kept beyond
// their removal.
bool BuffManger::CanMergeTo(HeroEntity* dest, std::vector<BuffBaseFunc*>& funcs) {
    bool any = false;
    ForEachFunc([&](BuffBaseFunc& f) {
        bool flag = false;
        if (f.CanMergeTo(dest, flag)) {
            funcs.push_back(&f);
            any = true;
        }
    });
    return any;
}

bool BuffManger::CanBeMerge(HeroEntity* src, std::vector<BuffBaseFunc*>& funcs) {
    bool any = false;
    ForEachFunc([&](BuffBaseFunc& f) {
        bool flag = false;
        if (f.CanBeMerge(src, flag)) {
            funcs.push_back(&f);
            any = true;
        }
    });
    return any;
}

// Runs the merge with the first function that agrees and stops there, so at most one buff handles
// it. False means that nothing was done.
bool BuffManger::TryMergeTo(BattleHeroMgr* heroMgr, HeroEntity* dest) {
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BuffBaseFunc* f = m_listBuff[i]->Func();
        bool flag = false;
        if (f && f->CanMergeTo(dest, flag)) {
            f->OnMergeTo(heroMgr, dest);
            return true;
        }
    }
    return false;
}

// The counterpart for the actor that is merged into: the same search, but with CanBeMerge and
// OnBeMerge.
bool BuffManger::TryBeMerge(BattleHeroMgr* heroMgr, HeroEntity* src) {
    for (size_t i = 0; i < m_listBuff.size(); ++i) {
        BuffBaseFunc* f = m_listBuff[i]->Func();
        bool flag = false;
        if (f && f->CanBeMerge(src, flag)) {
            f->OnBeMerge(heroMgr, src);
            return true;
        }
    }
    return false;
}

}  // namespace BattleCore
