/*
 * Builds a monster's task tree from config rows and drives it from the actor's component.
 * AICmpt::Awake looks up the root row, creates the tree and starts the root if its conditions
 * pass; FixedUpdate then updates the root alone, and composite tasks hand control on to their
 * children. Building recurses through Init, which carries a path of ancestor ids to stop cycles
 * and reads a counter in the component to bound the size. Conditions point into their config row
 * for parameters and receive the owner, its target and the component through an AIContext.
 */
#include "battle/monster/AIBaseTask.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// ---- conditions -------------------------------------------------------------------------------

bool AICondition::Compare(int32_t index, FP a, FP b) {
    switch (index) {
        case 1: return a == b;
        case 2: return a < b;
        case 3: return a <= b;
        case 4: return a > b;
        case 5: return a >= b;
        default: return false;
    }
}

// A selector other than 1 or 2, or a null-like actor, gives null, and the calling condition then
// fails without comparing anything.
ActorEntity* AICondition::Chosen(const AIContext& context, FP selector) {
    ActorEntity* actor = nullptr;
    switch (static_cast<AIConditionTargetType>(selector.AsInt())) {
        case AIConditionTargetType::Self: actor = context.Self; break;
        case AIConditionTargetType::Target: actor = context.Target; break;
        default: return nullptr;
    }
    return ActorEntity::IsNullLike(actor) ? nullptr : actor;
}

bool AIConditionAttribute::OnCheck(const AIContext& context) const {
    // Parameters in order: whose attribute, which attribute, comparison index, value. {1, 2, 1,
    // 150} passes when the owner's attribute 2 equals 150.
    const auto& p = m_config->Params;
    ActorEntity* actor = Chosen(context, p[0]);
    if (!actor) return false;
    const FP value = actor->ActorData_().AttrData().GetAttr(static_cast<ActorAttrDataType>(p[1].AsInt()));
    return Compare(p[2].AsInt(), value, p[3]);
}

bool AIConditionProperty::OnCheck(const AIContext& context) const {
    // No actor selector here, so everything sits one place earlier: property index, comparison
    // index, value. {1, 4, 6} asks for property 1 above 6.
    const auto& p = m_config->Params;
    if (ActorEntity::IsNullLike(context.Self) || !context.Ai) return false;
    return Compare(p[1].AsInt(), context.Ai->GetProperty(p[0].AsInt()), p[2]);
}

bool AIConditionRunProperty::OnCheck(const AIContext& context) const {
    const auto& p = m_config->Params;
    ActorEntity* actor = Chosen(context, p[0]);
    if (!actor) return false;
    const ActorData& data = actor->ActorData_();
    FP value = FP::Zero;
    switch (static_cast<RunPropertyType>(p[1].AsInt())) {
        case RunPropertyType::HP: value = FP(data.HP()); break;
        case RunPropertyType::HPPercent: value = data.HpPercent(); break;
        case RunPropertyType::SurvivalTime: value = data.SurvivalTime(); break;
        default: break;
    }
    return Compare(p[2].AsInt(), value, p[3]);
}

std::unique_ptr<AICondition> AIConditionFactory::Create(int32_t conditionType) {
    switch (static_cast<AIConditionType>(conditionType)) {
        case AIConditionType::Empty: return std::make_unique<AIConditionEmpty>();
        case AIConditionType::EntityAttribute: return std::make_unique<AIConditionAttribute>();
        case AIConditionType::AICustomProperty: return std::make_unique<AIConditionProperty>();
        case AIConditionType::AIRunProperty: return std::make_unique<AIConditionRunProperty>();
    }
    return nullptr;
}

// ---- tasks ------------------------------------------------------------------------------------

void AIBaseTask::Destroy() {
    // The list holds plain pointers, so clearing it does not destroy the children. OnDestroy runs
    // last and finds config, owner and component already null.
    m_taskList.clear();
    m_cfg = nullptr;
    m_owner = nullptr;
    m_ai = nullptr;
    m_parentAiId = 0;
    OnDestroy();
}

AIBaseTask* AIBaseTask::CreateAIProcesser(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai) {
    std::vector<uint32_t> path;
    return CreateAIProcesser(cfg, owner, ai, path);
}

void AIBaseTask::Init(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai, std::vector<uint32_t>& path) {
    m_cfg = cfg;
    m_owner = owner;
    m_ai = ai;
    // The id is on the path only while its subtree is built: that blocks a task below itself but
    // lets siblings use the same row.
    path.push_back(cfg->ID);
    MonsterConfigMgr& configs = owner->Context().Config<MonsterConfigMgr>();
    for (uint32_t childId : cfg->SubAIList) {
        // A zero or a missing row ends the list, while an ancestor or a child of unknown type is
        // passed over: {2, 0, 3} builds only 2.
        if (childId == 0) break;
        const AITaskConfig* childCfg = configs.GetAITaskConfig(childId);
        if (!childCfg) break;
        if (std::find(path.begin(), path.end(), childId) != path.end()) {
            BLogger::Error("AI task {0} lists its ancestor {1}; the child is left out", cfg->ID, childId);
            continue;
        }
        if (ai && ai->m_treeTaskCount >= kMaxTreeTasks) {
            BLogger::Error("AI task {0}: the tree passes {1} tasks; the rest is left out", cfg->ID, kMaxTreeTasks);
            break;
        }
        if (AIBaseTask* child = CreateAIProcesser(childCfg, owner, ai, path)) m_taskList.push_back(child);
    }
    path.pop_back();
    for (size_t j = 0; j < m_conditionList.size(); ++j) {
        m_conditionList[j] = AIConditionFactory::Create(cfg->Conditions[j].ConditionType);
        if (m_conditionList[j]) m_conditionList[j]->m_config = &cfg->Conditions[j];
    }
    OnInit();
}

void AIBaseTask::Enter(uint32_t parentId) {
    if (!CheckCondition()) return;
    m_parentAiId = parentId;
    // Set before OnEnter, because OnEnter may call Exit at once, as the default does; the other
    // order would leave a finished task marked as running.
    TaskStatus = AITaskStatus::RunningStatus;
    OnEnter();
}

void AIBaseTask::Exit() {
    TaskStatus = AITaskStatus::InvalidStatus;
    OnExit();
}

// More than a query: an owner without a target is given one first, so that conditions on the
// target have something to read. Both slots must hold a condition that passes.
bool AIBaseTask::CheckCondition() {
    if (ActorEntity::IsNullLike(m_owner->Target())) {
        m_owner->SetTarget(Context().actorMgr->GetNearestTarget(m_owner, kAITargetSearchDistance));
    }
    const AIContext context{m_owner, m_owner->Target(), m_ai};
    for (const auto& condition : m_conditionList) {
        if (!condition || !condition->Check(context)) return false;
    }
    return true;
}

void AIBaseTask::ChangeAIData() {
    OnChangeAIData();
    for (AIBaseTask* child : m_taskList) child->ChangeAIData();
}

void AIBaseTask::DrawGizmos() {
    OnDrawGizmos();
    for (AIBaseTask* child : m_taskList) child->OnDrawGizmos();
}

// ---- component --------------------------------------------------------------------------------

void AICmpt::Awake() {
    const uint32_t id = m_actor->GetAITaskID();
    if (id == 0) return;
    const AITaskConfig* cfg = Context().Config<MonsterConfigMgr>().GetAITaskConfig(id);
    if (!cfg) {
        // Design data: logged, and the monster goes without AI.
        BLogger::Error("AI:{0} 配置不存在", id);
        return;
    }
    m_task = AIBaseTask::CreateAIProcesser(cfg, m_actor, this);
    if (m_task && m_task->CheckCondition()) {
        // The same steps as Enter with parent 0. A root whose conditions fail here is not running,
        // and FixedUpdate skips it.
        m_task->m_parentAiId = 0;
        m_task->TaskStatus = AITaskStatus::RunningStatus;
        m_task->OnEnter();
    }
    AddEventListener(ActorEntityEventType::ActorStateChanged, &AICmpt::OnActorStateChange);
    AddEventListener(ActorEntityEventType::ActorAITaskChanged, &AICmpt::OnActorAITaskChanged);
}

void AICmpt::FixedUpdate(FP /*deltaTime*/) {
    if (m_isAppear || m_actor->CurrState() == ActorStateID::Revival) return;
    if (!m_task || !m_task->IsRunningStatus() || ActorEntityHelper::IsDied(m_actor) || m_actor->IsLeaveMap) return;
    m_task->OnUpdate();
}

void AICmpt::OnDrawGizmos() {
    if (m_task) m_task->DrawGizmos();
}

FP AICmpt::GetProperty(int32_t index) const {
    // Valid indexes are 0 to 3; others read as 0 here and are ignored by SetProperty.
    return index >= 0 && index < kPropertyCount ? m_properties[static_cast<size_t>(index)] : FP::Zero;
}

void AICmpt::SetProperty(int32_t index, FP value) {
    if (index >= 0 && index < kPropertyCount) m_properties[static_cast<size_t>(index)] = value;
}

void AICmpt::OnActorStateChange(ActorStateID oldState, ActorStateID newState) {
    // The flag changes only on entering or leaving Appear; a change between two other states
    // leaves it alone.
    if (newState == ActorStateID::Appear) {
        m_isAppear = true;
    } else if (oldState == ActorStateID::Appear) {
        m_isAppear = false;
    }
}

void AICmpt::OnActorAITaskChanged() {
    if (m_task) m_task->ChangeAIData();
}

}  // namespace BattleCore
