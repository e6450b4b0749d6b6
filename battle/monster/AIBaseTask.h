#pragma once

// The monster AI: a tree of tasks built from the AI task table, each task with up to two
// conditions, run by the AI component at each update of its actor. Composite tasks start and
// update their children; leaf tasks act on the actor.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Monster.h"

namespace BattleCore {

class AICmpt;

enum class AITaskStatus : int32_t { InvalidStatus = 0, RunningStatus = 1 };
enum class AIConditionTargetType : int32_t { Self = 1, Target = 2 };
enum class RunPropertyType : int32_t { HP = 1, HPPercent = 2, SurvivalTime = 3 };

struct AIContext {
    ActorEntity* Self = nullptr;
    ActorEntity* Target = nullptr;
    // The owner's AI component (it cannot be found on the actor while it is being added).
    AICmpt* Ai = nullptr;
};

class AICondition {
public:
    virtual ~AICondition() = default;
    bool Check(const AIContext& context) const { return OnCheck(context); }
    // Index 0 is never true; 1 equal, 2 less, 3 less or equal, 4 greater, 5 greater or equal.
    static bool Compare(int32_t index, FP a, FP b);

    const AIConditionConfig* m_config = nullptr;

protected:
    virtual bool OnCheck(const AIContext& /*context*/) const { return true; }
    static ActorEntity* Chosen(const AIContext& context, FP selector);
};

class AIConditionEmpty : public AICondition {};

class AIConditionAttribute : public AICondition {
protected:
    bool OnCheck(const AIContext& context) const override;
};

class AIConditionProperty : public AICondition {
protected:
    bool OnCheck(const AIContext& context) const override;
};

class AIConditionRunProperty : public AICondition {
protected:
    bool OnCheck(const AIContext& context) const override;
};

class AIConditionFactory {
public:
    // None for a type outside 0 to 3: the slot stays empty and the task never starts.
    static std::unique_ptr<AICondition> Create(int32_t conditionType);
};

// How far a task without a target looks for the nearest one.
inline const FP kAITargetSearchDistance = FP(1000);

class AIBaseTask : public FMemPoolObject {
public:
    // Broken design data could list a task among its own ancestors or grow without end.
    static constexpr int32_t kMaxTreeTasks = 10000;

    void InitFromPool() override {}
    void Destroy() override;
    virtual void OnDrawGizmos() {}
    virtual void OnChangeAIData() {}
    virtual void OnInit() {}
    virtual void OnEnter() { Exit(); }
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

    // Creates the task of the config's type and builds its subtree; none for an unknown type.
    static AIBaseTask* CreateAIProcesser(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai);

    void Init(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai, std::vector<uint32_t>& path);
    void Enter(uint32_t parentId);
    void Exit();
    void Update() { OnUpdate(); }
    bool IsRunningStatus() const { return TaskStatus == AITaskStatus::RunningStatus; }
    bool CheckCondition();
    void ChangeAIData();
    void DrawGizmos();

    BattleContext& Context() const { return m_owner->Context(); }
    FP Param(size_t i) const { return m_cfg->Param[i]; }

    std::vector<AIBaseTask*> m_taskList;
    const AITaskConfig* m_cfg = nullptr;
    ActorEntity* m_owner = nullptr;
    AICmpt* m_ai = nullptr;
    std::array<std::unique_ptr<AICondition>, 2> m_conditionList;
    uint32_t m_parentAiId = 0;
    AITaskStatus TaskStatus = AITaskStatus::InvalidStatus;

private:
    static AIBaseTask* CreateAIProcesser(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai, std::vector<uint32_t>& path);
};

class AICmpt : public ActorEntityCmpt {
public:
    static constexpr int32_t kPropertyCount = 4;

    void Awake() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDrawGizmos() override;

    FP GetProperty(int32_t index) const;
    void SetProperty(int32_t index, FP value);
    void OnActorStateChange(ActorStateID oldState, ActorStateID newState);
    void OnActorAITaskChanged();

    AIBaseTask* Root() const { return m_task; }
    bool IsAppear() const { return m_isAppear; }

    // Tasks made outside the pools belong to the component; the count bounds the tree.
    std::vector<std::unique_ptr<AIBaseTask>> m_ownedTasks;
    int32_t m_treeTaskCount = 0;

private:
    AIBaseTask* m_task = nullptr;
    bool m_isAppear = false;
    std::array<FP, kPropertyCount> m_properties{};
};

}  // namespace BattleCore
