/*
 * The classes share one shape: OnCreate fills the public fields from the buff's parameters, and
 * private handlers then react to events or a timer until OnDestroy. The two classes without
 * OnDestroy act once at creation and take nothing back.
 */
#pragma once

// Buff functions that tie buffs of the holder to other buffs of the same holder or to the hero's
// level: mirrored stacks, replacement when a buff is gone or has gathered enough stacks, cycling
// on a timer, a raised stack capacity, and one buff per hero level.

#include <cstdint>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"

namespace BattleCore {

class BuffFuncAddBuffByOtherBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_aBuffId = 0;
    std::vector<int32_t> m_bBuffList;
    // A's stack count when it was last handled; the difference from the current count is what the
    // Bs gain or lose.
    int32_t m_lastAStackNum = 0;

private:
    void AddPasses(int32_t passes);
    void OnStackNumChange(int32_t buffId);
};

class BuffFuncABuffRemoveAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_aBuffId = 0;
    std::vector<int32_t> m_addBuffList;

private:
    void OnStackNumChange(int32_t buffId);
};

class BuffFuncCombineBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_aBuffId = 0;
    int32_t m_aBuffNeedStackCount = 0;
    // 0 means that A alone is enough, and the count below is then ignored.
    int32_t m_bBuffId = 0;
    int32_t m_bBuffNeedStackCount = 0;
    int32_t m_combineBuffId = 0;

private:
    void Check();
    void OnStackNumChange(int32_t buffId);
};

class BuffFuncAddBuffStackBuff : public BuffBaseFunc {
public:
    void OnCreate() override;

    int32_t m_buffID = 0;
    int32_t m_stackCnt = 0;
};

class BuffFuncIntervalChangeBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<int32_t> m_buffIdList;
    FTimerHandle m_timer;
    FP m_intervalTime = FP::Zero;
    // Position in m_buffIdList of the buff now active; -1 until the first step.
    int32_t m_index = -1;

private:
    void Step();
};

class BuffSkillLabelAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
};

class BuffFuncHeroUpLevelAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_buffId = 0;

private:
    void OnHeroLevelChange(int32_t level);
};

class BuffFuncHeroArriveLevelAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_arriveLevel = 0;
    int32_t m_buffId = 0;
    // Null when the holder is not a hero, in which case no listener exists.
    HeroEntity* m_heroEntity = nullptr;

private:
    void OnHeroLevelChange(int32_t level);
};

class HeroLevelReplaceBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_level1BuffId = 0;
    int32_t m_level2BuffId = 0;
    int32_t m_level3BuffId = 0;
    int32_t m_level4BuffId = 0;
    int32_t m_level5BuffId = 0;
    int32_t m_level6OrUpBuffId = 0;
    // The six ids above in level order, so level n is at index n - 1.
    std::vector<int32_t> m_buffIdList;
    HeroEntity* m_heroEntity = nullptr;
    // The buff whose single stack this function must take back on a level change or at its end; 0
    // while there is none.
    int32_t m_curPlayingBuffId = 0;
    int32_t m_buffCount = 0;

private:
    void Apply();
    void OnHeroLevelChange(int32_t level);
};

}  // namespace BattleCore
