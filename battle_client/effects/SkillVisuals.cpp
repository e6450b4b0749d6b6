/*
 * Turns the battle simulation's skill events into effects and sounds on the client.
 * SkillCasterVisualCmpt listens on the entity: a play event creates a pooled SkillPlayDataVisual,
 * whose callbacks build cast handles and then start, stop and destroy them by id, while another
 * event creates the SkillRepeatVisualMgr, which passes each trigger to the repeat handle with the
 * given id. Effect handles of both kinds leave the choice of template, place and rotation to
 * SkillEffectHandleComm, which calls EffectSys. The simulation holds callbacks into these objects,
 * so each callback checks a weak token before it touches its owner.
 */
#include "battle_client/effects/SkillVisuals.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/BattleUtil.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillShootTargetData.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "core/app/DLogger.h"
#include "engine/Random.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace KyvGame {

namespace {

// These numbers are compared with m_posMode cast to an integer, so they must match that enum. Cast
// handles accept only the caster position and follow-caster modes. The two target modes work for
// shots, the hit position for scene and screen-edge hits, and the two centre modes for screen
// edges alone.
constexpr int32_t kCasterPos = 1;
constexpr int32_t kTargetPos = 2;
constexpr int32_t kFollowCaster = 3;
constexpr int32_t kFollowTarget = 4;
constexpr int32_t kHitPos = 5;
constexpr int32_t kCasterCenter = 6;
constexpr int32_t kMapCenter = 7;
// The caster direction counts only for effects placed by GetCasterRotation, the other two only in
// GetTargetRotation. A direction that does not fit the placement gives the identity rotation
// instead of an error.
constexpr int32_t kDirAsTarget = 1;
constexpr int32_t kDirAsCaster = 2;
constexpr int32_t kDirCasterToTarget = 3;
constexpr int32_t kSoundTarget = 1;
constexpr int32_t kSoundHitPos = 2;

float F(BattleCore::FP v) { return v.AsFloat(); }

SkillEffectSortlayer Layer(const BattleCore::SkillEffectInfo& info) {
    return static_cast<SkillEffectSortlayer>(static_cast<int32_t>(info.m_sortlayer));
}

// Sound id 0 means no sound, and the hook may be unset, so it is tested before the call. A null
// actor also ends in silence, which lets callers pass a caster or target that is gone.
void PlayWorldSound(int32_t soundId, GameActor* at) {
    if (at == nullptr || soundId == 0 || !ActorHooks::PlayWorldSound) return;
    ActorHooks::PlayWorldSound(soundId, at->Position());
}

template <class T>
const T* CurrentParam(GameActor* actor, int32_t eventId) {
    // The result is null when the actor has no entity, when the event has no current parameter, or
    // when the parameter is of another type, since dynamic_cast checks that at run time. Each
    // caller has to test for it.
    if (actor == nullptr || actor->BindEntity == nullptr) return nullptr;
    return dynamic_cast<const T*>(actor->BindEntity->EventParam().GetCurrentParam(eventId));
}

SkillShootTargetDataVisual ToVisual(const BattleCore::SkillShootTargetData& data) {
    SkillShootTargetDataVisual v;
    v.m_inDir = BattleCoreUtil::TsToVec(data.m_inDir);
    v.m_target = ActorManager::Instance().GetActorByEntity(data.m_target.get());
    v.m_isMiss = data.m_isMiss;
    v.m_isDead = data.m_isDead;
    return v;
}

}  // namespace

// ---- placement

void SkillEffectHandleComm::Init(const BattleCore::SkillElemEffect* element, float mustLifeTime) {
    // Only pointers to the element and its infos are kept, so the element must outlive this
    // helper. With a null element the list stays empty, SelectEffectInfo returns null and no
    // effect is created.
    m_elem = element;
    m_mustLifeTime = mustLifeTime;
    m_posDummyParam = {};
    m_listEffectInfo.clear();
    if (element == nullptr) return;
    if (element->m_position.m_dummyParam) m_posDummyParam = EffectVisualDummyParam(*element->m_position.m_dummyParam);
    // Slots without a template path are left out, so they take no share of the random choice: with
    // only the first and third filled, the list has two entries and each is drawn half of the
    // time.
    for (const BattleCore::SkillEffectInfo* info : {&element->m_effectInfo, &element->m_effectInfo2, &element->m_effectInfo3}) {
        if (!info->m_templatePath.empty()) m_listEffectInfo.push_back(info);
    }
}

// Without an element the mode is 0, which matches none of the position constants.
int32_t SkillEffectHandleComm::PosMode() const {
    return m_elem ? static_cast<int32_t>(m_elem->m_position.m_posMode) : 0;
}

int32_t SkillEffectHandleComm::DirType() const {
    return m_elem ? static_cast<int32_t>(m_elem->m_position.m_dirType) : 0;
}

const BattleCore::SkillEffectInfo* SkillEffectHandleComm::SelectEffectInfo() const {
    if (m_listEffectInfo.empty()) return nullptr;
    // The engine's generator: the battle's seeded one must not move.
    const int i = Engine::Random::Range(0, static_cast<int>(m_listEffectInfo.size()));
    // The index relies on Range leaving out its upper bound: with three entries it has to give 0,
    // 1 or 2.
    return m_listEffectInfo[static_cast<size_t>(i)];
}

// The info's own life time wins when it is positive; otherwise the minimum given to Init applies,
// clamped at zero. A life of 1.5 stays 1.5, a life of 0 with a minimum of 2.5 gives 2.5, and a
// life of 0 with a minimum of -1 gives 0.
float SkillEffectHandleComm::GetEffectTime(const BattleCore::SkillEffectInfo& info) const {
    const float life = F(info.m_lifeTime);
    return life > 0 ? life : std::max(m_mustLifeTime, 0.0f);
}

Vector3 SkillEffectHandleComm::GetEffectWorldPos(const Engine::Transform* dummy) const {
    return EffectUtil::GetEffectPos(dummy, m_posDummyParam);
}

EffectPos SkillEffectHandleComm::Conv2FollowEffectPos(GameActor* actor) const {
    EffectPos pos;
    pos.Init(actor, m_posDummyParam);
    return pos;
}

// Passing the direction test proves that m_elem is set, because DirType returns 0 without one;
// that is why it can be read below without a check. The extra turn about the y axis is made in
// fixed point before the conversion, and dropping y then keeps the effect upright.
Quaternion SkillEffectHandleComm::GetCasterRotation(GameActor* caster) const {
    if (DirType() != kDirAsCaster || caster == nullptr || caster->BindEntity == nullptr) return Quaternion::identity();
    BattleCore::TSVector forward = caster->BindEntity->Forward();
    const BattleCore::FP degrees = m_elem->m_position.m_effRotateValue;
    if (degrees != BattleCore::FP::Zero) forward = BattleCore::TSQuaternionUtil::RotateYAxis(forward, degrees);
    const Vector3 f = BattleCoreUtil::TsToVec(forward);
    return Quaternion::LookRotation(Vector3(f.x, 0, f.z));
}

// The target's own rotation is taken whole, tilt included, while the caster-to-target direction is
// flattened: from a caster at (1, 0, 1) to a target at (1, 3, 5) the difference is (0, 3, 4), and
// the effect looks along (0, 0, 4). Other direction types, or a missing caster, give the identity.
Quaternion SkillEffectHandleComm::GetTargetRotation(int32_t dirType, GameActor* caster, GameActor* target) const {
    if (target == nullptr) return Quaternion::identity();
    if (dirType == kDirAsTarget) return target->Rotation();
    if (dirType == kDirCasterToTarget && caster) {
        const Vector3 d = target->Position() - caster->Position();
        return Quaternion::LookRotation(Vector3(d.x, 0, d.z));
    }
    return Quaternion::identity();
}

// The caster may be null, as CreateWorldEffect passes it that way when the actor is gone. The
// info's show delay and its two reversal flags are handed over only here, not for following
// effects.
uint64_t SkillEffectHandleComm::CreateWorldPosEffect(const BattleCore::SkillEffectInfo& info, Vector3 position,
                                                     Quaternion rotation, GameActor* caster) {
    EffectParam param;
    param.Actor = caster;
    param.isFollowActorLeftRightReversion = info.m_effLeftRightReversion;
    param.isFollowActorUpDownreversion = info.m_effUpDownReversion;
    return EffectSys::Instance().CreateWorldPosEffect(info.m_templatePath, position, rotation, F(info.m_scale),
                                                      GetEffectTime(info), F(info.m_delayDestroyTime),
                                                      EffectNumLimitParam::Of(EffectNumLimitType::SkillEffect),
                                                      F(info.m_delayShowTime), Layer(info), &param);
}

// The rotation follows the dummy point only if the element asks for it; without an element the
// flag is false. The position comes from the dummy parameter prepared in Init, so no transform has
// to be passed in.
uint64_t SkillEffectHandleComm::CreateActorFollowEffect(GameActor* actor, const BattleCore::SkillEffectInfo& info,
                                                        Quaternion rotation) {
    const bool sync = m_elem && m_elem->m_position.m_syncRotateWithDummy;
    return EffectSys::Instance().CreateFollowingEffect(info.m_templatePath, Conv2FollowEffectPos(actor), rotation,
                                                       F(info.m_scale), GetEffectTime(info), F(info.m_delayDestroyTime),
                                                       sync, EffectNumLimitParam::Of(EffectNumLimitType::SkillEffect),
                                                       false, Layer(info));
}

uint64_t SkillEffectHandleComm::CreateCasterWorldEffect(GameActor* caster) {
    // The dummy point is looked up first, so a caster without one returns 0 before any random
    // number is drawn.
    Engine::Transform* dummy = EffectUtil::GetDummyPointTransform(caster);
    const BattleCore::SkillEffectInfo* info = dummy ? SelectEffectInfo() : nullptr;
    if (info == nullptr) return 0;
    return CreateWorldPosEffect(*info, GetEffectWorldPos(dummy), GetCasterRotation(caster), caster);
}

uint64_t SkillEffectHandleComm::CreateCasterFollowEffect(GameActor* caster) {
    // The transform is needed only as proof that the caster has a dummy point; the place to follow
    // is worked out by Conv2FollowEffectPos.
    if (EffectUtil::GetDummyPointTransform(caster) == nullptr) return 0;
    const BattleCore::SkillEffectInfo* info = SelectEffectInfo();
    return info ? CreateActorFollowEffect(caster, *info, GetCasterRotation(caster)) : 0;
}

uint64_t SkillEffectHandleComm::CreateCasterCenterEffect(GameActor* caster) {
    const BattleCore::SkillEffectInfo* info = GameActor::IsNull(caster) ? nullptr : SelectEffectInfo();
    if (info == nullptr) return 0;
    const Vector3 p = caster->Position();
    // The centre is meant across x only: a caster at (3, 1, 8) gets the effect at (0, 1, 8).
    return CreateWorldPosEffect(*info, Vector3(0, p.y, p.z), Quaternion::identity(), caster);
}

uint64_t SkillEffectHandleComm::CreateMapCenterEffect(GameActor* caster) {
    const BattleCore::SkillEffectInfo* info = GameActor::IsNull(caster) ? nullptr : SelectEffectInfo();
    if (info == nullptr) return 0;
    // Only the caster's height is kept, so a caster at (3, 1, 8) gives (0, 1, 0).
    return CreateWorldPosEffect(*info, Vector3(0, caster->Position().y, 0), Quaternion::identity(), caster);
}

void SkillEffectHandleComm::CreateWorldEffect(GameActor* caster, Vector3 position) {
    // A caster that is already gone is replaced by a plain null, so the effect is still shown at
    // the given position but is tied to no actor.
    if (const BattleCore::SkillEffectInfo* info = SelectEffectInfo())
        CreateWorldPosEffect(*info, position, Quaternion::identity(), GameActor::IsNull(caster) ? nullptr : caster);
}

void SkillEffectHandleComm::CreateTargetFollowEffect(GameActor* caster, const SkillShootTargetDataVisual& target) {
    const BattleCore::SkillEffectInfo* info = SelectEffectInfo();
    if (info == nullptr) return;
    // This direction cannot be computed without a caster, so the effect is dropped rather than
    // shown with a wrong rotation.
    if (DirType() == kDirCasterToTarget && GameActor::IsNull(caster)) return;
    GameActor* actor = target.m_target.get();
    if (actor == nullptr) {
        // get() returned null, but Existing() may still give the object behind the reference; it
        // is used for nothing but the name in the log.
        const GameActor* gone = target.m_target.Existing();
        DLogger::Warning("target is not exist[{0}]", gone ? gone->GetActorName() : std::string());
        return;
    }
    if (EffectUtil::GetDummyPointTransform(actor) == nullptr) return;
    CreateActorFollowEffect(actor, *info, GetTargetRotation(DirType(), caster, actor));
}

// ---- cast handles

void SkillHandleVisual::Init(SkillPlayDataVisual* playData) {
    // The back pointer needs no ownership, because the play record owns its handles. OnInit comes
    // last so that an override finds the caster, the skill id and the status already set.
    CasterActor = playData->m_casterActor;
    m_skillId = playData->m_skillId;
    m_playData = playData;
    Status = SkillHandleVisualStatus::ELEM_STATUS_INIT;
    OnInit();
}

void SkillHandleVisual::Start() {
    // A handle runs at most once per Init: a second Start, or a Start after Stop, is logged and
    // ignored.
    if (Status != SkillHandleVisualStatus::ELEM_STATUS_INIT) {
        DLogger::Error("invalid status skillId[{0}] element Type[{1}]", m_skillId, KindName());
        return;
    }
    Status = SkillHandleVisualStatus::ELEM_STATUS_RUN;
    OnStart(m_playData);
}

void SkillHandleVisual::Stop() {
    if (Status == SkillHandleVisualStatus::ELEM_STATUS_STOP) return;
    // Stopping a handle that never started only marks it as stopped, which makes a later Start
    // fail; OnStop is kept for handles that ran. The status changes before OnStop, so a nested
    // Stop returns at once.
    const bool running = Status == SkillHandleVisualStatus::ELEM_STATUS_RUN;
    Status = SkillHandleVisualStatus::ELEM_STATUS_STOP;
    if (running) OnStop();
}

void SkillHandleVisual::Destroy() {
    // A running handle gets OnStop before OnDestroy, so its effects are released even if the
    // simulation sent no stop. OnDestroy follows in each state, including a handle that was never
    // started.
    if (Status == SkillHandleVisualStatus::ELEM_STATUS_RUN) {
        Status = SkillHandleVisualStatus::ELEM_STATUS_STOP;
        OnStop();
    }
    OnDestroy();
}

void SkillEffectHandleVisual::OnStart(SkillPlayDataVisual* /*playData*/) {
    // With visuals off the handle still counts as running, but it has no effect ids, so the later
    // OnStop has nothing to destroy.
    if (!BattleVisualState::Visible) return;
    const int32_t mode = m_comm.PosMode();
    GameActor* caster = CasterActor.get();
    uint64_t id = 0;
    if (mode == kFollowCaster) {
        id = m_comm.CreateCasterFollowEffect(caster);
    } else if (mode == kCasterPos) {
        id = m_comm.CreateCasterWorldEffect(caster);
    } else {
        // EnumName can return null for a number outside the enum; the log then shows the number
        // itself.
        const char* name = BattleCore::EnumName(static_cast<BattleCore::SkillEffectPosMode>(mode));
        DLogger::Warning("invalid pos mode: {0}", name ? std::string(name) : std::to_string(mode));
    }
    // Id 0 means that nothing was created, so only real ids are kept for OnStop.
    if (id != 0) m_listEffect.push_back(id);
}

void SkillEffectHandleVisual::OnStop() {
    for (uint64_t id : m_listEffect) EffectSys::Instance().DestroyEffect(id, false);
    // Clearing the list keeps a later stop from destroying the same ids again.
    m_listEffect.clear();
}

void SkillLineEffectHandleVisual::OnStart(SkillPlayDataVisual* /*playData*/) {
    if (!BattleVisualState::Visible) return;
    const BattleCore::SkillEffectInfo& info = m_elemData->m_effectInfo;
    EffectPos pos;
    // The line takes its start from the element's own dummy parameter and not from
    // SkillEffectHandleComm, so there is one template and no random choice. Its id is kept for
    // EndLine.
    pos.Init(CasterActor.get(), m_elemData->m_dummyParam);
    m_lineEffectId = EffectSys::Instance().CreateLineRenderEffect(
        info.m_templatePath, pos, Quaternion::AngleAxis(F(m_elemData->m_rotateDegree), Vector3::up()), F(info.m_scale),
        F(info.m_lifeTime), F(info.m_delayDestroyTime), true, 0, m_elemData->m_maxCheckReflectCount,
        F(m_elemData->m_maxDistance), EffectNumLimitParam::Of(EffectNumLimitType::SkillEffect), false);
}

void SkillLineEffectHandleVisual::EndLine() {
    if (m_lineEffectId != 0) EffectSys::Instance().DestroyEffect(m_lineEffectId, false);
    // Setting the id back to 0 makes a repeated call harmless and also covers a line that was
    // never created.
    m_lineEffectId = 0;
}

void SkillSoundHandleVisual::OnStart(SkillPlayDataVisual* /*playData*/) {
    if (!BattleVisualState::Visible) return;
    PlayWorldSound(m_elemData->m_audioConfig.m_soundResId, CasterActor.get());
}

// ---- play records

void SkillPlayDataVisual::InitFromPool() {
    // Neither the handle list nor the token is reset here. Destroy empties both, so it must have
    // run before a record is used again.
    m_skillGID = 0;
    m_skillId = 0;
    m_skillDispId = 0;
    m_dispData.reset();
    m_casterActor = nullptr;
    m_inter = nullptr;
}

void SkillPlayDataVisual::Create(GameActor* caster, const BattleCore::EntityVisualSkillPlayParam& param) {
    m_skillGID = param.m_skillGID;
    m_skillId = param.m_skillId;
    m_skillDispId = param.m_skillDispId;
    m_dispData = param.m_dispData;
    m_casterActor = caster;
    // The callbacks are connected last, because each new handle copies the caster and the skill id
    // from this record in its Init. Without play data the record exists but receives no handles.
    if (param.m_entityPlayData) InitVisualInter(param.m_entityPlayData->VisualInterface.get());
}

void SkillPlayDataVisual::InitVisualInter(BattleCore::SkillPlayVisualInterface* inter) {
    m_inter = inter;
    if (inter == nullptr) return;
    // The simulation may keep calling after this record went back to its pool: each callback holds the
    // token of this use only.
    m_alive = std::make_shared<const char>(0);
    // The lambdas must hold the token weakly; a shared copy would keep it alive and the test would
    // never fail. If a record serves skill A, is freed and then serves skill B, A's callbacks
    // still point to a valid object, but their token has expired, so they cannot add handles to B
    // or stop B's.
    std::weak_ptr<const char> alive = m_alive;
    inter->OnCreateEffectHandle = [this, alive](uint32_t id, const BattleCore::SkillElemEffect& e) {
        if (!alive.expired()) AddHandle(std::make_unique<SkillEffectHandleVisual>(id, e));
    };
    inter->OnCreateLineEffectHandle = [this, alive](uint32_t id, const BattleCore::SkillElemLineEffect& e) {
        if (!alive.expired()) AddHandle(std::make_unique<SkillLineEffectHandleVisual>(id, e));
    };
    inter->OnCreateSoundHandle = [this, alive](uint32_t id, const BattleCore::SkillElemSound& e) {
        if (!alive.expired()) AddHandle(std::make_unique<SkillSoundHandleVisual>(id, e));
    };
    inter->OnHandleStart = [this, alive](uint32_t id) {
        if (!alive.expired()) OnHandleStart(id);
    };
    inter->OnHandleStop = [this, alive](uint32_t id) {
        if (!alive.expired()) OnHandleStop(id);
    };
    inter->OnHandleDestroy = [this, alive](uint32_t id) {
        if (!alive.expired()) OnHandleDestroy(id);
    };
}

void SkillPlayDataVisual::AddHandle(std::unique_ptr<SkillHandleVisual> handle) {
    // Init gives the handle its link to this record before it enters the list, so a handle found
    // by id is ready to start.
    handle->Init(this);
    m_listHandle.push_back(std::move(handle));
}

// A plain search over the handles of one cast. An unknown id is logged and gives null, which the
// start and stop callbacks then ignore.
SkillHandleVisual* SkillPlayDataVisual::FindHandle(uint32_t handleId) const {
    for (const auto& h : m_listHandle) {
        if (h->m_skillHandleGID == handleId) return h.get();
    }
    DLogger::Error("find handle failed: {0}, SkillID[{1}]", handleId, m_skillId);
    return nullptr;
}

void SkillPlayDataVisual::OnHandleStart(uint32_t id) {
    if (SkillHandleVisual* h = FindHandle(id)) h->Start();
}

void SkillPlayDataVisual::OnHandleStop(uint32_t id) {
    if (SkillHandleVisual* h = FindHandle(id)) h->Stop();
}

void SkillPlayDataVisual::OnHandleDestroy(uint32_t id) {
    for (auto it = m_listHandle.begin(); it != m_listHandle.end(); ++it) {
        if ((*it)->m_skillHandleGID != id) continue;
        // The handle leaves the list before its Destroy runs, so code called from there can
        // neither find it again nor upset this iterator. The local pointer frees it on return.
        std::unique_ptr<SkillHandleVisual> handle = std::move(*it);
        m_listHandle.erase(it);
        handle->Destroy();
        return;
    }
    DLogger::Error("find handle failed: {0}, SkillID[{1}]", id, m_skillId);
}

void SkillPlayDataVisual::Destroy() {
    // The token goes first, so from here on the simulation's callbacks do nothing. The handles
    // then move to a local list, and the record is already empty while they are being destroyed.
    // They still reach the caster through their own copy of the reference.
    m_alive.reset();
    m_inter = nullptr;
    m_casterActor = nullptr;
    std::vector<std::unique_ptr<SkillHandleVisual>> handles = std::move(m_listHandle);
    m_listHandle.clear();
    for (auto& h : handles) h->Destroy();
}

// ---- repeating skills

bool SkillVisualUtil::CanTriggerTarget(const BattleCore::SkillRepeatTriggleParam* triggleParam,
                                       const SkillShootTargetDataVisual& targetData) {
    // A missing parameter counts as both flags off, so only a live target that was hit triggers.
    // The two conditions are tested one after the other: a target both missed and dead needs both
    // flags, and with only the miss flag set it fails the second test.
    const bool missTriggers = triggleParam != nullptr && triggleParam->m_isMissTriggle;
    const bool deadTriggers = triggleParam != nullptr && triggleParam->m_isDeadTriggle;
    if (targetData.m_isMiss && !missTriggers) return false;
    if (targetData.m_isDead && !deadTriggers) return false;
    return true;
}

void SkillRepeatEffectHandleVisual::OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual& data) {
    if (!BattleVisualState::Visible) return;
    // A shot creates something only in the two target modes; other modes are silently passed over.
    // The ids returned are not kept, so this handle has no means to end these effects later.
    const int32_t mode = PosMode();
    if (mode == kFollowTarget) {
        m_comm.CreateTargetFollowEffect(caster, data);
        return;
    }
    if (mode != kTargetPos) return;
    // The rotation from caster to target needs both ends, so without a caster no effect is placed.
    if (m_comm.DirType() == kDirCasterToTarget && GameActor::IsNull(caster)) return;
    const BattleCore::SkillEffectInfo* info = m_comm.SelectEffectInfo();
    GameActor* target = data.m_target.get();
    if (info == nullptr) return;
    if (target == nullptr) {
        DLogger::Error("target is not exist");
        return;
    }
    // An actor can exist without a dummy point to place the effect on, so this is checked apart
    // from the missing target and logged with the skill id.
    Engine::Transform* dummy = EffectUtil::GetDummyPointTransform(target);
    if (dummy == nullptr) {
        DLogger::Error("skill[{0}] target without model: {1}", m_skillId, target->GetActorName());
        return;
    }
    m_comm.CreateWorldPosEffect(*info, m_comm.GetEffectWorldPos(dummy), m_comm.GetTargetRotation(m_comm.DirType(), caster, target),
                                caster);
}

void SkillRepeatEffectHandleVisual::OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) {
    // Only the hit position mode reacts to scene hits. The effect stands exactly at the hit point
    // with no rotation.
    if (!BattleVisualState::Visible || PosMode() != kHitPos) return;
    m_comm.CreateWorldEffect(caster, triggerData.hitPos);
}

void SkillRepeatEffectHandleVisual::OnSelfTrigger(GameActor* caster) {
    if (!BattleVisualState::Visible) return;
    // The caster may be null here, since the manager passes its actor reference on unchecked; the
    // creation methods then find no dummy point and create nothing.
    const int32_t mode = PosMode();
    if (mode == kFollowCaster) m_comm.CreateCasterFollowEffect(caster);
    if (mode == kCasterPos) m_comm.CreateCasterWorldEffect(caster);
}

void SkillRepeatEffectHandleVisual::OnScreenEdgeTrigger(GameActor* caster, const HitScreenEdgeDataVisual& screenEdgeData) {
    // Screen-edge effects show even while the battle's visuals are off.
    switch (PosMode()) {
        case kCasterPos:
            m_comm.CreateCasterWorldEffect(caster);
            break;
        case kFollowCaster:
            m_comm.CreateCasterFollowEffect(caster);
            break;
        case kHitPos:
            // The dummy offset is added to the hit point by hand, as no transform is involved: a
            // hit at (4, 0, 2) with an offset of (0, 1, 0) places the effect at (4, 1, 2).
            m_comm.CreateWorldEffect(caster, screenEdgeData.hitPos + m_comm.DummyOffset());
            break;
        case kCasterCenter:
            m_comm.CreateCasterCenterEffect(caster);
            break;
        case kMapCenter:
            m_comm.CreateMapCenterEffect(caster);
            break;
        // The target modes end here, because a screen-edge hit carries no target.
        default:
            break;
    }
}

void SkillRepeatEffectHandleVisual::OnEnergyStorageTrigger(GameActor* caster) {
    if (!BattleVisualState::Visible || GameActor::IsNull(caster)) return;
    ActorDisplayCmpt* display = caster->Display();
    if (display == nullptr || !display->CanCreateEnergyEffect()) return;
    EffectSys& sys = EffectSys::Instance();
    // The caster shows one energy effect at a time, and its id is kept on the display component,
    // so it is shared by all energy handles of that actor. A trigger with the same template leaves
    // the running effect alone instead of restarting it; a different one removes the old effect
    // first.
    if (EffectObject* old = sys.GetEffectObject(display->EnergyEffectIDCache())) {
        if (old->EffectPath() == m_elemData->m_effectInfo.m_templatePath) return;
        old->Destroy();
    }
    const int32_t mode = PosMode();
    if (mode == kFollowCaster) display->SetEnergyEffectIDCache(m_comm.CreateCasterFollowEffect(caster));
    if (mode == kCasterPos) display->SetEnergyEffectIDCache(m_comm.CreateCasterWorldEffect(caster));
}

void SkillRepeatSoundHandleVisual::OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual& data) {
    if (!BattleVisualState::Visible) return;
    const bool atTarget = static_cast<int32_t>(m_elemData->m_audioConfig.m_posType) == kSoundTarget;
    // If the sound belongs at the target and the target is gone, nothing is played; it does not
    // fall back to the caster. Other position types use the caster.
    PlayWorldSound(m_elemData->m_audioConfig.m_soundResId, atTarget ? data.m_target.get() : caster);
}

void SkillRepeatSoundHandleVisual::OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) {
    if (!BattleVisualState::Visible) return;
    const int32_t sound = m_elemData->m_audioConfig.m_soundResId;
    if (static_cast<int32_t>(m_elemData->m_audioConfig.m_posType) == kSoundHitPos) {
        // The hit point has no actor, so the helper cannot be used and its tests for id 0 and an
        // unset hook are repeated here. This branch also works without a caster.
        if (sound != 0 && ActorHooks::PlayWorldSound) ActorHooks::PlayWorldSound(sound, triggerData.hitPos);
        return;
    }
    PlayWorldSound(sound, caster);
}

void SkillRepeatSoundHandleVisual::OnSelfTrigger(GameActor* caster) {
    if (!BattleVisualState::Visible) return;
    PlayWorldSound(m_elemData->m_audioConfig.m_soundResId, caster);
}

SkillRepeatVisualMgr::~SkillRepeatVisualMgr() {
    // The token must go before the handles, so that a callback arriving while they are destroyed
    // finds it expired and leaves the list alone.
    m_alive.reset();
    for (auto& h : m_listHandle) h->Destroy();
}

void SkillRepeatVisualMgr::Init(BattleCore::SkillRepeatVisualInterface* inter) {
    // Unlike a play record, the manager makes no new token here: it is not reused, so the one it
    // already holds covers its whole life.
    m_inter = inter;
    if (inter == nullptr) return;
    // The simulation may keep the callbacks after this manager is gone.
    std::weak_ptr<const char> alive = m_alive;
    inter->OnCreateEffectHandle = [this, alive](uint32_t id, uint32_t skillId, const BattleCore::SkillElemEffect& e) {
        if (!alive.expired()) OnCreateEffectHandle(id, skillId, e);
    };
    inter->OnCreateSoundHandle = [this, alive](uint32_t id, uint32_t skillId, const BattleCore::SkillElemSound& e) {
        if (!alive.expired()) OnCreateSoundHandle(id, skillId, e);
    };
    inter->OnDestroyHandle = [this, alive](uint32_t id, uint32_t skillId) {
        if (!alive.expired()) OnDestroyHandle(id, skillId);
    };
    inter->OnSelfDestroy = [this, alive] {
        if (!alive.expired()) OnSelfDestroy();
    };
    inter->OnShootTarget = [this, alive](uint32_t id, uint32_t skillId, const BattleCore::SkillShootTargetData& data) {
        if (!alive.expired()) OnShootTarget(id, skillId, data);
    };
    inter->OnTranslateFinish = [this, alive](uint32_t id, uint32_t skillId) {
        if (!alive.expired()) OnTranslateFinish(id, skillId);
    };
    inter->OnHitScene = [this, alive](uint32_t id, uint32_t skillId, const BattleCore::HitWallTriggerData& data) {
        if (!alive.expired()) OnHitScene(id, skillId, data);
    };
    inter->OnSelfTrigger = [this, alive](uint32_t id, uint32_t skillId) {
        if (!alive.expired()) OnSelfTrigger(id, skillId);
    };
    inter->OnEnergyStorageTrigger = [this, alive](uint32_t id, uint32_t skillId) {
        if (!alive.expired()) OnEnergyStorageTrigger(id, skillId);
    };
    inter->OnScreenEdgeTrigger = [this, alive](uint32_t id, uint32_t skillId, const BattleCore::HitScreenEdgeTriggerData& data) {
        if (!alive.expired()) OnScreenEdgeTrigger(id, skillId, data);
    };
}

void SkillRepeatVisualMgr::AddHandle(std::unique_ptr<SkillRepeatHandleVisual> handle, uint32_t skillId) {
    // The reference is taken before the move, because the pointer is empty afterwards. The handle
    // itself stays where it is on the heap, so Init can still be called once the list owns it.
    SkillRepeatHandleVisual& added = *handle;
    m_listHandle.push_back(std::move(handle));
    added.Init(skillId);
}

// The handle id alone decides the match; the skill id serves only the log message.
SkillRepeatHandleVisual* SkillRepeatVisualMgr::FindHandle(uint32_t handleGID, uint32_t skillId) const {
    for (const auto& h : m_listHandle) {
        if (h->m_handleGID == handleGID) return h.get();
    }
    DLogger::EditorFatal("find repeat visual handle failed:{0}, SKillID[{1}]", handleGID, skillId);
    return nullptr;
}

void SkillRepeatVisualMgr::OnCreateEffectHandle(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillElemEffect& elemData) {
    AddHandle(std::make_unique<SkillRepeatEffectHandleVisual>(handleGID, elemData), skillId);
}

void SkillRepeatVisualMgr::OnCreateSoundHandle(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillElemSound& elemData) {
    AddHandle(std::make_unique<SkillRepeatSoundHandleVisual>(handleGID, elemData), skillId);
}

void SkillRepeatVisualMgr::OnDestroyHandle(uint32_t handleGID, uint32_t skillId) {
    // This first search is there for its log message on an unknown id. The loop then looks for the
    // same object again, because erasing needs an iterator.
    SkillRepeatHandleVisual* found = FindHandle(handleGID, skillId);
    if (found == nullptr) return;
    for (auto it = m_listHandle.begin(); it != m_listHandle.end(); ++it) {
        if (it->get() != found) continue;
        std::unique_ptr<SkillRepeatHandleVisual> handle = std::move(*it);
        // As with cast handles, the entry is removed before Destroy, so nothing called from there
        // can find it.
        m_listHandle.erase(it);
        handle->Destroy();
        return;
    }
}

void SkillRepeatVisualMgr::OnShootTarget(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillShootTargetData& shootData) {
    SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId);
    if (handle == nullptr) return;
    BattleCore::ActorEntity* target = shootData.m_target.get();
    // A shot at an entity that has no actor on the client is logged and dropped before it reaches
    // the handle. The target itself can be null, so the log falls back to zeros.
    if (ActorManager::Instance().GetActorByEntity(target) == nullptr) {
        DLogger::Error("OnShootTarget find actor failed, ActorID[{0}] Type[{1}]", target ? target->ActorID : 0u,
                       target ? static_cast<int32_t>(target->ActorType()) : 0);
        return;
    }
    // The manager's own actor may be gone by now, in which case the handle receives a null caster
    // and has to cope with it.
    handle->OnShootTarget(m_ownActor.get(), ToVisual(shootData));
}

void SkillRepeatVisualMgr::OnTranslateFinish(uint32_t handleGID, uint32_t skillId) {
    if (SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId)) handle->OnTranslateFinish(m_ownActor.get());
}

void SkillRepeatVisualMgr::OnHitScene(uint32_t handleGID, uint32_t skillId, const BattleCore::HitWallTriggerData& triggerData) {
    SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId);
    if (handle == nullptr) return;
    HitWallTriggerDataVisual data;
    // Fixed-point values are converted at this border, so the handles work with engine vectors
    // only.
    data.hitPos = BattleCoreUtil::TsToVec(triggerData.hitPos);
    handle->OnHitScene(m_ownActor.get(), data);
}

void SkillRepeatVisualMgr::OnSelfTrigger(uint32_t handleGID, uint32_t skillId) {
    if (SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId)) handle->OnSelfTrigger(m_ownActor.get());
}

void SkillRepeatVisualMgr::OnScreenEdgeTrigger(uint32_t handleGID, uint32_t skillId,
                                               const BattleCore::HitScreenEdgeTriggerData& screenEdgeData) {
    SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId);
    if (handle == nullptr) return;
    HitScreenEdgeDataVisual data;
    // All three vectors are passed on, although the effect handle uses just the hit position.
    data.hitPos = BattleCoreUtil::TsToVec(screenEdgeData.hitPos);
    data.hitNormal = BattleCoreUtil::TsToVec(screenEdgeData.hitNormal);
    data.hitInDir = BattleCoreUtil::TsToVec(screenEdgeData.hitInDir);
    handle->OnScreenEdgeTrigger(m_ownActor.get(), data);
}

void SkillRepeatVisualMgr::OnEnergyStorageTrigger(uint32_t handleGID, uint32_t skillId) {
    if (SkillRepeatHandleVisual* handle = FindHandle(handleGID, skillId)) handle->OnEnergyStorageTrigger(m_ownActor.get());
}

// ---- the caster component

void SkillCasterVisualCmpt::Awake() {
    using E = BattleCore::EntityVisualEvent;
    // The listeners receive only an event id. The play, destroy and repeat-manager handlers fetch
    // their parameters from the entity with it, while the two animation handlers ignore it and
    // read the current values from the entity's runtime.
    AddEntityEventListener(E::ACTOR_SKILL_PLAY, &SkillCasterVisualCmpt::OnSkillPlay);
    AddEntityEventListener(E::ACTOR_SKILL_DESTROY, &SkillCasterVisualCmpt::OnSkillDestroy);
    AddEntityEventListener(E::ACTOR_SKILL_ANIM_ID_CHANGE, &SkillCasterVisualCmpt::OnSkillAnimChanged);
    AddEntityEventListener(E::ACTOR_SKILL_ANIM_SCALE_CHANGE, &SkillCasterVisualCmpt::OnSkillAnimScaleChanged);
    AddEntityEventListener(E::ACTOR_SKILL_CREATE_REPEAT_MGR, &SkillCasterVisualCmpt::OnCreateRepeatMgr);
}

void SkillCasterVisualCmpt::OnSkillPlay(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentParam<BattleCore::EntityVisualSkillPlayParam>(actor, eventId);
    if (param == nullptr) {
        DLogger::Error("invalid play skill visual event param: {0}", actor ? actor->GetActorName() : std::string());
        return;
    }
    std::unique_ptr<SkillPlayDataVisual> play = GameMemPool<SkillPlayDataVisual>::Instance().Alloc();
    play->Create(actor, *param);
    // The map holds a bare pointer for lookup and m_listRunning owns the record. Moving the owning
    // pointer into the list does not move the record, so the map entry stays valid.
    m_dictSkillPlay[play->m_skillGID] = play.get();
    m_listRunning.push_back(std::move(play));
}

void SkillCasterVisualCmpt::OnSkillDestroy(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentParam<BattleCore::EntityVisualSkillDestroyParam>(actor, eventId);
    if (param == nullptr) {
        DLogger::Error("invalid play skill visual event param: {0}", actor ? actor->GetActorName() : std::string());
        return;
    }
    auto it = m_dictSkillPlay.find(param->m_skillGID);
    if (it == m_dictSkillPlay.end()) {
        DLogger::EditorFatal("Invalid skillGId: {0} from {1}", param->m_skillGID, actor ? actor->GetActorName() : std::string());
        return;
    }
    SkillPlayDataVisual* play = it->second;
    // The map entry goes before the record is freed, so no lookup can return a record that is back
    // in the pool.
    m_dictSkillPlay.erase(it);
    DestroyPlay(play);
}

// Takes the record out of the owning list and gives it back to the pool, after which the caller
// must not use the pointer. The map is left untouched, so each caller has to clear its entry
// there. An unknown pointer is ignored.
void SkillCasterVisualCmpt::DestroyPlay(SkillPlayDataVisual* play) {
    for (auto it = m_listRunning.begin(); it != m_listRunning.end(); ++it) {
        if (it->get() != play) continue;
        std::unique_ptr<SkillPlayDataVisual> owned = std::move(*it);
        m_listRunning.erase(it);
        GameMemPool<SkillPlayDataVisual>::Instance().Free(std::move(owned));
        return;
    }
}

// An unknown id gives null without a log message, so the caller decides whether that is an error.
SkillPlayDataVisual* SkillCasterVisualCmpt::FindPlay(uint32_t skillGID) const {
    auto it = m_dictSkillPlay.find(skillGID);
    return it == m_dictSkillPlay.end() ? nullptr : it->second;
}

void SkillCasterVisualCmpt::OnSkillAnimChanged(int32_t) {
    GameActor* actor = OwnActor();
    // The index is pulled from the entity's runtime and not from the event. If the actor, its
    // animator, its entity or the runtime is absent, the change is dropped and not stored for
    // later.
    if (actor && actor->Animator() && actor->BindEntity && actor->BindEntity->VisualRuntime)
        actor->Animator()->SetInteger(AnimatorParamDefine::SkillIndex(), actor->BindEntity->VisualRuntime->SkillAnimIndex());
}

void SkillCasterVisualCmpt::OnSkillAnimScaleChanged(int32_t) {
    GameActor* actor = OwnActor();
    if (actor && actor->Animator() && actor->BindEntity && actor->BindEntity->VisualRuntime)
        actor->Animator()->SetFloat(AnimatorParamDefine::SkillSpeedScale(), actor->BindEntity->VisualRuntime->SkillAnimScale());
}

void SkillCasterVisualCmpt::OnCreateRepeatMgr(int32_t eventId) {
    GameActor* actor = OwnActor();
    const auto* param = CurrentParam<BattleCore::EntityVisualSkillCreateRepeatMgrParam>(actor, eventId);
    if (param == nullptr) return;
    // A second event replaces the manager. The new one is built first, then the assignment
    // destroys the old one, which ends its handles and disables its callbacks, and only then are
    // the new callbacks connected.
    m_repeatMgr = std::make_unique<SkillRepeatVisualMgr>(actor);
    m_repeatMgr->Init(param->visualInter);
}

// Each pass removes the last record from the list, so the loop ends and the newest skills go
// first. The map keeps stale pointers during the loop and is cleared straight after it.
void SkillCasterVisualCmpt::OnDestroy() {
    while (!m_listRunning.empty()) DestroyPlay(m_listRunning.back().get());
    m_dictSkillPlay.clear();
    m_repeatMgr.reset();
}

}  // namespace KyvGame
