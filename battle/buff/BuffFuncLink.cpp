/*
 * These buff functions add, remove or extend other buffs on the same holder. OnCreate reads the
 * parameters by position, handles the state that already exists where that matters, and then
 * listens for stack or level events or starts a timer. Stack events name just the buff that
 * changed, so the handlers read the current count from the buff manager. OnDestroy stops the
 * listener or timer, and the cycling and per-level functions also take back what they granted;
 * buffs added by the others stay.
 */
#include "battle/buff/BuffFuncLink.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

namespace {

// A holder without a buff manager counts as having no stacks, so callers can compare the result
// directly.
int32_t StacksOf(const ActorEntity* a, int32_t id) { return a->BuffMgr ? a->BuffMgr->GetBuffStackCount(id) : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------

void BuffFuncAddBuffByOtherBuff::OnCreate() {
    m_aBuffId = ParamInt(0);
    m_bBuffList = ParamBuffIds(1, 5);
    // Stacks that A gathered earlier sent their events before this listener existed, so they are
    // mirrored here. With 2 stacks of A and two Bs, this makes four adds.
    const int32_t n = StacksOf(m_owner, m_aBuffId);
    if (n > 0) {
        m_lastAStackNum = n;
        AddPasses(n);
    }
    Listen(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncAddBuffByOtherBuff::OnStackNumChange);
}

void BuffFuncAddBuffByOtherBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncAddBuffByOtherBuff::OnStackNumChange);
}

void BuffFuncAddBuffByOtherBuff::AddPasses(int32_t passes) {
    // Goes through the whole list once per pass, so the Bs grow in turn: 6, 7, 6, 7 and not 6, 6,
    // 7, 7.
    for (int32_t p = 0; p < passes; ++p) {
        for (size_t i = 0; i < m_bBuffList.size(); ++i) AddOwnBuff(m_bBuffList[i]);
    }
}

void BuffFuncAddBuffByOtherBuff::OnStackNumChange(int32_t buffId) {
    if (buffId != m_aBuffId) return;
    const int32_t m = StacksOf(m_owner, m_aBuffId);
    const int32_t d = m - m_lastAStackNum;
    // Stored before a B is touched. If adding or removing a B changes A in turn, the nested call
    // must measure from this count, or it would mirror the same stacks twice.
    m_lastAStackNum = m;
    if (d > 0) {
        AddPasses(d);
    } else if (d < 0 && m_owner->BuffMgr) {
        // Each B loses as many stacks as A lost, keeping at least as many as A has left.
        for (size_t i = 0; i < m_bBuffList.size(); ++i) {
            const int32_t s = StacksOf(m_owner, m_bBuffList[i]);
            // d is negative here. When A falls from 3 to 1, d is -2 and m is 1: a B with 3 stacks
            // goes to 1, and a B with 4 goes to 2. A B that already has fewer than m gives a
            // negative difference, which the next line skips.
            const int32_t t = std::max(s + d, m);
            if (s - t > 0) m_owner->BuffMgr->RmvBuffStack(m_bBuffList[i], s - t);
        }
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncABuffRemoveAddBuff::OnCreate() {
    // There is no check at creation: A being absent from the start does not count as a loss.
    m_aBuffId = ParamInt(0);
    m_addBuffList = ParamBuffIds(1, 3);
    Listen(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncABuffRemoveAddBuff::OnStackNumChange);
}

void BuffFuncABuffRemoveAddBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncABuffRemoveAddBuff::OnStackNumChange);
}

void BuffFuncABuffRemoveAddBuff::OnStackNumChange(int32_t buffId) {
    // Losing some of the stacks does nothing; the buffs are added when an event for A finds none
    // left, whether A was removed or ran out.
    if (buffId != m_aBuffId || StacksOf(m_owner, m_aBuffId) > 0) return;
    for (size_t i = 0; i < m_addBuffList.size(); ++i) AddOwnBuff(m_addBuffList[i]);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncCombineBuff::OnCreate() {
    m_aBuffId = ParamInt(0);
    m_aBuffNeedStackCount = ParamInt(1);
    m_bBuffId = ParamInt(2);
    m_bBuffNeedStackCount = ParamInt(3);
    m_combineBuffId = ParamInt(4);
    // A and B may have reached their counts before this buff arrived, so the recipe is tried once
    // without waiting for an event.
    Check();
    Listen(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncCombineBuff::OnStackNumChange);
}

void BuffFuncCombineBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncCombineBuff::OnStackNumChange);
}

void BuffFuncCombineBuff::OnStackNumChange(int32_t buffId) {
    // A B id of 0 means the recipe needs A alone, so it must not match an event.
    if (buffId == m_aBuffId || (m_bBuffId != 0 && buffId == m_bBuffId)) Check();
}

void BuffFuncCombineBuff::Check() {
    if (!m_owner->BuffMgr) return;
    if (StacksOf(m_owner, m_aBuffId) < m_aBuffNeedStackCount) return;
    if (m_bBuffId != 0 && StacksOf(m_owner, m_bBuffId) < m_bBuffNeedStackCount) return;
    // The result is added before the ingredients are taken, so a refused add costs nothing. With 7
    // stacks of A alone and a need of 3, A goes 7, 4, 1 and the result is added twice.
    if (!AddOwnBuff(m_combineBuffId)) return;
    // Each removal sends a stack event, which combines again while enough stacks remain.
    m_owner->BuffMgr->RmvBuffStack(m_aBuffId, m_aBuffNeedStackCount);
    if (m_bBuffId != 0) m_owner->BuffMgr->RmvBuffStack(m_bBuffId, m_bBuffNeedStackCount);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncAddBuffStackBuff::OnCreate() {
    m_buffID = ParamInt(0);
    m_stackCnt = ParamInt(1);
    // There is no OnDestroy to lower the limit again, so the raise outlives this buff.
    if (m_owner->BuffMgr) m_owner->BuffMgr->IncreaseBuffStackUpperLimit(m_buffID, m_stackCnt);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncIntervalChangeBuff::OnCreate() {
    for (size_t i = 0; i < 2; ++i) {
        // A zero marks an unused slot and is left out, so Step meets real ids alone.
        if (ParamInt(i) != 0) m_buffIdList.push_back(ParamInt(i));
    }
    m_intervalTime = Param(2);
    // The first buff is added right away instead of one interval later.
    Step();
    Timers().CreateLoopTimer(m_timer, "BuffFuncIntervalChangeBuff", m_intervalTime, [this] { Step(); });
}

void BuffFuncIntervalChangeBuff::OnDestroy() {
    // The timer callback captures this, so it must be gone before the object is.
    Timers().DestroyTimer(m_timer);
    if (!m_owner->BuffMgr) return;
    // Removes the whole list and not just the current buff, so copies of these buffs that came
    // from elsewhere go too.
    for (size_t i = 0; i < m_buffIdList.size(); ++i) m_owner->BuffMgr->RmvBuff(m_buffIdList[i]);
}

void BuffFuncIntervalChangeBuff::Step() {
    const auto len = static_cast<int32_t>(m_buffIdList.size());
    if (len == 0) return;
    // On the first step m_index is -1 and nothing is removed. With two ids the index then runs 0,
    // 1, 0, 1; with a single id, that buff is removed and added again at each step.
    if (m_index >= 0 && m_index < len && m_owner->BuffMgr) m_owner->BuffMgr->RmvBuff(m_buffIdList[static_cast<size_t>(m_index)]);
    m_index = m_index + 1 >= len ? 0 : m_index + 1;
    AddOwnBuff(m_buffIdList[static_cast<size_t>(m_index)]);
}

// ---------------------------------------------------------------------------------------------

void BuffSkillLabelAddBuff::OnCreate() {
    // The hero registers the first buff per tag and stacks it by the player's tag counts.
    if (auto* hero = dynamic_cast<HeroEntity*>(m_owner.get())) hero->AddTagBuff(static_cast<uint8_t>(ParamInt(0)), ParamInt(1));
}

// ---------------------------------------------------------------------------------------------

void BuffFuncHeroUpLevelAddBuff::OnCreate() {
    m_buffId = ParamInt(0);
    Listen(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroUpLevelAddBuff::OnHeroLevelChange);
}

void BuffFuncHeroUpLevelAddBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroUpLevelAddBuff::OnHeroLevelChange);
}

// Adds once per event and ignores the level it carries.
void BuffFuncHeroUpLevelAddBuff::OnHeroLevelChange(int32_t /*level*/) { AddOwnBuff(m_buffId); }

// ---------------------------------------------------------------------------------------------

void BuffFuncHeroArriveLevelAddBuff::OnCreate() {
    m_arriveLevel = ParamInt(0);
    m_buffId = ParamInt(1);
    m_heroEntity = dynamic_cast<HeroEntity*>(m_owner.get());
    // Nothing is registered for a holder that is not a hero, and OnDestroy tests the same pointer
    // before it unlistens.
    if (!m_heroEntity) return;
    // A hero already at or past the level gets the buff now, since the event for that level will
    // not come again.
    if (m_heroEntity->HeroLv >= m_arriveLevel) AddOwnBuff(m_buffId);
    Listen(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroArriveLevelAddBuff::OnHeroLevelChange);
}

void BuffFuncHeroArriveLevelAddBuff::OnDestroy() {
    if (m_heroEntity) Unlisten(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroArriveLevelAddBuff::OnHeroLevelChange);
}

void BuffFuncHeroArriveLevelAddBuff::OnHeroLevelChange(int32_t level) {
    // Equality keeps higher levels reached later from adding the buff again.
    if (level == m_arriveLevel) AddOwnBuff(m_buffId);
}

// ---------------------------------------------------------------------------------------------

void HeroLevelReplaceBuff::OnCreate() {
    m_level1BuffId = ParamInt(0);
    m_level2BuffId = ParamInt(1);
    m_level3BuffId = ParamInt(2);
    m_level4BuffId = ParamInt(3);
    m_level5BuffId = ParamInt(4);
    m_level6OrUpBuffId = ParamInt(5);
    m_buffIdList = {m_level1BuffId, m_level2BuffId, m_level3BuffId, m_level4BuffId, m_level5BuffId, m_level6OrUpBuffId};
    m_buffCount = static_cast<int32_t>(m_buffIdList.size());
    m_heroEntity = dynamic_cast<HeroEntity*>(m_owner.get());
    if (!m_heroEntity) return;
    Apply();
    Listen(ActorEntityEventType::HeroLevelChange, &HeroLevelReplaceBuff::OnHeroLevelChange);
}

void HeroLevelReplaceBuff::OnDestroy() {
    if (!m_heroEntity) return;
    if (m_curPlayingBuffId != 0 && m_owner->BuffMgr) {
        // Takes back the one stack that Apply added and leaves stacks from other sources.
        m_owner->BuffMgr->RmvBuffStack(m_curPlayingBuffId, 1);
        m_curPlayingBuffId = 0;
    }
    Unlisten(ActorEntityEventType::HeroLevelChange, &HeroLevelReplaceBuff::OnHeroLevelChange);
}

void HeroLevelReplaceBuff::OnHeroLevelChange(int32_t /*level*/) { Apply(); }

void HeroLevelReplaceBuff::Apply() {
    // Levels past the end of the list share its last entry: level 8 gives 6, which is index 5.
    const int32_t i = std::min(m_heroEntity->HeroLv, m_buffCount);
    // Levels start at 1; a lower one has no entry.
    if (i < 1) return;
    // The old level's stack goes first, so at most one stack from this function exists at a time.
    if (m_curPlayingBuffId != 0 && m_owner->BuffMgr) m_owner->BuffMgr->RmvBuffStack(m_curPlayingBuffId, 1);
    m_curPlayingBuffId = m_buffIdList[static_cast<size_t>(i - 1)];
    AddOwnBuff(m_curPlayingBuffId);
}

}  // namespace BattleCore
