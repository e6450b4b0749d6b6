/*
 * Builds monster AI behaviours from config rows and runs them as task objects. CreateAIProcesser
 * picks the object for a type and initialises it; a parent then calls Enter once and OnUpdate
 * repeatedly until the child stops running. Composite tasks choose or order the children in
 * m_taskList, while the other tasks cast skills, wait, set flags or post move requests to the
 * owner. A task ends itself through Exit, usually after polling the owner's state or move
 * component, and parents notice this only by asking IsRunningStatus.
 */
#include "battle/monster/AITasks.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillCaster.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// The object comes from the context's pool for T and is not added to m_ownedTasks, unlike the two
// types that MakeTask builds on the heap.
template <class T>
AIBaseTask* Pooled(BattleContext& context) {
    return context.Pools().GetPool<FMemPool<T>>().Alloc();
}

// The task object of a type; types 206 and 207 are made outside the pools and owned by `ai`.
AIBaseTask* MakeTask(uint32_t type, BattleContext& context, AICmpt* ai) {
    // The raw pointer stays valid while m_ownedTasks grows, because only the unique_ptr moves and
    // not the task it holds. Without an `ai` there is no owner, so the new task is destroyed and
    // null is returned.
    auto owned = [ai](std::unique_ptr<AIBaseTask> task) -> AIBaseTask* {
        if (!ai) return nullptr;
        ai->m_ownedTasks.push_back(std::move(task));
        return ai->m_ownedTasks.back().get();
    };
    switch (static_cast<AITaskType>(type)) {
        case AITaskType::AttackType: return Pooled<AIAttackTask>(context);
        case AITaskType::WaitType: return Pooled<AIWaitTask>(context);
        case AITaskType::MoveEndPosType: return Pooled<AIMoveEndTask>(context);
        case AITaskType::GuardCircleType: return Pooled<AIGuardCircle>(context);
        case AITaskType::GuardRectType: return Pooled<AIGuardRect>(context);
        case AITaskType::CurveType: return Pooled<AIMoveBezie>(context);
        case AITaskType::PathType: return Pooled<AIMovePathTask>(context);
        case AITaskType::SkillAttackType: return Pooled<AISkillAttackTask>(context);
        case AITaskType::JustMoveXorY: return Pooled<AIJustMoveXorYTask>(context);
        case AITaskType::BasePlayerDistance: return Pooled<AIBasedPlayerDistanceTask>(context);
        case AITaskType::SequeneceType: return Pooled<AISequeneceTask>(context);
        case AITaskType::RandomSelectType: return Pooled<AIRandomSelectTask>(context);
        case AITaskType::SequeneceSelectType: return Pooled<AISequeneceSelectTask>(context);
        case AITaskType::HorizontalMoveType: return Pooled<AIHorizontalMoveType>(context);
        case AITaskType::VerticalMoveType: return Pooled<AIVerticalMoveType>(context);
        case AITaskType::ToMiniPosMoveType: return Pooled<AIToMiniPosMoveType>(context);
        case AITaskType::ToMiniPosHorizontalMoveType: return Pooled<AIToMiniPosHorizontalMoveType>(context);
        case AITaskType::FollowMasterPlaySkill: return Pooled<AIFollowMasterPlaySkillTask>(context);
        case AITaskType::SettingCustomProperty: return owned(std::make_unique<AISettingPropertyTask>());
        case AITaskType::DirMoveType: return owned(std::make_unique<AIDirMoveType>());
    }
    // A type number with no case ends here, and CreateAIProcesser passes the null on to its
    // caller.
    return nullptr;
}

// Hands over the address of the caller's request, not a copy. The tasks here pass a member object,
// so the request outlives the call.
void Post(ActorEntity* owner, MoveCmptParam& param) { ActorEntityEventHelper::SendCtrlMoveToPos(owner, &param); }

// An owner without a move component counts as finished; otherwise a task waiting for the end of
// its move would wait forever.
bool MoveFinished(const ActorEntity* owner) { return !owner->MoveCmpt || owner->MoveCmpt->IsMoveFinished(); }

}  // namespace

// Returns null for a missing config or owner and for a type that MakeTask cannot build, so callers
// must check the result. The tree count rises only for a task that was really made, and before
// Init, so the task is already counted while its own Init runs.
AIBaseTask* AIBaseTask::CreateAIProcesser(const AITaskConfig* cfg, ActorEntity* owner, AICmpt* ai, std::vector<uint32_t>& path) {
    if (!cfg || !owner) return nullptr;
    AIBaseTask* task = MakeTask(cfg->Type, owner->Context(), ai);
    if (!task) return nullptr;
    if (ai) ++ai->m_treeTaskCount;
    task->Init(cfg, owner, ai, path);
    return task;
}

// ---- composites -------------------------------------------------------------------------------

void AISequeneceTask::OnInit() {
    m_index = 0;
    // Any non-zero first parameter makes the sequence start again after its last child.
    m_isLoop = Param(0) != FP::Zero;
}

// Advances at most one child per call. When a child stops, m_index moves on but the next child is
// entered only in the following update, so a sequence that does not loop exits one update after
// its last child has finished.
void AISequeneceTask::OnUpdate() {
    const int32_t count = static_cast<int32_t>(m_taskList.size());
    if (m_index >= count) {
        if (!m_isLoop) {
            Exit();
            return;
        }
        m_index = 0;
        // A looping sequence with no children must also end here, since index 0 would be read from
        // an empty list below.
        if (count == 0) {
            Exit();
            return;
        }
    }
    AIBaseTask* child = m_taskList[static_cast<size_t>(m_index)];
    if (!child->IsRunningStatus()) {
        child->Enter(m_cfg->ID);
        // A child can be finished by the time Enter returns, as AISettingPropertyTask is after
        // setting its value. It must not get an OnUpdate then, so the sequence just steps past it.
        if (!child->IsRunningStatus()) {
            ++m_index;
            return;
        }
    }
    child->OnUpdate();
    if (!child->IsRunningStatus()) ++m_index;
}

// Keeps updating the chosen child until it stops, then scans again from the first child in the
// same call. The first child still running after Enter is kept, so list order is priority order.
// Children passed over have still been entered, and whatever they do on entry has taken effect. If
// none stays running, the scan is repeated at the next update.
void AISequeneceSelectTask::OnUpdate() {
    if (m_runningTask) {
        m_runningTask->OnUpdate();
        if (m_runningTask->IsRunningStatus()) return;
        m_runningTask = nullptr;
    }
    for (AIBaseTask* child : m_taskList) {
        child->Enter(m_cfg->ID);
        if (child->IsRunningStatus()) {
            m_runningTask = child;
            return;
        }
    }
}

// Turns the weights into running sums: weights 2, 3 and 5 give 2, 5 and 10. The loop stops at the
// shorter of the two lists, so each sum has a child with the same index.
void AIRandomSelectTask::OnInit() {
    m_totalVal = FP::Zero;
    m_rateList.clear();
    for (size_t i = 0; i < m_taskList.size() && i < m_cfg->Param.size(); ++i) {
        m_totalVal += Param(i);
        m_rateList.push_back(m_totalVal);
    }
}

// Draws once per entry and enters the matching child. With sums 2, 5 and 10, a draw of 4 skips
// index 0 and takes index 1. With no sums at all, m_index stays -1 and the task exits.
void AIRandomSelectTask::OnEnter() {
    const FP r = Context().random.Next(FP::Zero, m_totalVal);
    m_index = -1;
    // The first running sum at or above the draw: a zero weight can win a draw of exactly 0.
    for (size_t i = 0; i < m_rateList.size(); ++i) {
        if (m_rateList[i] >= r) {
            m_index = static_cast<int32_t>(i);
            m_taskList[i]->Enter(m_cfg->ID);
            return;
        }
    }
    Exit();
}

// The test for a negative index has to come first, as it protects the list access after it. The
// child chosen in OnEnter is kept for the whole run; no new draw is made here.
void AIRandomSelectTask::OnUpdate() {
    if (m_index < 0 || !m_taskList[static_cast<size_t>(m_index)]->IsRunningStatus()) {
        Exit();
        return;
    }
    m_taskList[static_cast<size_t>(m_index)]->OnUpdate();
}

// The parameters are the near and far distance, the repeat mode, the limit for that mode, and the
// child to use against a dead target. That last one counts from 1, and 0 or less switches it off.
void AIBasedPlayerDistanceTask::OnInit() {
    m_index = -1;
    m_distance1 = Param(0);
    m_distance2 = Param(1);
    m_executeAIType = static_cast<ExecuteAIType>(Param(2).AsInt());
    m_executeParam = Param(3);
    m_deadAIIndex = Param(4).AsInt();
}

// The counter and start time must be reset before ReStarSubAI, which counts the first run;
// CanReStar later measures against both.
void AIBasedPlayerDistanceTask::OnEnter() {
    m_curExcuteCount = 0;
    m_startAITime = Context().time;
    ReStarSubAI();
}

// Expects a squared distance and so compares it with squared limits. With limits 3 and 8, a
// squared distance of 9 gives 0, 25 gives 1 and 64 gives 2: the near limit is inclusive, the far
// limit is not.
int32_t AIBasedPlayerDistanceTask::GetSubSkillIndex(FP targetDistance) const {
    if (targetDistance <= m_distance1 * m_distance1) return 0;
    if (targetDistance < m_distance2 * m_distance2) return 1;
    return 2;
}

FP AIBasedPlayerDistanceTask::ElapsedTime() const { return Context().time - m_startAITime; }

// Starts one run of a child chosen from the present distance, so each restart can pick a different
// child. An existing target is kept, and a search is made only when there is none; if that fails
// too, the task ends.
void AIBasedPlayerDistanceTask::ReStarSubAI() {
    if (ActorEntity::IsNullLike(m_owner->Target())) {
        m_owner->SetTarget(Context().actorMgr->GetNearestTarget(m_owner, kAITargetSearchDistance));
    }
    ActorEntity* target = m_owner->Target();
    if (ActorEntity::IsNullLike(target)) {
        Exit();
        return;
    }
    ++m_curExcuteCount;
    const FP d2 = TSVector::DistanceSquare(m_owner->Position(), target->Position());
    // The dead-target child overrides the distance choice: a setting of 4 selects index 3. Either
    // choice may lie beyond the configured children, which the range check below turns into an
    // Exit.
    m_index = m_deadAIIndex > 0 && target->CurrState() == ActorStateID::Die ? m_deadAIIndex - 1 : GetSubSkillIndex(d2);
    if (m_index >= 0 && m_index < static_cast<int32_t>(m_taskList.size())) {
        m_taskList[static_cast<size_t>(m_index)]->Enter(m_cfg->ID);
    } else {
        Exit();
    }
}

// In count mode a limit of 3 gives three runs, as the first run is already counted: 1 and 2 allow
// another, 3 does not. Time is measured from OnEnter, not from the latest restart. An unknown mode
// allows no restart, so one run is made.
bool AIBasedPlayerDistanceTask::CanReStar() const {
    switch (m_executeAIType) {
        case ExecuteAIType::Time: return ElapsedTime() < m_executeParam;
        case ExecuteAIType::Count: return FP(m_curExcuteCount) < m_executeParam;
    }
    return false;
}

void AIBasedPlayerDistanceTask::OnUpdate() {
    if (m_index >= 0 && m_index < static_cast<int32_t>(m_taskList.size())) {
        AIBaseTask* child = m_taskList[static_cast<size_t>(m_index)];
        if (child->IsRunningStatus()) {
            child->OnUpdate();
            return;
        }
        // Reached only when the child has stopped, so a time limit prevents a new run but does not
        // cut a running one short.
        if (CanReStar()) {
            ReStarSubAI();
            return;
        }
    }
    Exit();
}

// ---- actions ----------------------------------------------------------------------------------

void AIWaitTask::OnInit() {
    m_minTime = Param(0);
    m_maxTime = Param(1);
}

// The waiting time is drawn again at each entry, and the end is stored as an absolute battle time.
void AIWaitTask::OnEnter() { m_endTime = Context().time + Context().random.Next(m_minTime, m_maxTime); }

void AIWaitTask::OnUpdate() {
    if (Context().time >= m_endTime) Exit();
}

// Starts nothing itself here; it only holds its place in the tree while the owner is in the Skill
// state.
void AIAttackTask::OnUpdate() {
    if (m_owner->CurrState() != ActorStateID::Skill) Exit();
}

// The layout is the random flag, the slot count, then the slots from parameter 2 on. A negative
// count becomes 0 before the unsigned cast, which would otherwise make it huge.
void AISkillAttackTask::OnInit() {
    m_inRandomSkill = Param(0).AsInt() == 1;
    const int32_t count = Param(1).AsInt();
    m_skillNum = count > 0 ? static_cast<uint32_t>(count) : 0;
    // The configured count is logged before it is cut, so the warning shows both numbers. Slots
    // beyond the limit are ignored.
    if (m_skillNum > kMaxSkillSlots) {
        BLogger::Warning("AI task {0}: {1} skill slots, {2} read", m_cfg->ID, m_skillNum, kMaxSkillSlots);
        m_skillNum = kMaxSkillSlots;
    }
    m_skillsindex.clear();
    for (uint32_t i = 0; i < m_skillNum; ++i) {
        const int32_t slot = Param(2 + i).AsInt();
        m_skillsindex.push_back(slot > 0 ? static_cast<uint32_t>(slot) : 0);
    }
}

// Without the random flag the first listed slot is used. When nothing can be played the task does
// not exit here; OnUpdate ends it once it sees the owner outside the Skill state.
void AISkillAttackTask::OnEnter() {
    SkillCaster* caster = m_owner->GetSkillCaster();
    if (!caster) return;
    uint32_t pick = 0;
    if (m_inRandomSkill) {
        const int32_t drawn = Context().random.Next(FP::Zero, FP(static_cast<int32_t>(m_skillNum))).AsInt();
        // A draw can land on the count itself; it takes the last slot.
        pick = static_cast<uint32_t>(std::max(0, drawn));
        if (m_skillNum > 0 && pick >= m_skillNum) pick = m_skillNum - 1;
    }
    if (pick >= m_skillsindex.size()) return;  // no slot: nothing plays
    // Configured slots count from 1 while the lookup counts from 0, so slot 3 asks for index 2. A
    // skill id of 0 means there is nothing to play.
    const uint32_t skillId = m_owner->GetSkillByIdx(m_skillsindex[pick] - 1);
    if (skillId != 0) caster->PlaySkill(skillId, nullptr, true, false);
}

void AISkillAttackTask::OnUpdate() {
    if (m_owner->CurrState() != ActorStateID::Skill) Exit();
}

// The summoner is remembered in a member because OnExit has to unsubscribe from the same actor
// that was subscribed to here.
void AIFollowMasterPlaySkillTask::OnEnter() {
    m_delayTime = Param(0);
    m_summoner = m_owner->Summoner;
    if (!ActorEntity::IsNullLike(m_summoner)) {
        m_summoner->Event->AddEventListener(EventId(ActorEntityEventType::PlaySkill), this, &AIFollowMasterPlaySkillTask::OnPlaySkill, this);
    }
}

void AIFollowMasterPlaySkillTask::OnExit() {
    if (m_summoner) m_summoner->Event->RemoveEventListener(EventId(ActorEntityEventType::PlaySkill), this, &AIFollowMasterPlaySkillTask::OnPlaySkill);
    m_summoner = nullptr;
    // The timer callback holds a raw `this`, so a cast still pending must be cancelled when the
    // task ends.
    if (!IsNull(m_playSkillTimer) && m_owner && m_owner->Context().timerMgr) m_owner->Context().timerMgr->DestroyTimer(m_playSkillTimer);
}

// Translates the summoner's current skill into its position in the summoner's skill list; the
// follower later plays its own skill at that position, not the same skill id. If the summoner
// lists 11, 12, 13 and casts 12, the index is 1. The first match wins for a repeated id, and a
// skill outside the list is ignored.
void AIFollowMasterPlaySkillTask::OnPlaySkill() {
    // A destroyed follower no longer casts; a dead one still does.
    if (!m_owner || m_owner->IsDestroyed || ActorEntityHelper::IsDied(m_summoner)) return;
    auto* summoner = dynamic_cast<MonsterEntity*>(m_summoner.get());
    if (!summoner || !summoner->Cfg()) return;
    const uint32_t playing = summoner->GetSkillCaster() ? summoner->GetSkillCaster()->CurrSkillId() : 0;
    const auto& skills = summoner->Cfg()->Skills;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (skills[i] == playing) {
            m_playSkillIndex = static_cast<int32_t>(i);
            TriggerPlaySkill();
            return;
        }
    }
}

void AIFollowMasterPlaySkillTask::TriggerPlaySkill() {
    if (m_delayTime <= FP::Zero) {
        PlaySkill();
        return;
    }
    FTimerMgr& timers = *Context().timerMgr;
    // At most one delayed cast is pending: a new cast by the summoner within the delay replaces
    // the earlier one and starts the delay again.
    if (!IsNull(m_playSkillTimer)) timers.DestroyTimer(m_playSkillTimer);
    m_playSkillTimer = timers.CreateOnceTimer("AIFollowMasterPlaySkillTask", m_delayTime, [this] { PlaySkill(); });
}

// Checks the owner again because a delayed call arrives some time after OnPlaySkill made its own
// check.
void AIFollowMasterPlaySkillTask::PlaySkill() {
    if (!m_owner || m_owner->IsDestroyed) return;
    if (SkillCaster* caster = m_owner->GetSkillCaster()) {
        caster->PlaySkill(m_owner->GetSkillByIdx(static_cast<uint32_t>(m_playSkillIndex)), nullptr, true, false);
    }
}

void AISettingPropertyTask::OnInit() {
    m_propertyId = Param(0).AsInt();
    m_propertyValue = Param(1);
}

// Does all its work on entry and exits at once, so a parent can move on without updating it.
void AISettingPropertyTask::OnEnter() {
    if (m_ai) m_ai->SetProperty(m_propertyId, m_propertyValue);
    Exit();
}

// Each update ends in Exit, so one entry gives at most one check and the parent must enter the
// task again for the next. m_lastCheckTime carries over between entries: with a gap of 1 and a
// check at time 5, calls up to and including 6 leave the attack flag as it was. A last time of
// zero means no check has been made yet.
void AIGuardTask::OnUpdate() {
    const FP now = Context().time;
    if (m_lastCheckTime != FP::Zero && now - m_lastCheckTime <= m_checkGap) {
        Exit();
        return;
    }
    m_lastCheckTime = now;
    m_owner->SetIsAICanAttackState(Overlaps(Centre()));
    Exit();
}

// The offset is added along the world axes and does not turn with the owner's facing.
TSVector AIGuardTask::Centre() const { return m_owner->Position() + m_startPosOffset; }

void AIGuardTask::OnDrawGizmos() {
    if (m_owner && m_owner->IsSkillEditorActor) DrawArea(Centre());
}

namespace {
// Calls `apply` for each guard change in the owner's global attributes. The first parameter of an
// element tells which shape it is for: 1 for the circle, 2 for the rectangle. Each caller has to
// filter on it.
template <class F>
void ForGuardChanges(ActorEntity* owner, F&& apply) {
    if (!owner->ActorDataCmpt()) return;
    const auto* list = owner->ActorData_().GlobalAttrData().GetGlobalAttrElemList(BattleGlobalAttrType::GuardTypeChange);
    if (!list) return;
    for (const auto& elem : *list) apply(*elem);
}
}  // namespace

void AIGuardCircle::InitData() {
    m_startPosOffset = TSVector(Param(0), FP::Zero, Param(1));
    m_radius = Param(2);
    // Changes are applied after the configured radius so that they replace it. If several match,
    // the last one in the list wins.
    ForGuardChanges(m_owner, [this](const BattleGlobalAttrElem& e) {
        if (e.Param[0] == FP::One) m_radius = e.Param[1];
    });
}

bool AIGuardCircle::Overlaps(const TSVector& centre) const {
    ActorEntityMgr* actors = Context().actorMgr;
    return actors && actors->Physics().SphereOverlapActor(centre, m_radius, m_owner->ActorEntitySide_);
}

void AIGuardRect::InitData() {
    m_startPosOffset = TSVector(Param(0), FP::Zero, Param(1));
    m_width = Param(2);
    m_height = Param(3);
    ForGuardChanges(m_owner, [this](const BattleGlobalAttrElem& e) {
        // A rectangle change replaces both sizes together, so its element must carry width and
        // height.
        if (e.Param[0] == FP(2)) {
            m_width = e.Param[1];
            m_height = e.Param[2];
        }
    });
}

void AIGuardCircle::DrawArea(const TSVector& centre) const { Context().Driver().DrawGizmozSphere(centre, m_radius); }

void AIGuardRect::DrawArea(const TSVector& centre) const {
    // The box is drawn 0.2 high, and the value is formed by dividing whole numbers to stay within
    // fixed-point arithmetic.
    Context().Driver().DrawGizmozCube(centre, TSVector(m_width, FP(2) / FP(10), m_height));
}

// Passes the owner's forward direction along with the box, which the circle has no need for.
// Without an actor manager nothing counts as inside.
bool AIGuardRect::Overlaps(const TSVector& centre) const {
    ActorEntityMgr* actors = Context().actorMgr;
    return actors && actors->Physics().BoxOverlapActor(centre, m_width, m_height, m_owner->Forward(), m_owner->ActorEntitySide_);
}

// ---- moves ------------------------------------------------------------------------------------

void AIMoveEndTask::OnInit() {
    m_distance = Param(0);
    const TSVector& pos = m_owner->Position();
    if (Context().IsSkillEditor) {
        m_tmpPos = TSVector(pos.x, pos.y, FP(-6));
    } else {
        m_tmpPos = m_owner->CreateData ? m_owner->CreateData->GetEndTargetPos() : TSVector::zero;
    }
}

void AIMoveEndTask::OnEnter() {
    m_moveParmam.moveType = ActorMoveType::MoveDirect;
    m_moveParmam.m_HasEndPos = true;
    // Assigning the list, rather than adding to it, leaves exactly one point however often the
    // task is entered.
    m_moveParmam.movePath = {m_tmpPos};
    Post(m_owner, m_moveParmam);
}

void AIMoveEndTask::OnUpdate() {
    if (m_owner->CurrState() != ActorStateID::Idle || ActorEntityHelper::IsDied(m_owner)) Exit();
}

// Sends the request on the first entry only; the OnInit methods of the derived tasks clear m_sent
// to allow another. Later entries post nothing, and OnUpdate then ends the task unless the owner
// is already moving.
void AISendOnceMoveTask::OnEnter() {
    if (m_sent) return;
    m_sent = true;
    Post(m_owner, m_moveParmam);
}

void AISendOnceMoveTask::OnUpdate() {
    if (m_owner->CurrState() != ActorStateID::Move) Exit();
}

void AIMoveBezie::OnInit() {
    m_sent = false;
    m_moveParmam = MoveCmptParam{};
    m_moveParmam.moveType = ActorMoveType::MoveBezier;
    m_moveParmam.m_nultiple = Param(0);
    m_moveParmam.m_firstX = Param(1);
    m_moveParmam.m_firstY = Param(2);
    m_moveParmam.m_secondX = Param(3);
    m_moveParmam.m_secondY = Param(4);
}

// It runs only while it still holds its request, which the first entry gave away.
void AIMoveBezie::OnUpdate() { Exit(); }

void AIMovePathTask::OnInit() {
    m_sent = false;
    // AddPath appends, so starting from an empty request keeps points of an earlier initialisation
    // out of the path.
    m_moveParmam = MoveCmptParam{};
    m_moveParmam.moveType = ActorMoveType::MoveDirect;
    int32_t n = Param(0).AsInt();
    if (n > kMaxPoints) {
        BLogger::Warning("AI task {0}: {1} path points, {2} read", m_cfg->ID, n, kMaxPoints);
        n = kMaxPoints;
    }
    // Points are stored as x and z pairs after the count: with n = 2, parameters 1 and 2 form the
    // first point, 3 and 4 the second. A count of zero or less adds none.
    for (int32_t j = 0; j < n; ++j) m_moveParmam.AddPath(TSVector(Param(1 + 2 * j), FP::Zero, Param(2 + 2 * j)));
}

void AIJustMoveXorYTask::OnInit() {
    m_sent = false;
    m_moveParmam = MoveCmptParam{};
    m_moveParmam.moveType = ActorMoveType::MoveDirect;
    m_moveParmam.m_HasEndPos = Param(2) > FP::Zero;
    const FP v(Param(1).AsInt());
    // The coordinate that is not configured comes from the birth position, not from where the
    // owner stands now, unless there is no creation data.
    const TSVector born = m_owner->CreateData ? m_owner->CreateData->m_bornPos : m_owner->Position();
    const int32_t axis = Param(0).AsInt();
    // Axis 1 moves to z = v and axis 0 to x = v. Any other value adds no point.
    if (axis == 1) m_moveParmam.AddPath(TSVector(born.x, FP::Zero, v));
    if (axis == 0) m_moveParmam.AddPath(TSVector(v, FP::Zero, born.z));
}

// This member hides the file-level function of the same name, so the call below needs its full
// qualification to reach that one.
bool AIKeptMoveTask::Post(MoveCmptParam& param, const TSVector& point) {
    param.moveType = ActorMoveType::MoveDirect;
    param.m_HasEndPos = true;
    param.AddPath(point);
    ::BattleCore::Post(m_owner, param);
    return true;
}

// Death is tested first, so an owner that dies on the way ends the task without the animation
// change. That change comes only after a finished move, and only for a monster with the stage flag
// set.
void AIKeptMoveTask::OnUpdate() {
    if (ActorEntityHelper::IsDied(m_owner)) {
        Exit();
        return;
    }
    if (!MoveFinished(m_owner)) return;
    if (m_stageFlag) {
        if (auto* monster = dynamic_cast<MonsterEntity*>(m_owner)) monster->ChangeToNextAnimState();
    }
    Exit();
}

void AIHorizontalMoveType::OnEnter() {
    m_stageFlag = Param(2) == FP::One;
    // Equal bounds give a fixed target and skip the draw, which leaves the shared random sequence
    // untouched.
    const FP x = Param(0) == Param(1) ? Param(0) : Context().random.Next(Param(0), Param(1));
    const TSVector& pos = m_owner->Position();
    Post(m_cmptParam, TSVector(x, pos.y, pos.z));
}

// The counterpart of the horizontal move: x and y are kept, and z is the fixed or drawn value.
void AIVerticalMoveType::OnEnter() {
    m_stageFlag = Param(2) == FP::One;
    const FP z = Param(0) == Param(1) ? Param(0) : Context().random.Next(Param(0), Param(1));
    const TSVector& pos = m_owner->Position();
    Post(m_cmptParam, TSVector(pos.x, pos.y, z));
}

// The direction is normalised, so its length does not matter and parameter 2 alone sets the
// distance. Direction (3, 4) with distance 10 moves 6 in x and 8 in z. A zero direction has
// nothing to normalise, so the task ends first.
void AIDirMoveType::OnEnter() {
    m_stageFlag = Param(3) == FP::One;
    const TSVector dir(Param(0), FP::Zero, Param(1));
    if (dir == TSVector::zero) {
        Exit();
        return;
    }
    m_moveCmpt = m_owner->MoveCmpt;
    Post(m_moveParam, m_owner->Position() + dir.normalized() * Param(2));
}

// With no move component the base update would see a finished move and could advance the animation
// state; leaving here first avoids that.
void AIDirMoveType::OnUpdate() {
    if (!m_moveCmpt) {
        Exit();
        return;
    }
    AIKeptMoveTask::OnUpdate();
}

void AIToMiniPosMoveType::OnInit() {
    m_tarGetHero = nullptr;
    m_dis = FP(-1);
    m_pos = TSVector::zero;
    // Subscribed once per initialisation, not per entry, so the event also arrives while the task
    // is not running. OnDestroy removes it.
    m_owner->Event->AddEventListener(EventId(ActorEntityEventType::AIOnHeroRelive), this, &AIToMiniPosMoveType::OnHeroRelive, this);
}

// Keeps the owner's z, so GetMinPos ranks heroes without regard to their distance in z, and the
// owner moves only sideways towards the chosen one.
TSVector AIToMiniPosHorizontalMoveType::PointOf(const TSVector& heroPos) const {
    return TSVector(heroPos.x, FP::Zero, m_owner->Position().z);
}

// Searches the living heroes of all players for the one whose PointOf is nearest. The owner's
// target is set at each improvement, so the last one set is the nearest; on a tie the first found
// stays. If nobody qualifies, `point` and the target are left alone.
bool AIToMiniPosMoveType::GetMinPos(TSVector& point) {
    PlayerManager* players = Context().playerMgr;
    FP best = FP::MaxValue;
    bool found = false;
    for (int32_t i = 0; players && i < players->GetPlayerCnt(); ++i) {
        BattlePlayer* player = players->GetPlayerByIdx(i);
        if (!player || !player->m_heroMgr) continue;
        for (HeroEntity* hero : player->m_heroMgr->GetHeroList()) {
            if (ActorEntity::IsNullLike(hero) || hero->CurrState() == ActorStateID::Die) continue;
            const TSVector p = PointOf(hero->Position());
            const FP d2 = TSVector::DistanceSquare(p, m_owner->Position());
            if (d2 < best) {
                best = d2;
                m_tarGetHero = hero;
                m_owner->SetTarget(hero);
                point = p;
                found = true;
            }
        }
    }
    return found;
}

void AIToMiniPosMoveType::OnEnter() {
    TSVector p = TSVector::zero;
    if (!GetMinPos(p)) {
        Exit();
        return;
    }
    // The request is reused between entries and AddPath appends, so the old destination has to go
    // first.
    m_cmptParam.ClearPath();
    const TSVector own = m_owner->Position();
    const FP dist = (p - own).magnitude();
    FP s = dist;
    // s is the distance to keep from the point. With parameters 2 and 5 and a distance of 10, s is
    // drawn between 2 and 5; a draw of 3 means walking 7. At a distance of 4 the upper bound drops
    // to 4, so the owner never backs away. At 2 or less s equals the distance and the destination
    // is the owner's own place.
    if (dist > Param(0)) {
        s = TSMath::Min(dist, Param(1));
        if (s != Param(0)) s = Context().random.Next(Param(0), s);
    }
    m_dis = s;
    m_cmptParam.moveType = ActorMoveType::MoveDirect;
    m_cmptParam.m_HasEndPos = true;
    m_pos = dist == FP::Zero ? own : p - (p - own).normalized() * s;
    m_cmptParam.AddPath(m_pos);
    Post(m_owner, m_cmptParam);
    m_owner->IsNeedSkipFrame = false;
}

// A dead hero lets the task end without waiting for the owner to be idle or dead, but the move
// must still be finished in each case.
void AIToMiniPosMoveType::OnUpdate() {
    const ActorStateID state = m_owner->CurrState();
    const bool heroDead = !ActorEntity::IsNullLike(m_tarGetHero) && m_tarGetHero->IsDied();
    if (state != ActorStateID::Idle && state != ActorStateID::Die && !heroDead) return;
    if (MoveFinished(m_owner)) Exit();
}

void AIToMiniPosMoveType::OnExit() {
    m_tarGetHero = nullptr;
    m_pos = TSVector::zero;
}

// Drops the choice made before the revival, so that the next OnEnter searches with the revived
// hero among the candidates. It writes the status and calls OnExit directly instead of using Exit.
void AIToMiniPosMoveType::OnHeroRelive() {
    m_tarGetHero = nullptr;
    m_dis = FP(-1);
    m_pos = TSVector::zero;
    TaskStatus = AITaskStatus::InvalidStatus;
    OnExit();
}

// The listener was registered with a raw `this`, so it must be gone before the task object is.
void AIToMiniPosMoveType::OnDestroy() {
    if (m_owner) m_owner->Event->RemoveAllListenerByOwner(this);
}

}  // namespace BattleCore
