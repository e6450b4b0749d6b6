/*
 * Turns simulation bullets into scene objects. The factory picks a visual kind by entity type,
 * takes a visual from that kind's pool, owns it while it lives and returns it on free. Creation
 * sets the entity and binder, then the kind's OnCreate sets delays and requests templates, whose
 * objects join through AddBulletGo when loaded and follow the entity's transform events. Light
 * chains instead let the simulation call back to add and stretch one line per node. As visuals are
 * reused, teardown has to cut off pending loads, timers and callbacks before the next bullet gets
 * the same object.
 */
#include "battle_client/effects/BulletVisuals.h"

#include <algorithm>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/bullet/RayBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/skilldisp/SkillDispBullets.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/effects/EffectComponents.h"
#include "battle_client/effects/EffectSys.h"
#include "core/app/ActorSortingHelper.h"
#include "core/app/DLogger.h"
#include "core/services/ScriptBehaviour.h"
#include "core/util/WukUtil.h"
#include "engine/media/Animation.h"
#include "startup/resource/DResources.h"

using Engine::Vector3;

namespace KyvGame {

namespace {
// Delays up to this many seconds count as none: 0.001 shows at once, 0.002 hides the objects and
// starts a timer.
constexpr float kShowAtOnce = 0.001f;
constexpr int32_t kTransformChange = static_cast<int32_t>(BattleCore::EntityVisualEvent::BASE_TRANSFROM_CHANGE);
constexpr int32_t kTransformInit = static_cast<int32_t>(BattleCore::EntityVisualEvent::BASE_TRANSFROM_INIT_POS);

Vector3 EntityPos(BattleCore::Entity* e) { return BattleCoreUtil::TsToVec(e->transform->position()); }
Vector3 EntityForward(BattleCore::Entity* e) { return BattleCoreUtil::TsToVec(e->transform->forward()); }
}  // namespace

// ---- the shared base

BulletVisualBase::~BulletVisualBase() {
    // A pooled visual was destroyed when freed and holds no timer; it may outlive the timer manager.
    if (!GameTimer::IsNull(m_setEffectVisibleTimer)) GameTimerMgr::Instance().DestroyTimer(m_setEffectVisibleTimer);
    if (!GameTimer::IsNull(m_setDestroyAnimtimer)) GameTimerMgr::Instance().DestroyTimer(m_setDestroyAnimtimer);
}

// The order matters: the binder is built from m_entity, and OnCreate may start loads that need the
// binder and log messages that need the skill id. Visibility is set back to true because the last
// bullet may have ended while still hidden.
void BulletVisualBase::CreateFor(BattleCore::Entity* entity, uint32_t skillId) {
    m_entity = entity;
    m_effectVisible = true;
    m_binder = CreateTransformBinder();
    m_skillId = skillId;
    OnCreate();
}

void BulletVisualBase::OnEntityEvent(int32_t eventId) {
    // There is no binder before creation or after Destroy, so an event arriving then is ignored.
    if (!m_binder) return;
    if (eventId == kTransformChange) m_binder->Sync();
    if (eventId == kTransformInit) m_binder->SyncInit();
}

// Creating again on a kept binder points it at the new entity's transform, so a reused visual
// needs no new allocation here.
WukGame::IEntityTransformBinder* BulletVisualBase::CreateTransformBinder() {
    if (!m_ownedBinder) m_ownedBinder = std::make_unique<WukGame::EntityTransformBinder>();
    m_ownedBinder->Create(m_entity->transform.get(), BattleCoreUtil::SmoothDeltaTime(), IsBulletOffset());
    return m_ownedBinder.get();
}

void BulletVisualBase::ShowDestroyAnim() { m_setDestroyAnimtimer = {}; }

// Reached from the timer or directly from SetDelayShowTime. The flag is set as well as the
// objects, because a template that loads later takes its visibility from the flag in AddBulletGo.
void BulletVisualBase::SetEffectVisible() {
    m_setEffectVisibleTimer = {};
    m_effectVisible = true;
    for (auto& go : m_listGo) {
        if (go) go.get()->SetActive(true);
    }
}

void BulletVisualBase::LoadGo(const std::string& path, Vector3 position, Vector3 forward,
                              std::function<void(Engine::SceneObject*)> onLoaded) {
    if (path.empty() || m_entity == nullptr) return;
    // The id is taken at request time and compared when the load arrives. By then this visual may
    // have been freed and given to another bullet, and without the check the old bullet's object
    // would be attached to the new one.
    const uint32_t operId = m_oper.CurrOperId();
    WukGame::DResources::AllocSceneObjectAsync(
        path,
        [this, operId, onLoaded = std::move(onLoaded)](Engine::SceneObject* go) {
            if (go == nullptr) return;
            if (!m_oper.IsCurrOperValid(operId)) {
                // The late object belongs to nobody, so it is released here; just returning would
                // leave it in the scene.
                WukUtil::SafeDestroy(go);
                return;
            }
            if (onLoaded) onLoaded(go);
        },
        nullptr, position, forward, &m_oper);
}

void BulletVisualBase::AddBulletGo(Engine::SceneObject* go) {
    if (go == nullptr) return;
    // An object that loads during the show delay stays hidden until the timer fires; one that
    // loads after it appears at once.
    go->SetActive(m_effectVisible);
    if (m_binder) m_binder->AddTrans(go->transform());
    m_listGo.emplace_back(go);
    // The binder may have been placed before this object existed, so it is placed again now that
    // the object is attached; otherwise the object would wait for the next transform event.
    if (m_binder) m_binder->SyncInit();
    auto* record = go->GetComponent<EffectOrderRecordBehaviour>();
    // The record is added only when the object has none, so the lookup in
    // ShootPointBulletVisual::OnEffectGoLoaded can count on one being there.
    if (record == nullptr) record = go->AddComponent<EffectOrderRecordBehaviour>();
    record->RefreshShader();
}

void BulletVisualBase::SetDelayShowTime(float seconds) {
    // A new delay replaces a pending one. If the old timer kept running, it would show the objects
    // too early.
    GameTimerMgr::Instance().DestroyTimer(m_setEffectVisibleTimer);
    m_setEffectVisibleTimer = {};
    if (seconds <= kShowAtOnce) {
        SetEffectVisible();
        return;
    }
    m_effectVisible = false;
    for (auto& go : m_listGo) {
        if (go) go.get()->SetActive(false);
    }
    m_setEffectVisibleTimer =
        GameTimerMgr::Instance().CreateOnceTimer("Bullet SetVisible", seconds, [this] { SetEffectVisible(); });
}

// Replaces any pending timer. A time of zero or less calls the kind's ShowDestroyAnim immediately,
// within this call.
void BulletVisualBase::SetDestroyAnimTime(float seconds) {
    GameTimerMgr::Instance().DestroyTimer(m_setDestroyAnimtimer);
    m_setDestroyAnimtimer = {};
    if (seconds <= 0) {
        ShowDestroyAnim();
        return;
    }
    m_setDestroyAnimtimer =
        GameTimerMgr::Instance().CreateOnceTimer("Bullet SetDestroyAnimTime", seconds, [this] { ShowDestroyAnim(); });
}

// Loads are cancelled first so that none can add an object during teardown. OnDestroy runs before
// the objects are released, which lets a kind detach from parts of them. The owned binder is only
// destroyed logically and kept for the next bullet.
void BulletVisualBase::Destroy() {
    m_oper.Cancel();
    if (m_binder) m_binder->Destroy();
    m_binder = nullptr;
    OnDestroy();
    GameTimerMgr::Instance().DestroyTimer(m_setEffectVisibleTimer);
    GameTimerMgr::Instance().DestroyTimer(m_setDestroyAnimtimer);
    m_setEffectVisibleTimer = {};
    m_setDestroyAnimtimer = {};
    for (auto& go : m_listGo) {
        Engine::SceneObject* o = go.get();
        // A reference may already be empty if its object was destroyed elsewhere; there is nothing
        // to give back then.
        if (o == nullptr) continue;
        // Its renderers get their authored sorting back before the object goes to the pool.
        if (auto* record = o->GetComponent<EffectOrderRecordBehaviour>()) Engine::DestroyImmediate(record);
        WukUtil::SafeDestroy(o);
    }
    m_listGo.clear();
    m_entity = nullptr;
    m_skillId = 0;
}

// ---- flying bullets

WukGame::IEntityTransformBinder* FlyBulletVisual::CreateTransformBinder() {
    // A bullet that keeps its own rotation gets the binder that keeps its last position over a destroy;
    // the kept binder is reused only when it is of the kind this bullet needs.
    const BattleCore::FlyBullet* bullet = Entity();
    const bool keep = bullet->m_bulletData && bullet->m_bulletData->m_keepSelfRot;
    // Resets on a mismatch in either direction: a plain binder when rotation is kept, or a
    // rotation-keeping one when it is not. A bullet without data counts as not keeping its
    // rotation.
    if (keep != (dynamic_cast<WukGame::BullectEntityTransformBinder*>(m_ownedBinder.get()) != nullptr)) m_ownedBinder.reset();
    if (keep && !m_ownedBinder) m_ownedBinder = std::make_unique<WukGame::BullectEntityTransformBinder>();
    // The base fills only an empty slot, so the special binder made above survives and is merely
    // created on this entity; an empty slot gets the plain kind.
    return BulletVisualBase::CreateTransformBinder();
}

void FlyBulletVisual::OnCreate() {
    BattleCore::FlyBullet* bullet = Entity();
    const BattleCore::SkillBulletData* data = bullet->m_bulletData;
    if (data == nullptr) return;
    // The delay comes before the load so that the visibility flag is already decided when the
    // first object arrives.
    SetDelayShowTime(data->m_delayShowBullet.AsFloat());
    CreateBulletGo(*data);
}

void FlyBulletVisual::CreateBulletGo(const BattleCore::SkillBulletData& bulletData) {
    if (!BattleVisualState::Visible || m_entity == nullptr) return;
    // One operation covers all the loads below. Beginning a new one per effect would make the
    // earlier requests outdated, and their objects would be dropped on arrival.
    m_oper.Begin();
    const Vector3 position = EntityPos(m_entity);
    // A bullet that keeps its own rotation starts with the fixed forward direction instead of the
    // entity's heading.
    const Vector3 facing = bulletData.m_keepSelfRot ? Vector3::forward() : EntityForward(m_entity);
    for (const BattleCore::SkillBulletEffect* e :
         {&bulletData.m_bulletEffect, &bulletData.m_bulletEffect2, &bulletData.m_bulletEffect3, &bulletData.m_bulletEffect4}) {
        // Each slot is judged on its own, so a gap does not end the list: with slots one and three
        // filled, two objects are loaded.
        if (!e->m_templatePath.empty()) CreateAttachEffect(*e, position, facing, m_oper);
    }
}

void FlyBulletVisual::CreateAttachEffect(const BattleCore::SkillBulletEffect& bulletEffect, Vector3 position, Vector3 forward,
                                         WukGame::BAsyncOper& /*oper*/) {
    LoadGo(bulletEffect.m_templatePath, position, forward, [this](Engine::SceneObject* go) { OnEffectGoCreated(go); });
}

void FlyBulletVisual::OnEffectGoCreated(Engine::SceneObject* go) {
    if (go) AddBulletGo(go);
}

// ---- rays

WukGame::IEntityTransformBinder* RayBulletVisual::CreateTransformBinder() {
    // This binder lives beside m_ownedBinder, which stays empty for rays because the base version
    // is not called.
    if (!m_lineRenderBinder) m_lineRenderBinder = std::make_unique<WukGame::LineRenderTransformBinder>();
    m_lineRenderBinder->Create(m_entity->transform.get(), BattleCoreUtil::SmoothDeltaTime());
    return m_lineRenderBinder.get();
}

void RayBulletVisual::OnCreate() {
    BattleCore::RayBullet* bullet = Entity();
    // Rays set no show delay, so their object is visible as soon as it loads. An empty template
    // path loads nothing, as LoadGo returns early.
    if (bullet->m_bulletData) CreateBulletGo(*bullet->m_bulletData);
}

void RayBulletVisual::CreateBulletGo(const BattleCore::SkillBulletData& bulletData) {
    if (!BattleVisualState::Visible || m_entity == nullptr) return;
    m_oper.Begin();
    LoadGo(bulletData.m_bulletEffect.m_templatePath, EntityPos(m_entity), EntityForward(m_entity),
           [this](Engine::SceneObject* go) { OnEffectGoCreated(go); });
}

void RayBulletVisual::OnEffectGoCreated(Engine::SceneObject* go) {
    if (go) AddBulletGo(go);
}

// ---- shoot points

void ShootPointBulletVisual::OnCreate() {
    BattleCore::ShootPointBullet* bullet = Entity();
    const BattleCore::SkillElemShootPoint* elem = bullet->m_elemData;
    if (elem == nullptr || !BattleVisualState::Visible) return;
    const BattleCore::SkillEffectInfo& info = elem->m_effectInfo;
    // This flag, the bound actor and the sort layer are stored before the load is requested,
    // because OnEffectGoLoaded reads them when the object arrives.
    m_isLocalTrailEffect = info.m_isLocalTrailEffect;
    BattleCore::FP divisor = BattleCore::FP::One;
    BattleCore::ActorEntity* caster = bullet->GetCaster();
    if (!info.m_ignoreSpeedAdditive && caster && caster->ActorDataCmpt())
        divisor = BattleCore::FP::One + caster->ActorDataCmpt()->AttrData().GetAttr(BattleCore::ActorAttrDataType::AtkSpeed);
    // Attack speed shortens the delay: 0.6 s at an attack speed of 0.5 becomes 0.6 / 1.5 = 0.4 s.
    // An attack speed of -1 would make the divisor zero, so the delay is then used undivided.
    SetDelayShowTime((divisor == BattleCore::FP::Zero ? info.m_delayShowTime : info.m_delayShowTime / divisor).AsFloat());
    SetDestroyAnimTime(info.m_showDestroyAnimTime.AsFloat());
    m_bindActor = ActorManager::Instance().GetActorByEntity(bullet->m_bindActor.get());
    LoadEffect(info);
}

void ShootPointBulletVisual::LoadEffect(const BattleCore::SkillEffectInfo& effectInfo) {
    if (effectInfo.m_templatePath.empty() || m_entity == nullptr) return;
    m_sortLayer = static_cast<int32_t>(effectInfo.m_sortlayer);
    m_oper.Begin();
    LoadGo(effectInfo.m_templatePath, EntityPos(m_entity), EntityForward(m_entity),
           [this](Engine::SceneObject* go) { OnEffectGoLoaded(go); });
}

void ShootPointBulletVisual::OnEffectGoLoaded(Engine::SceneObject* go) {
    if (go == nullptr) return;
    // Has to come first: it makes sure of the order record that the sorting step below reads its
    // original values from.
    AddBulletGo(go);
    if (auto* record = go->GetComponent<EffectOrderRecordBehaviour>()) {
        ActorSortingHelper::RefreshEffectOrder(go->name(), &record->OriginalSoringInfos(), m_sortLayer);
    }
    // The animators are collected once here, for ShowDestroyAnim to use later. The list holds
    // references, so an animator that disappears in between is skipped there.
    DestroyAnimators.clear();
    for (Engine::Animator* a : go->GetComponentsInChildren<Engine::Animator>(true)) DestroyAnimators.emplace_back(a);
    go->transform()->SetLocalScale(BattleCoreUtil::TsToVec(m_entity->transform->Scale()));
    if (!m_isLocalTrailEffect) return;
    m_localTrailRender = WukGame::DScriptBehaviour::GetLocalTrailRender(go, true);
    m_trailRenderValid = m_localTrailRender != nullptr;
    // The actor is held by reference and may be gone by the time the effect loads; the trail then
    // gets no anchor.
    if (GameActor* actor = m_bindActor.get()) SetLocalTrailRenderAncho(actor->ModelTrans());
}

void ShootPointBulletVisual::SetLocalTrailRenderAncho(Engine::Transform* anchor) {
    if (m_localTrailRender && m_trailRenderValid) m_localTrailRender->SetAnchorTransform(anchor);
}

// The base call forgets the timer that has fired; after that each collected animator still alive
// gets its "Destroy" flag.
void ShootPointBulletVisual::ShowDestroyAnim() {
    BulletVisual::ShowDestroyAnim();
    for (auto& a : DestroyAnimators) {
        if (Engine::Animator* animator = a.get()) animator->SetBool("Destroy", true);
    }
}

void ShootPointBulletVisual::OnDestroy() {
    // The anchor is released while the trail pointer and its valid flag are still set, since the
    // setter does nothing without them. The base returns the objects to the pool only after this,
    // so a reused trail does not stay tied to this actor.
    SetLocalTrailRenderAncho(nullptr);
    m_localTrailRender = nullptr;
    m_trailRenderValid = false;
    m_isLocalTrailEffect = false;
    DestroyAnimators.clear();
    m_bindActor = {};
    m_sortLayer = 0;
}

// ---- light chains

void LightChainNodeVisual::Init(uint32_t nodeId, Engine::SceneObject* go, Vector3 startPos, Vector3 endPos) {
    m_nodeId = nodeId;
    m_go = go;
    m_trans = go->transform();
    m_lineRenderBinder = std::make_unique<WukGame::LineRenderTransformBinder>();
    // CreateLightNode passes the same point twice, so a new line has no length until the first
    // UpdateNodePos moves its end.
    m_lineRenderBinder->Create(startPos, endPos, BattleCoreUtil::SmoothDeltaTime());
    m_lineRenderBinder->AddTrans(go->transform());
}

void LightChainNodeVisual::SetEndPostion(Vector3 endPos) {
    if (m_lineRenderBinder) m_lineRenderBinder->SetTargetDestPos(endPos);
}

void LightChainNodeVisual::Destroy() {
    // The binder lets go before the object it drives is released. All members are empty
    // afterwards, so a second call does nothing.
    if (m_lineRenderBinder) m_lineRenderBinder->Destroy();
    m_lineRenderBinder.reset();
    if (Engine::SceneObject* go = m_go.get()) WukUtil::SafeDestroy(go);
    m_go = nullptr;
    m_trans = nullptr;
}

void LightChainBulletVisual::OnCreate() {
    BattleCore::LightChainBullet* bullet = Entity();
    if (!BattleVisualState::Visible) return;
    // The callbacks sit on the simulation's bullet and capture this visual, which may be pooled or
    // serving another bullet when they run. They hold a weak token of the current life, and
    // OnDestroy replaces that token, so callbacks from an earlier life do nothing.
    std::weak_ptr<const char> alive = m_alive;
    bullet->VisualInter.CreateLightNode = [this, alive](uint32_t id, const BattleCore::TSVector& start) {
        if (!alive.expired()) CreateLightNode(id, BattleCoreUtil::TsToVec(start));
    };
    // The chain shows no separate start effect, so the simulation gets a callback that does
    // nothing.
    bullet->VisualInter.CreateStartEffect = [] {};
    bullet->VisualInter.UpdateNodePos = [this, alive](uint32_t id, const BattleCore::TSVector& end) {
        if (!alive.expired()) UpdateNodePos(id, BattleCoreUtil::TsToVec(end));
    };
}

void LightChainBulletVisual::CreateLightNode(uint32_t nodeId, Vector3 startPos) {
    BattleCore::LightChainBullet* bullet = Entity();
    const std::string path = bullet->m_bulletData ? bullet->m_bulletData->m_lightingEffect.m_templatePath : std::string();
    Engine::SceneObject* go = path.empty() ? nullptr : WukGame::DResources::AllocSceneObject(path, nullptr);
    // On failure no node is stored and the limit count stays as it was; a later position update
    // for this id will log its own error.
    if (go == nullptr) {
        DLogger::EditorFatal("SkillId[{0}] invalid light chain path: {1}", m_skillId, path);
        return;
    }
    std::unique_ptr<LightChainNodeVisual> node = GameMemPool<LightChainNodeVisual>::Instance().Alloc();
    node->Init(nodeId, go, startPos, startPos);
    m_listNode.push_back(std::move(node));
    // Counted once per stored node and taken back once per node in OnDestroy; the two have to stay
    // paired or the line limit drifts.
    EffectSys::Instance().NumLimitCtrl.AddCnt(EffectNumLimitType::LineSkillEffect);
}

LightChainNodeVisual* LightChainBulletVisual::FindNode(uint32_t nodeId) const {
    // Searches from the newest node back, so if an id was used twice, the latest line is the one
    // that moves.
    for (auto it = m_listNode.rbegin(); it != m_listNode.rend(); ++it) {
        if ((*it)->NodeId() == nodeId) return it->get();
    }
    return nullptr;
}

void LightChainBulletVisual::UpdateNodePos(uint32_t nodeId, Vector3 endPos) {
    LightChainNodeVisual* node = FindNode(nodeId);
    if (node == nullptr) {
        DLogger::EditorFatal("find node failed: {0}, SkillId[{1}]", nodeId, m_skillId);
        return;
    }
    node->SetEndPostion(endPos);
}

void LightChainBulletVisual::OnDestroy() {
    // Replacing the token expires the weak copies held by this bullet's callbacks and at the same
    // time supplies a fresh one for the next life.
    m_alive = std::make_shared<const char>(0);
    for (auto& node : m_listNode) {
        GameMemPool<LightChainNodeVisual>::Instance().Free(std::move(node));
        EffectSys::Instance().NumLimitCtrl.DecCnt(EffectNumLimitType::LineSkillEffect);
    }
    m_listNode.clear();
}

// ---- the factory

BulletVisualFactory& BulletVisualFactory::Instance() {
    static BulletVisualFactory factory;
    return factory;
}

// Takes ownership and returns a plain pointer, which stays usable until Release removes the
// visual. The counters are running totals: frees do not lower them, and only Clear resets them.
BulletVisualBase* BulletVisualFactory::Keep(std::unique_ptr<BulletVisualBase> visual, bool reused) {
    BulletVisualBase* raw = visual.get();
    m_owned.push_back(std::move(visual));
    ++m_created;
    if (reused) ++m_reused;
    return raw;
}

// Looks up by address and moves ownership out to the caller. A visual that is not held here, such
// as one freed before, gives null and changes nothing.
std::unique_ptr<BulletVisualBase> BulletVisualFactory::Release(BattleCore::IEntityVisual* visual) {
    auto it = std::find_if(m_owned.begin(), m_owned.end(), [visual](const auto& v) { return v.get() == visual; });
    if (it == m_owned.end()) return nullptr;
    std::unique_ptr<BulletVisualBase> owned = std::move(*it);
    m_owned.erase(it);
    return owned;
}

template <class TEntity, class TVisual>
BattleCore::IEntityVisual* BulletFactory<TEntity, TVisual>::CreateBulletVisual(int32_t /*typeId*/, BattleCore::Entity& entity) {
    auto* bullet = dynamic_cast<TEntity*>(&entity);
    if (bullet == nullptr) return nullptr;
    GameMemPool<TVisual>& pool = GameMemPool<TVisual>::Instance();
    // Has to be read before Alloc, which may take the last pooled visual and leave the count at
    // zero.
    const bool reused = pool.GetPoolCount() > 0;
    std::unique_ptr<TVisual> visual = pool.Alloc();
    TVisual* raw = visual.get();
    // The factory owns the visual before Create runs, so it is already listed as live when its
    // entity is bound and its loads start.
    BulletVisualFactory::Instance().Keep(std::move(visual), reused);
    raw->Create(bullet);
    return raw;
}

template <class TEntity, class TVisual>
void BulletFactory<TEntity, TVisual>::DestroyBulletVisual(int32_t /*typeId*/, BattleCore::IEntityVisual* visual) {
    // The type is checked before ownership is touched. A visual of another kind stays with the
    // factory, and the downcast below relies on this check.
    if (dynamic_cast<TVisual*>(visual) == nullptr) return;
    std::unique_ptr<BulletVisualBase> owned = BulletVisualFactory::Instance().Release(visual);
    if (!owned) return;
    // Back to the pool of its kind, which destroys it.
    GameMemPool<TVisual>::Instance().Free(std::unique_ptr<TVisual>(static_cast<TVisual*>(owned.release())));
}

// The member templates are defined in this source file, so these lines generate them for users of
// the header. A new bullet kind needs a line here, an alias, a case in Create and a branch in
// Free.
template struct BulletFactory<BattleCore::FlyBullet, FlyBulletVisual>;
template struct BulletFactory<BattleCore::RayBullet, RayBulletVisual>;
template struct BulletFactory<BattleCore::ShootPointBullet, ShootPointBulletVisual>;
template struct BulletFactory<BattleCore::LightChainBullet, LightChainBulletVisual>;

namespace {
using FlyFactory = BulletFactory<BattleCore::FlyBullet, FlyBulletVisual>;
using RayFactory = BulletFactory<BattleCore::RayBullet, RayBulletVisual>;
using ShootPointFactory = BulletFactory<BattleCore::ShootPointBullet, ShootPointBulletVisual>;
using LightChainFactory = BulletFactory<BattleCore::LightChainBullet, LightChainBulletVisual>;
}  // namespace

// Null means no picture: either the type has no visual kind, or the entity is not of the class its
// type id promises and the cast in the kind's factory fails.
BattleCore::IEntityVisual* BulletVisualFactory::Create(int32_t typeId, BattleCore::Entity& entity) {
    using T = BattleCore::EntityTypeDefine;
    switch (static_cast<T>(typeId)) {
        case T::EntityFlyBullet: return FlyFactory::CreateBulletVisual(typeId, entity);
        case T::EntityRayBullet: return RayFactory::CreateBulletVisual(typeId, entity);
        case T::EntityShootPointBullet: return ShootPointFactory::CreateBulletVisual(typeId, entity);
        case T::EntityLightChainBullet: return LightChainFactory::CreateBulletVisual(typeId, entity);
        default: return nullptr;
    }
}

// Only the visual is given, so its kind is found from its dynamic type; the 0 passed on is a
// parameter the callee ignores. A null pointer matches no branch and is ignored.
void BulletVisualFactory::Free(BattleCore::IEntityVisual* visual) {
    // Once given back, the visual may be gone: no other kind looks at it.
    if (dynamic_cast<FlyBulletVisual*>(visual)) {
        FlyFactory::DestroyBulletVisual(0, visual);
    } else if (dynamic_cast<RayBulletVisual*>(visual)) {
        RayFactory::DestroyBulletVisual(0, visual);
    } else if (dynamic_cast<ShootPointBulletVisual*>(visual)) {
        ShootPointFactory::DestroyBulletVisual(0, visual);
    } else if (dynamic_cast<LightChainBulletVisual*>(visual)) {
        LightChainFactory::DestroyBulletVisual(0, visual);
    }
}

void BulletVisualFactory::Clear() {
    while (!m_owned.empty()) {
        const size_t before = m_owned.size();
        Free(m_owned.back().get());
        // Free leaves the list unchanged for a visual of a kind it does not know, which Keep would
        // accept. Such a visual is destroyed and removed directly, so every round shortens the
        // list and the loop ends.
        if (m_owned.size() == before) {
            m_owned.back()->Destroy();
            m_owned.pop_back();
        }
    }
    m_created = 0;
    m_reused = 0;
}

}  // namespace KyvGame
