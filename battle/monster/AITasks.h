#pragma once

// The task types of the monster AI tree: composites that sequence and choose among their children,
// actions (wait, hold during a skill, play a skill, follow the summoner's casts, set a property,
// guard checks) and the move tasks that hand walks to the movement component.

#include <cstdint>
#include <vector>

#include "battle/frame/FTimerMgr.h"
#include "battle/monster/AIBaseTask.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class HeroEntity;

class AISequeneceTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override { m_index = 0; }
    void OnUpdate() override;

    int32_t m_index = 0;
    bool m_isLoop = false;
};

class AISequeneceSelectTask : public AIBaseTask {
public:
    void OnEnter() override { m_runningTask = nullptr; }
    void OnUpdate() override;
    void OnDestroy() override { m_runningTask = nullptr; }

    AIBaseTask* m_runningTask = nullptr;
};

class AIRandomSelectTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnDestroy() override { m_rateList.clear(); }

    FP m_totalVal = FP::Zero;
    std::vector<FP> m_rateList;
    int32_t m_index = -1;
};

enum class ExecuteAIType : int32_t { Time = 0, Count = 1 };

class AIBasedPlayerDistanceTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;
    void ReStarSubAI();
    bool CanReStar() const;
    // A squared distance: 0 within the first distance, 1 below the second, 2 beyond.
    int32_t GetSubSkillIndex(FP targetDistance) const;
    FP ElapsedTime() const;

    int32_t m_index = -1;
    FP m_distance1 = FP::Zero;
    FP m_distance2 = FP::Zero;
    ExecuteAIType m_executeAIType = ExecuteAIType::Time;
    FP m_executeParam = FP::Zero;
    FP m_startAITime = FP::Zero;
    int32_t m_curExcuteCount = 0;
    int32_t m_deadAIIndex = 0;
};

class AIWaitTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;

    FP m_minTime = FP::Zero;
    FP m_maxTime = FP::Zero;
    FP m_endTime = FP::Zero;
};

class AIAttackTask : public AIBaseTask {
public:
    void OnEnter() override {}
    void OnUpdate() override;
};

class AISkillAttackTask : public AIBaseTask {
public:
    static constexpr uint32_t kMaxSkillSlots = 8;

    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;

    bool m_inRandomSkill = false;
    uint32_t m_skillNum = 0;
    std::vector<uint32_t> m_skillsindex;
};

class AIFollowMasterPlaySkillTask : public AIBaseTask {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnDestroy() override { OnExit(); }
    void OnPlaySkill();
    void TriggerPlaySkill();
    void PlaySkill();

    FP m_delayTime = FP::Zero;
    ActorRef m_summoner;
    int32_t m_playSkillIndex = 0;
    FTimerHandle m_playSkillTimer;
};

class AISettingPropertyTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;

    int32_t m_propertyId = 0;
    FP m_propertyValue = FP::Zero;
};

// A guard checks, at most every 0.1 s, whether an enemy is inside its area around the owner.
class AIGuardTask : public AIBaseTask {
public:
    void OnInit() override { InitData(); }
    void OnChangeAIData() override { InitData(); }
    void OnUpdate() override;
    // Skill-editor actors only: the area through the battle driver.
    void OnDrawGizmos() override;
    virtual void InitData() = 0;

    FP m_checkGap = FP::EN1;
    FP m_lastCheckTime = FP::Zero;
    TSVector m_startPosOffset = TSVector::zero;

protected:
    virtual bool Overlaps(const TSVector& centre) const = 0;
    virtual void DrawArea(const TSVector& centre) const = 0;
    TSVector Centre() const;
};

class AIGuardCircle : public AIGuardTask {
public:
    void InitData() override;
    FP m_radius = FP::Zero;

protected:
    bool Overlaps(const TSVector& centre) const override;
    void DrawArea(const TSVector& centre) const override;
};

class AIGuardRect : public AIGuardTask {
public:
    void InitData() override;
    FP m_width = FP::Zero;
    FP m_height = FP::Zero;

protected:
    bool Overlaps(const TSVector& centre) const override;
    void DrawArea(const TSVector& centre) const override;
};

// ---- moves ------------------------------------------------------------------------------------

class AIMoveEndTask : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;

    TSVector m_tmpPos = TSVector::zero;
    FP m_distance = FP::Zero;
    MoveCmptParam m_moveParmam;
};

// Tasks whose request is built once and given away at the first entry.
class AISendOnceMoveTask : public AIBaseTask {
public:
    void OnEnter() override;
    void OnUpdate() override;

    MoveCmptParam m_moveParmam;
    bool m_sent = false;
};

class AIMoveBezie : public AISendOnceMoveTask {
public:
    void OnInit() override;
    void OnUpdate() override;
};

class AIMovePathTask : public AISendOnceMoveTask {
public:
    static constexpr int32_t kMaxPoints = 4;
    void OnInit() override;
};

class AIJustMoveXorYTask : public AISendOnceMoveTask {
public:
    void OnInit() override;
};

// Tasks that keep their request and append a point at every entry.
class AIKeptMoveTask : public AIBaseTask {
public:
    void OnUpdate() override;

protected:
    // Appends the point to the task's own request and posts it.
    bool Post(MoveCmptParam& param, const TSVector& point);
    bool m_stageFlag = false;
};

class AIHorizontalMoveType : public AIKeptMoveTask {
public:
    void OnEnter() override;

    MoveCmptParam m_cmptParam;
};

class AIVerticalMoveType : public AIKeptMoveTask {
public:
    void OnEnter() override;

    MoveCmptParam m_cmptParam;
};

class AIDirMoveType : public AIKeptMoveTask {
public:
    void OnEnter() override;
    void OnUpdate() override;

    MoveCmptParam m_moveParam;
    ActorMoveCmpt* m_moveCmpt = nullptr;
};

class AIToMiniPosMoveType : public AIBaseTask {
public:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnDestroy() override;
    void OnHeroRelive();
    // The nearest living hero's point, or false without one.
    bool GetMinPos(TSVector& point);

    MoveCmptParam m_cmptParam;
    HeroEntity* m_tarGetHero = nullptr;
    FP m_dis = FP(-1);
    TSVector m_pos = TSVector::zero;

protected:
    virtual TSVector PointOf(const TSVector& heroPos) const { return heroPos; }
};

class AIToMiniPosHorizontalMoveType : public AIToMiniPosMoveType {
protected:
    TSVector PointOf(const TSVector& heroPos) const override;
};

}  // namespace BattleCore
