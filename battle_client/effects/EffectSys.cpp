/*
 * Runs battle effects from request to release. A create call passes the limit check in
 * BeginCreate, takes a pooled record with an anchor transform, places the anchor and starts an
 * asynchronous load whose result lands in OnLoaded. From then on OnLateUpdate drives the record
 * through its delayed show, its lifetime, its fade-out wait and, for follow, line and connection
 * types, its placement. Records are owned by the id map and walked through a separate list of raw
 * pointers, so a removal has to touch both. Anchors sit under one root at the origin, which is why
 * world positions are written as local ones.
 */
#include "battle_client/effects/EffectSys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/actor/ActorEntity.h"
#include "battle/skilldisp/SkillDispParams.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/app/GameTime.h"
#include "core/services/DEngineUtil.h"
#include "core/services/ScriptBehaviour.h"
#include "core/util/StackTrace.h"
#include "core/util/WukUtil.h"
#include "engine/media/Renderer.h"
#include "platform/CrashReport.h"
#include "startup/resource/DResources.h"

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace KyvGame {

namespace {

// Delays up to this value count as no delay at all, so the effect shows as soon as it is loaded.
constexpr float kDelayShowThreshold = 0.001f;
constexpr float kDefaultLineDistance = 100;
// Compared with a squared length: 1e-10 is 1e-5 squared, so an offset shorter than 1e-5 is treated
// as zero.
constexpr float kMinOffsetSqr = 1e-10f;
constexpr float kMinDirLen = 1e-5f;

// Turns a uniform scale into a mirrored one for an actor whose forward x is negative. With scale 2
// the left-right flag gives (-2, 2, 2) and the up-down flag gives (2, 2, -2). The left-right flag
// wins when both are set, and without a parameter, an actor or its bound entity the scale stays
// uniform.
Vector3 MirrorScale(float s, const EffectParam* param) {
    if (param == nullptr) return {s, s, s};
    GameActor* actor = param->Actor.get();
    if (actor == nullptr || actor->BindEntity == nullptr) return {s, s, s};
    const bool facesLeft = BattleCoreUtil::TsToVec(actor->BindEntity->Forward()).x < 0;
    if (param->isFollowActorLeftRightReversion) return facesLeft ? Vector3(-s, s, s) : Vector3(s, s, s);
    if (param->isFollowActorUpDownreversion && facesLeft) return {s, s, -s};
    return {s, s, s};
}

}  // namespace

// ---- limits

EffectNumLimitCtrl::EffectNumLimitCtrl() : m_effectNumLimitCnt{500, 100, 100, 50, 4, 10, 15, 20, 20, 10} {}

// The map's operator[] starts a kind not seen before at 0, so the first call leaves it at 1.
void EffectNumLimitCtrl::AddCnt(EffectNumLimitType kind) { ++m_effectNumRecord[kind]; }

// Pairs with one AddCnt of the same kind. An unknown or already empty kind is reported and left
// untouched.
void EffectNumLimitCtrl::DecCnt(EffectNumLimitType kind) {
    auto it = m_effectNumRecord.find(kind);
    if (it == m_effectNumRecord.end() || it->second <= 0) {
        DLogger::EditorFatal("effectNum error.");
        return;
    }
    --it->second;
}

bool EffectNumLimitCtrl::CheckCnt(EffectNumLimitType kind) const {
    if (kind == EffectNumLimitType::NotLimit) return true;
    const int limit = GetEffectLimitCnt(kind);
    // A limit of -1 means unlimited. The comparison is strict: a kind limited to 4 accepts a
    // request while 3 are live and refuses it at 4.
    return limit == -1 || GetCnt(kind) < limit;
}

int EffectNumLimitCtrl::GetEffectLimitCnt(EffectNumLimitType kind) const {
    const auto i = static_cast<size_t>(kind);
    // A kind outside the table gets limit 0, so CheckCnt refuses it even when nothing of that kind
    // is live.
    return i < m_effectNumLimitCnt.size() ? m_effectNumLimitCnt[i] : 0;
}

int EffectNumLimitCtrl::GetCnt(EffectNumLimitType kind) const {
    auto it = m_effectNumRecord.find(kind);
    return it == m_effectNumRecord.end() ? 0 : it->second;
}

// ---- anchors

EffectVisualDummyParam::EffectVisualDummyParam(const BattleCore::SkillDummyParam& param)
    : m_posOffset(BattleCoreUtil::TsToVec(param.m_posOffset)) {}

// Leaves a fixed position with a default offset, not an invalid anchor: GetWorldPos still succeeds
// afterwards.
void EffectPos::Clear() {
    m_isActorPos = false;
    m_target = nullptr;
    m_dmParam = {};
}

void EffectPos::Init(GameActor* actor, const BattleCore::SkillDummyParam& param) {
    Init(actor, EffectVisualDummyParam(param));
}

void EffectPos::Init(GameActor* actor, const EffectVisualDummyParam& param) {
    m_isActorPos = true;
    m_target = actor;
    m_dmParam = param;
}

void EffectPos::Init(GameActor* actor, float offsetX, float offsetY, float offsetZ) {
    Clear();
    Init(actor, EffectVisualDummyParam(Vector3(offsetX, offsetY, offsetZ)));
}

// Swaps just the actor. An offset set by an earlier Init stays in m_dmParam and is applied to the
// new actor.
void EffectPos::Init(GameActor* actor) {
    m_isActorPos = true;
    m_target = actor;
}

void EffectPos::InitWorld(Vector3 pos) {
    Clear();
    m_dmParam.m_posOffset = pos;
}

// Fills outParam whatever the result is, so callers must test the returned transform before using
// the offset with it.
Transform* EffectPos::TryGetDummy(EffectVisualDummyParam& outParam) const {
    outParam = m_dmParam;
    return EffectUtil::GetDummyPointTransform(m_target.get());
}

// Resolves the anchor afresh on each call, so a moving actor is tracked. A fixed position succeeds
// without further checks; an actor anchor fails when the actor is gone, not visible or without a
// model, and then pos is zero and must not be used for placement.
bool EffectPos::GetWorldPos(Vector3& pos) const {
    if (!m_isActorPos) {
        pos = m_dmParam.m_posOffset;
        return true;
    }
    GameActor* actor = m_target.get();
    Transform* model = actor ? actor->ModelTrans() : nullptr;
    if (actor == nullptr || !actor->Visible() || model == nullptr) {
        pos = Vector3::zero();
        return false;
    }
    pos = EffectUtil::GetEffectPos(model, m_dmParam);
    return true;
}

bool EffectPos::GetWorldPosRot(Vector3& pos, Quaternion& rot) const {
    rot = Quaternion::identity();
    if (!GetWorldPos(pos)) return false;
    // GetWorldPos has just shown that the actor and its model exist, so this chain needs no null
    // checks. A fixed position keeps the identity rotation.
    if (m_isActorPos) rot = m_target.get()->ModelTrans()->rotation();
    return true;
}

Vector3 EffectUtil::GetEffectPos(const Transform* dmTrans, const EffectVisualDummyParam& param) {
    if (dmTrans == nullptr) return Vector3::zero();
    if (param.m_posOffset.sqrMagnitude() < kMinOffsetSqr) return dmTrans->position();
    // The offset is given in the model's space, so it goes through TransformVector before being
    // added and turns with the actor.
    return dmTrans->position() + dmTrans->TransformVector(param.m_posOffset);
}

Transform* EffectUtil::GetDummyPointTransform(const GameActor* actor) {
    return GameActor::IsNull(actor) ? nullptr : actor->ModelTrans();
}

// ---- records

void EffectObject::InitFromPool() {
    // Both calls go back to EffectSys: the anchor comes from its transform pool and the id from
    // its counter. The id has to be set here because CreateEffectObject files the record under it
    // right after the allocation.
    m_trans = EffectSys::Instance().AllocEffectObject();
    m_effectId = EffectSys::Instance().AllocEffectId();
    m_effectPath.clear();
    m_dontDestroyOnLoad = false;
    m_effectType = EffectObjectType::WorldPosType;
    m_effectParam = {};
    m_followPos.Clear();
    m_followLocalRot = Quaternion::identity();
    m_syncRotation = false;
    m_connectHeadPos.Clear();
    m_connectTailPos.Clear();
    m_hasConnectHead = false;
    m_effectSortingRecord = nullptr;
    // A fallback lifetime; BeginCreate overwrites it with the requested duration.
    m_durTime = 5;
    m_createTime = GameTime::time;
    m_delayDestroyTime = 0;
    m_delayShowTime = 0;
    m_waitVisibleTime = 0;
    m_destroy = false;
    m_delayDestroy = false;
    m_needSetGround = false;
    m_created = false;
    m_effectGo = nullptr;
    m_lineRender = nullptr;
    m_effectPosValid = true;
    m_visible = true;
    m_shown = true;
    m_lineMaxDistance = 0;
    m_forcedestroy = true;
    m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;
}

// Returns the record to an empty state and gives up what it holds. Each handle is nulled once
// released, so a second run finds nothing left to free, and the anchor cannot enter the pool
// twice.
void EffectObject::Destroy() {
    if (Engine::SceneObject* go = m_effectGo.get()) {
        RemoveSortingRecord();
        // The instance hangs under the anchor, and the anchor is about to go back to the pool for
        // another effect. Unhooking it first keeps the old picture from travelling along.
        go->transform()->SetParent(nullptr, false);
        WukUtil::SafeDestroy(go);
    }
    m_effectGo = nullptr;
    m_effectSortingRecord = nullptr;
    if (Transform* t = m_trans.get()) EffectSys::Instance().FreeEffectObject(t);
    m_trans = nullptr;
    // Ends the pending load's claim on this record, so an instance that arrives later fails the id
    // check in StartLoad and is destroyed there.
    m_oper.Cancel();
    m_lineRender = nullptr;
    m_created = false;
}

const std::vector<EffectSoringInfo>* EffectObject::GetSortingRecord() const {
    EffectOrderRecordBehaviour* record = m_effectSortingRecord.get();
    return record ? &record->OriginalSoringInfos() : nullptr;
}

// Marks the record as used, which makes any further Create call on it return without effect until
// InitFromPool clears the flag.
void EffectObject::Begin(const std::string& path, EffectObjectType type) {
    m_created = true;
    m_effectType = type;
    m_effectPath = path;
    if (Transform* t = m_trans.get()) t->sceneObject()->SetName(path);
}

// Call it last in each Create method, because OnLoaded depends on the type, the sort layer, the
// anchors and the visibility flags being in place already. Without an anchor nothing is loaded.
void EffectObject::StartLoad() {
    Transform* parent = m_trans.get();
    if (parent == nullptr) return;
    m_oper.Begin();
    // The id is captured by value. On arrival it is compared with the operation's current state,
    // which tells this request from one started later on the same pooled record.
    const uint32_t operId = m_oper.CurrOperId();
    WukGame::DResources::AllocSceneObjectAsync(
        m_effectPath,
        [this, operId](Engine::SceneObject* go) {
            // A record freed or reused meanwhile takes nothing.
            if (!m_oper.IsCurrOperValid(operId)) {
                // Nobody else holds an instance that arrives too late, so it is destroyed here
                // instead of staying in the scene.
                if (go) WukUtil::SafeDestroy(go);
                return;
            }
            OnLoaded(go);
        },
        parent, Vector3::zero(), Quaternion::identity(), true, &m_oper);
}

void EffectObject::ApplyDelayShow() {
    if (m_delayShowTime > kDelayShowThreshold) {
        m_visible = false;
        // Stores an absolute time. A delay of 0.5 set at time 10 gives 10.5, and LateUpdate shows
        // the effect on the first pass at or after that moment.
        m_waitVisibleTime = GameTime::time + m_delayShowTime;
    } else {
        m_visible = true;
    }
}

void EffectObject::CreateWorldEffect(const std::string& path, Vector3 pos, Quaternion rotation, float scale,
                                     SkillEffectSortlayer sortlayer, const EffectParam* param) {
    if (m_created) return;
    Begin(path, EffectObjectType::WorldPosType);
    if (param) m_effectParam = *param;
    m_sortlayer = sortlayer;
    if (Transform* t = m_trans.get()) {
        t->SetLocalPosition(pos);
        t->SetLocalRotation(rotation);
        // The mirror is worked out once from the direction the actor faces now; a later turn does
        // not change this effect.
        t->SetLocalScale(MirrorScale(scale, param));
    }
    ApplyDelayShow();
    StartLoad();
}

void EffectObject::CreateEffectAttachedEntity(const std::string& path, Transform* parent, Vector3 pos,
                                              Quaternion rotation, float scale, SkillEffectSortlayer sortlayer) {
    if (m_created) return;
    Begin(path, EffectObjectType::AttachedEntity);
    m_sortlayer = sortlayer;
    if (Transform* t = m_trans.get()) {
        // Parented before the local values are set, so that position, rotation and scale are read
        // in the parent's space. The parent then moves the effect, and LateUpdate has no placement
        // work for this type.
        t->SetParent(parent, false);
        t->SetLocalPosition(pos);
        t->SetLocalRotation(rotation);
        t->SetLocalScale({scale, scale, scale});
    }
    ApplyDelayShow();
    StartLoad();
}

void EffectObject::CreateFollowEffect(const std::string& path, const EffectPos& pos, Quaternion localRot, float scale,
                                      bool syncRot, SkillEffectSortlayer sortlayer) {
    if (m_created) return;
    PlaceFollow(path, EffectObjectType::FollowType, pos, localRot, scale, syncRot, sortlayer);
    StartLoad();
}

void EffectObject::CreateLineEffect(const std::string& path, const EffectPos& pos, Quaternion localRot, float scale,
                                    bool syncRot, float maxDistance) {
    if (m_created) return;
    PlaceFollow(path, EffectObjectType::LineRender, pos, localRot, scale, syncRot,
                SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
    // Zero or a negative distance selects the default of 100; a request for 30 stays 30. It is set
    // before the load because UpdateLineTarget computes the line's end from it.
    m_lineMaxDistance = maxDistance <= 0 ? kDefaultLineDistance : maxDistance;
    StartLoad();
}

void EffectObject::PlaceFollow(const std::string& path, EffectObjectType type, const EffectPos& pos,
                               Quaternion localRot, float scale, bool syncRot, SkillEffectSortlayer sortlayer) {
    Begin(path, type);
    m_sortlayer = sortlayer;
    Transform* t = m_trans.get();
    if (t) t->SetLocalScale({scale, scale, scale});
    m_syncRotation = syncRot;
    // With syncRot the rotation is stored and combined with the actor's on each update. Otherwise
    // it is written once to the anchor and later updates leave it alone.
    if (syncRot) {
        m_followLocalRot = localRot;
    } else if (t) {
        t->SetLocalRotation(localRot);
    }
    // Copied by value, so the caller's EffectPos may change or go away. The position itself is
    // first resolved when the instance arrives.
    m_followPos = pos;
}

void EffectObject::CreateConnectionEffect(const std::string& path, float scale, const EffectPos& start,
                                          const EffectPos& end) {
    if (m_created) return;
    Begin(path, EffectObjectType::ConnectionType);
    m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;
    if (Transform* t = m_trans.get()) t->SetLocalScale({scale, scale, scale});
    m_connectHeadPos = start;
    m_hasConnectHead = true;
    m_connectTailPos = end;
    StartLoad();
}

void EffectObject::SetVisible(bool visible) {
    // Kept for the instance still loading (a hide asked before it arrives holds); a loaded instance
    // switches at once, whatever its delayed show or anchor say.
    m_shown = visible;
    if (Engine::SceneObject* go = m_effectGo.get()) go->SetActive(visible);
}

// Takes over the loaded instance and places it at once, since the update methods skip records
// without an instance and the anchor may still stand where its last effect left it. On a failed
// load the record stays alive without a picture and keeps its place in the limit count until it
// expires or is destroyed.
void EffectObject::OnLoaded(Engine::SceneObject* go) {
    if (go == nullptr) {
        WukGame::DCrashReport::ReportException("CreateEffectObject Exception", "goEffect is null, path is " + m_effectPath,
                                               CurrentStackTrace());
        return;
    }
    SetEffectGo(go);
    switch (m_effectType) {
        case EffectObjectType::FollowType:
            UpdateFollowPos();
            UpdateLineTarget();
            break;
        case EffectObjectType::LineRender:
            // The line's points come with the first late update.
            UpdateFollowPos();
            break;
        case EffectObjectType::ConnectionType:
            UpdateConnectPos();
            break;
        default:
            break;
    }
}

void EffectObject::SetEffectGo(Engine::SceneObject* go) {
    if (Engine::SceneObject* old = m_effectGo.get(); old && old != go) {
        // The sorting record belongs to the old instance and has to come off before that instance
        // is destroyed.
        RemoveSortingRecord();
        WukUtil::SafeDestroy(old);
    }
    m_effectGo = go;
    if (go == nullptr) return;
    const int layer = GameLayer::EffectLayer();
    go->VisitPreOrder(true, [layer](const Engine::SceneObject* o) {
        if (o->layer() != layer) const_cast<Engine::SceneObject*>(o)->SetLayer(layer);
        return true;
    });
    // The requested scale is on the anchor. Left at an authored 1.5 under an anchor scaled by 2,
    // the picture would come out at 3.
    go->transform()->SetLocalScale(Vector3::one());
    if (m_effectType == EffectObjectType::ConnectionType) {
        m_lineRender = WukGame::DScriptBehaviour::GetComplexLineRenderCmpt(go, true);
    } else if (m_effectType == EffectObjectType::LineRender) {
        m_lineRender = WukGame::DScriptBehaviour::GetLineRenderCmpt(go, true);
    }
    m_needSetGround = false;
    ResetRander();
    // Done last because the instance can arrive while its delay is still running, after a hide, or
    // before its anchor has been found valid.
    RefreshVisible();
}

EffectOrderRecordBehaviour* EffectObject::EffectSortingRecord() {
    Engine::SceneObject* go = m_effectGo.get();
    if (go == nullptr) return nullptr;
    EffectOrderRecordBehaviour* record = m_effectSortingRecord.get();
    // A record found on another instance is of no use for this one, so a new one is added to the
    // current instance.
    if (record == nullptr || record->sceneObject() != go) {
        record = WukGame::DEngineUtil::AddBehaviour<EffectOrderRecordBehaviour>(go);
        m_effectSortingRecord = record;
    }
    record->RefreshShader();
    return record;
}

void EffectObject::RemoveSortingRecord() {
    if (EffectOrderRecordBehaviour* record = m_effectSortingRecord.get()) Engine::DestroyImmediate(record);
    m_effectSortingRecord = nullptr;
}

void EffectObject::ResetRander() {
    // Makes sure the sorting record exists before the order is refreshed, since GetSortingRecord
    // returns null without it.
    EffectSortingRecord();
    ActorSortingHelper::RefreshEffectOrder(this, static_cast<int>(m_sortlayer));
}

void EffectObject::RefreshVisible() {
    // All three conditions must hold: the anchor resolves, the delayed show is over and the owner
    // has not hidden the effect. One of them turning true does not override the others here.
    if (Engine::SceneObject* go = m_effectGo.get()) go->SetActive(m_effectPosValid && m_visible && m_shown);
}

void EffectObject::SetEffectPosValid(bool valid) {
    // The update methods report validity each frame; leaving early on an unchanged value avoids
    // switching the instance again and again.
    if (m_effectPosValid == valid) return;
    m_effectPosValid = valid;
    RefreshVisible();
}

void EffectObject::UpdateFollowPos() {
    Transform* t = m_trans.get();
    if (!m_effectGo || t == nullptr) return;
    Vector3 pos;
    Quaternion rot = Quaternion::identity();
    const bool ok = m_syncRotation ? m_followPos.GetWorldPosRot(pos, rot) : m_followPos.GetWorldPos(pos);
    if (!ok) {
        // The anchor keeps its last position while the effect is hidden. Once the actor resolves
        // again, the same method shows the effect and moves it on.
        SetEffectPosValid(false);
        return;
    }
    SetEffectPosValid(true);
    // The anchor's parent is the effect root at the origin, so the world position can be written
    // as a local one.
    t->SetLocalPosition(pos);
    // The order matters: the actor's rotation comes first and the stored one is applied inside it.
    // An actor turned 90 degrees about the vertical with a stored 30 about the same axis gives
    // 120.
    if (m_syncRotation) t->SetLocalRotation(rot * m_followLocalRot);
}

void EffectObject::UpdateConnectPos() {
    if (!m_effectGo) return;
    Vector3 head, tail;
    // Both ends must resolve. Losing either one hides the whole connection, and the line keeps its
    // old points until both are back.
    const bool ok = m_hasConnectHead && m_connectHeadPos.GetWorldPos(head) && m_connectTailPos.GetWorldPos(tail);
    SetEffectPosValid(ok);
    if (ok && m_lineRender) m_lineRender->SetPosition(head, tail);
}

void EffectObject::UpdateLineTarget() {
    Transform* t = m_trans.get();
    if (m_lineRender == nullptr || t == nullptr) return;
    const Vector3 p = t->localPosition();
    Vector3 d = t->forward();
    // A near-zero forward cannot be normalised reliably, so it becomes zero and both line points
    // fall on the anchor.
    d = d.magnitude() <= kMinDirLen ? Vector3::zero() : d.normalized();
    m_lineRender->BeginSetPoint();
    m_lineRender->AddPoint(p);
    // An anchor at (1, 0, 0) facing along z with distance 100 draws from (1, 0, 0) to (1, 0, 100).
    m_lineRender->AddPoint(p + d * m_lineMaxDistance);
    m_lineRender->EndSetPoint();
}

// Advances one record by a frame and sets m_destroy when it is finished; OnLateUpdate does the
// freeing. The checks run in a fixed order: a pending delayed show holds back everything after it,
// then lifetime is handled, then placement.
void EffectObject::LateUpdate() {
    if (m_destroy) return;
    const float now = GameTime::time;
    if (!m_visible && m_waitVisibleTime > 0) {
        if (now < m_waitVisibleTime) return;
        // Lifetime counts from the moment of showing, not of creation. With a delay of 0.5 from
        // time 10 and a duration of 2, expiry comes after about 12.5.
        m_createTime = now;
        m_visible = true;
        m_waitVisibleTime = 0;
        RefreshVisible();
        return;
    }
    if (m_delayDestroy) {
        // The configured wait itself is used as the countdown. Starting at 0.5 with frames of 0.25
        // it goes 0.25, 0, -0.25, and the third pass ends the effect because 0 is not yet below 0.
        m_delayDestroyTime -= GameTime::deltaTime;
        if (m_delayDestroyTime < 0) {
            m_destroy = true;
            return;
        }
    } else if (m_durTime > 0 && now > m_createTime + m_durTime) {
        // An expired effect with a wait left is only flagged, and the countdown starts on the next
        // pass. In this pass it is still placed, so it keeps following its target while it fades.
        if (m_delayDestroyTime > 0) {
            EffectSys::Instance().DelayDestroyEffect(m_effectId);
        } else {
            m_destroy = true;
            return;
        }
    }
    switch (m_effectType) {
        case EffectObjectType::FollowType:
            UpdateFollowPos();
            break;
        case EffectObjectType::ConnectionType:
            UpdateConnectPos();
            break;
        case EffectObjectType::LineRender:
            UpdateFollowPos();
            UpdateLineTarget();
            break;
        default:
            break;
    }
}

// ---- the system

bool EffectSys::OnInit() {
    if (!m_effectRoot) {
        Engine::SceneObject* root = Engine::SceneObject::Create("EffectRoot");
        // The root and the anchors pooled under it have to outlive a scene change, as the pool
        // keeps references to them.
        Engine::DontDestroyOnLoad(root);
        // Position zero, no rotation and scale one make local and world space equal below the
        // root. The follow and line updates rely on this, so the root must not be moved.
        root->transform()->SetPosition(Vector3::zero());
        root->transform()->SetRotation(Quaternion::identity());
        root->transform()->SetLocalScale(Vector3::one());
        m_effectRoot = root->transform();
    }
    return true;
}

// Hands out the most recently freed anchor, or makes a new one under the root. A pooled anchor
// that no longer exists is reported and dropped, and a new one takes its place, so the caller gets
// a transform either way.
Transform* EffectSys::AllocEffectObject() {
    if (!m_effectRoot) OnInit();
    if (!m_listEffectTransPool.empty()) {
        Engine::Ref<Transform> ref = m_listEffectTransPool.back();
        m_listEffectTransPool.pop_back();
        if (Transform* t = ref.get()) {
            t->sceneObject()->SetActive(true);
            ++m_stats.anchorReuses;
            return t;
        }
        WukGame::DCrashReport::ReportException("AllocEffectObject Exception", "effect game object has destroy ",
                                               CurrentStackTrace());
    }
    Engine::SceneObject* go = Engine::SceneObject::Create("EffectObject");
    go->transform()->SetParent(m_effectRoot.get(), false);
    return go->transform();
}

void EffectSys::FreeEffectObject(Transform* trans) {
    if (trans == nullptr) return;
    trans->sceneObject()->SetActive(false);
    // An attached effect's anchor may sit under some other object. Moving it back to the root
    // separates it from that object's fate while it waits in the pool.
    trans->SetParent(m_effectRoot.get(), false);
    m_listEffectTransPool.emplace_back(trans);
}

EffectObject* EffectSys::CreateEffectObject(EffectNumLimitType kind) {
    std::unique_ptr<EffectObject> obj = GameMemPool<EffectObject>::Instance().Alloc();
    EffectObject* raw = obj.get();
    raw->m_numLimitType = kind;
    // The map takes ownership while the list keeps the raw pointer. Moving the unique_ptr does not
    // move the record, so raw stays valid.
    m_allEffect[raw->m_effectId] = std::move(obj);
    m_listAllEffect.push_back(raw);
    NumLimitCtrl.AddCnt(kind);
    ++m_stats.created;
    const auto k = static_cast<size_t>(kind);
    if (k < m_stats.createdByKind.size()) ++m_stats.createdByKind[k];
    return raw;
}

// Drops the count and the ownership but does not touch m_listAllEffect; callers remove the pointer
// from the list themselves.
void EffectSys::FreeEffectObject(EffectObject* obj) {
    NumLimitCtrl.DecCnt(obj->m_numLimitType);
    auto it = m_allEffect.find(obj->m_effectId);
    if (it == m_allEffect.end()) return;
    // Taken out of the map before the erase, which would otherwise delete the record instead of
    // letting it return to the pool. By the time the pool gets it, its id no longer resolves.
    std::unique_ptr<EffectObject> owned = std::move(it->second);
    m_allEffect.erase(it);
    ++m_stats.released;
    GameMemPool<EffectObject>::Instance().Free(std::move(owned));
}

EffectObject* EffectSys::GetEffectObject(uint64_t effectId) const {
    auto it = m_allEffect.find(effectId);
    return it == m_allEffect.end() ? nullptr : it->second.get();
}

Transform* EffectSys::GetEffectTransform(uint64_t effectId) const {
    EffectObject* obj = GetEffectObject(effectId);
    return obj ? obj->Trans() : nullptr;
}

// Sets a flag and changes no container, so LateUpdate can call it while OnLateUpdate walks the
// list. An unknown id is ignored.
void EffectSys::DelayDestroyEffect(uint64_t effectId) {
    if (EffectObject* obj = GetEffectObject(effectId)) obj->m_delayDestroy = true;
}

void EffectSys::DestroyEffect(uint64_t effectId, bool force) {
    EffectObject* obj = GetEffectObject(effectId);
    if (obj == nullptr) return;
    // An attached effect outlives the object it hangs on.
    if (Transform* t = obj->Trans()) t->SetParent(m_effectRoot.get(), true);
    // The soft path leaves the record live and counted, and LateUpdate then runs down its
    // remaining wait. With a wait of 0, the first pass with a positive frame time ends it.
    if (!force) {
        obj->m_delayDestroy = true;
        return;
    }
    // FreeEffectObject leaves the list alone, so the pointer has to go first or the next
    // OnLateUpdate would read a freed record. Order in the list carries no meaning, which allows
    // the swap with the last element.
    auto it = std::find(m_listAllEffect.begin(), m_listAllEffect.end(), obj);
    if (it != m_listAllEffect.end()) {
        *it = m_listAllEffect.back();
        m_listAllEffect.pop_back();
    }
    FreeEffectObject(obj);
}

void EffectSys::ClearDurEffect(bool forceClear) {
    for (EffectObject* obj : m_listAllEffect) {
        // Marks only; the records are freed in the next OnLateUpdate. Those set to
        // SetForceDestroy(false) survive unless forceClear is given.
        if (forceClear || obj->m_forcedestroy) obj->MarkDurEffectToDestroy();
    }
}

void EffectSys::OnLateUpdate() {
    for (size_t i = 0; i < m_listAllEffect.size(); ++i) {
        EffectObject* obj = m_listAllEffect[i];
        obj->LateUpdate();
        if (!obj->m_destroy) continue;
        // Fills the gap with the last element. With A, B, C and A finished, C moves to slot 0 and
        // is visited next. Slot 0 works too: the unsigned index wraps on the decrement and returns
        // to 0 on the increment.
        m_listAllEffect[i] = m_listAllEffect.back();
        m_listAllEffect.pop_back();
        FreeEffectObject(obj);
        // The element moved into this slot is updated in the same pass.
        --i;
    }
}

EffectObject* EffectSys::BeginCreate(const std::string& path, EffectNumLimitParam limit, float duration,
                                     float delayDestroy) {
    if (path.empty()) return nullptr;
    // ForceCreate skips the check, but the effect is still counted. With 100 hit effects live a
    // forced one makes 101, and ordinary requests are refused until the count falls below 100.
    if (!limit.ForceCreate && !NumLimitCtrl.CheckCnt(limit.LimitType)) {
        ++m_stats.refused;
        return nullptr;
    }
    EffectObject* obj = CreateEffectObject(limit.LimitType);
    obj->SetDuration(duration);
    obj->SetDelayDestroyTime(delayDestroy);
    return obj;
}

uint64_t EffectSys::CreateWorldPosEffect(const std::string& path, Vector3 pos, Vector3 forward, float scale,
                                         float duration, EffectNumLimitParam limit, float delayDestroy,
                                         float delayShowTime, SkillEffectSortlayer sortlayer) {
    return CreateWorldPosEffect(path, pos, Quaternion::LookRotation(forward), scale, duration, delayDestroy, limit,
                                delayShowTime, sortlayer, nullptr);
}

uint64_t EffectSys::CreateWorldPosEffect(const std::string& path, Vector3 pos, Quaternion rot, float scale,
                                         float duration, float delayDestroy, EffectNumLimitParam limit,
                                         float delayShowTime, SkillEffectSortlayer sortlayer, const EffectParam* param) {
    EffectObject* obj = BeginCreate(path, limit, duration, delayDestroy);
    if (obj == nullptr) return 0;
    const uint64_t id = obj->EffectId();
    // Has to precede CreateWorldEffect, which turns the delay into a show time through
    // ApplyDelayShow.
    obj->SetDelayShowTime(delayShowTime);
    obj->SetDontDestroyOnLoad(false);
    obj->CreateWorldEffect(path, pos, rot, scale, sortlayer, param);
    return id;
}

uint64_t EffectSys::CreateEffectAttachedEntity(const std::string& path, Transform* parent, Vector3 pos,
                                               Vector3 forward, float scale, float duration, float delayDestroy,
                                               EffectNumLimitParam limit, float delayShowTime,
                                               SkillEffectSortlayer sortlayer) {
    EffectObject* obj = BeginCreate(path, limit, duration, delayDestroy);
    if (obj == nullptr) return 0;
    const uint64_t id = obj->EffectId();
    obj->SetDelayShowTime(delayShowTime);
    obj->SetDontDestroyOnLoad(false);
    obj->CreateEffectAttachedEntity(path, parent, pos, Quaternion::LookRotation(forward), scale, sortlayer);
    return id;
}

uint64_t EffectSys::CreateFollowingEffect(const std::string& path, const EffectPos& pos, Quaternion localRot,
                                          float scale, float duration, float delayDestroy, bool syncRot,
                                          EffectNumLimitParam limit, bool dontDestroyOnLoad,
                                          SkillEffectSortlayer sortlayer) {
    EffectObject* obj = BeginCreate(path, limit, duration, delayDestroy);
    if (obj == nullptr) return 0;
    const uint64_t id = obj->EffectId();
    obj->SetDontDestroyOnLoad(dontDestroyOnLoad);
    obj->CreateFollowEffect(path, pos, localRot, scale, syncRot, sortlayer);
    return id;
}

uint64_t EffectSys::CreateFollowingEffect(const std::string& path, const EffectPos& pos, Vector3 forward, float scale,
                                          float duration, float delayDestroy, bool syncRot, EffectNumLimitParam limit,
                                          bool dontDestroyOnLoad, SkillEffectSortlayer sortlayer) {
    return CreateFollowingEffect(path, pos, Quaternion::LookRotation(forward), scale, duration, delayDestroy, syncRot,
                                 limit, dontDestroyOnLoad, sortlayer);
}

uint64_t EffectSys::CreateLineRenderEffect(const std::string& path, const EffectPos& pos, Quaternion localRot,
                                           float scale, float duration, float delayDestroy, bool syncRot,
                                           int /*colliderLayerMask*/, int /*colliderCount*/, float lineMaxDist,
                                           EffectNumLimitParam limit, bool dontDestroyOnLoad) {
    EffectObject* obj = BeginCreate(path, limit, duration, delayDestroy);
    if (obj == nullptr) return 0;
    const uint64_t id = obj->EffectId();
    obj->SetDontDestroyOnLoad(dontDestroyOnLoad);
    obj->CreateLineEffect(path, pos, localRot, scale, syncRot, lineMaxDist);
    return id;
}

uint64_t EffectSys::CreateConnectionEffect(const std::string& path, float duration, float delayDestroy,
                                           GameActor* actorStart, const EffectVisualDummyParam& startParam,
                                           GameActor* actorEnd, const EffectVisualDummyParam& endParam,
                                           GameActor* /*caster*/, EffectNumLimitParam limit) {
    EffectObject* obj = BeginCreate(path, limit, duration, delayDestroy);
    if (obj == nullptr) return 0;
    const uint64_t id = obj->EffectId();
    obj->SetDontDestroyOnLoad(false);
    EffectPos start, end;
    start.Init(actorStart, startParam);
    end.Init(actorEnd, endParam);
    // Scale is fixed at 1, since the line's shape comes from the two resolved end points.
    obj->CreateConnectionEffect(path, 1, start, end);
    return id;
}

void EffectSys::ResetForTests() {
    // Goes through the normal release so that each record passes through the memory pool, and
    // before the anchor pool is cleared, because released records hand their anchors back to it.
    for (EffectObject* obj : std::vector<EffectObject*>(m_listAllEffect)) FreeEffectObject(obj);
    m_listAllEffect.clear();
    m_allEffect.clear();
    m_listEffectTransPool.clear();
    NumLimitCtrl = EffectNumLimitCtrl();
    m_nextEffectId = 1;
    m_stats = {};
    // With no root set, the next AllocEffectObject runs OnInit and builds a new one.
    m_effectRoot = nullptr;
}

}  // namespace KyvGame
