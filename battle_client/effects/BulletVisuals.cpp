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
constexpr float kShowAtOnce = 0.001f;
constexpr int32_t kTransformChange = static_cast<int32_t>(BattleCore::EntityVisualEvent::BASE_TRANSFROM_CHANGE);
constexpr int32_t kTransformInit = static_cast<int32_t>(BattleCore::EntityVisualEvent::BASE_TRANSFROM_INIT_POS);

Vector3 EntityPos(BattleCore::Entity* e) { return BattleCoreUtil::TsToVec(e->transform->position()); }
Vector3 EntityForward(BattleCore::Entity* e) { return BattleCoreUtil::TsToVec(e->transform->forward()); }
}  // namespace

// ---- the shared base

BulletVisualBase::~BulletVisualBase() {
    // A pooled visual was destroyed when freed and holds no timer; it may outlive the timer manager.
    if (!GameTimer::IsNull(m_showTimer)) GameTimerMgr::Instance().DestroyTimer(m_showTimer);
    if (!GameTimer::IsNull(m_destroyAnimTimer)) GameTimerMgr::Instance().DestroyTimer(m_destroyAnimTimer);
}

void BulletVisualBase::Create(BattleCore::Entity* entity, uint32_t skillId) {
    m_entity = entity;
    m_skillId = skillId;
    m_visible = true;
    m_binder = CreateTransformBinder();
    OnCreate();
}

void BulletVisualBase::OnEntityEvent(int32_t eventId) {
    if (!m_binder) return;
    if (eventId == kTransformChange) m_binder->Sync();
    if (eventId == kTransformInit) m_binder->SyncInit();
}

WukGame::IEntityTransformBinder* BulletVisualBase::CreateTransformBinder() {
    auto binder = std::make_unique<WukGame::EntityTransformBinder>();
    binder->Create(m_entity->transform.get(), BattleCoreUtil::SmoothDeltaTime(), IsBulletOffset());
    m_ownedBinder = std::move(binder);
    return m_ownedBinder.get();
}

void BulletVisualBase::LoadGo(const std::string& path, Vector3 position, Vector3 forward,
                              std::function<void(Engine::SceneObject*)> onLoaded) {
    if (path.empty() || m_entity == nullptr) return;
    const uint32_t operId = m_oper.CurrOperId();
    WukGame::DResources::AllocSceneObjectAsyncFacing(
        path,
        [this, operId, onLoaded = std::move(onLoaded)](Engine::SceneObject* go) {
            if (go == nullptr) return;
            if (!m_oper.IsCurrOperValid(operId)) {
                WukUtil::SafeDestroy(go);
                return;
            }
            if (onLoaded) onLoaded(go);
        },
        nullptr, position, forward, &m_oper);
}

void BulletVisualBase::AddBulletGo(Engine::SceneObject* go) {
    if (go == nullptr) return;
    go->SetActive(m_visible);
    if (m_binder) m_binder->AddTrans(go->transform());
    m_bulletGos.emplace_back(go);
    if (m_binder) m_binder->SyncInit();
    auto* record = go->GetComponent<EffectOrderRecordBehaviour>();
    if (record == nullptr) record = go->AddComponent<EffectOrderRecordBehaviour>();
    record->RefreshShader();
}

void BulletVisualBase::SetDelayShowTime(float seconds) {
    GameTimerMgr::Instance().DestroyTimer(m_showTimer);
    m_showTimer = {};
    if (seconds <= kShowAtOnce) {
        m_visible = true;
        return;
    }
    m_visible = false;
    for (auto& go : m_bulletGos) {
        if (go) go.get()->SetActive(false);
    }
    m_showTimer = GameTimerMgr::Instance().CreateOnceTimer("Bullet SetVisible", seconds, [this] {
        m_showTimer = {};
        m_visible = true;
        for (auto& go : m_bulletGos) {
            if (go) go.get()->SetActive(true);
        }
    });
}

void BulletVisualBase::SetDestroyAnimTime(float seconds) {
    GameTimerMgr::Instance().DestroyTimer(m_destroyAnimTimer);
    m_destroyAnimTimer = {};
    if (seconds <= 0) {
        ShowDestroyAnim();
        return;
    }
    m_destroyAnimTimer = GameTimerMgr::Instance().CreateOnceTimer("Bullet SetDestroyAnimTime", seconds, [this] {
        m_destroyAnimTimer = {};
        ShowDestroyAnim();
    });
}

void BulletVisualBase::Destroy() {
    m_oper.Cancel();
    if (m_binder) m_binder->Destroy();
    m_binder = nullptr;
    m_ownedBinder.reset();
    OnDestroy();
    GameTimerMgr::Instance().DestroyTimer(m_showTimer);
    GameTimerMgr::Instance().DestroyTimer(m_destroyAnimTimer);
    m_showTimer = {};
    m_destroyAnimTimer = {};
    for (auto& go : m_bulletGos) {
        Engine::SceneObject* o = go.get();
        if (o == nullptr) continue;
        // Its renderers get their authored sorting back before the object goes to the pool.
        if (auto* record = o->GetComponent<EffectOrderRecordBehaviour>()) Engine::DestroyImmediate(record);
        WukUtil::SafeDestroy(o);
    }
    m_bulletGos.clear();
    m_entity = nullptr;
    m_skillId = 0;
}

// ---- flying bullets

WukGame::IEntityTransformBinder* FlyBulletVisual::CreateTransformBinder() {
    auto* bullet = static_cast<BattleCore::FlyBullet*>(m_entity);
    const bool keep = bullet->m_bulletData && bullet->m_bulletData->m_keepSelfRot;
    std::unique_ptr<WukGame::EntityTransformBinder> binder =
        keep ? std::make_unique<WukGame::BullectEntityTransformBinder>() : std::make_unique<WukGame::EntityTransformBinder>();
    binder->Create(m_entity->transform.get(), BattleCoreUtil::SmoothDeltaTime(), true);
    m_ownedBinder = std::move(binder);
    return m_ownedBinder.get();
}

void FlyBulletVisual::OnCreate() {
    auto* bullet = static_cast<BattleCore::FlyBullet*>(m_entity);
    const BattleCore::SkillBulletData* data = bullet->m_bulletData;
    if (data == nullptr) return;
    SetDelayShowTime(data->m_delayShowBullet.AsFloat());
    CreateBulletGo(*data);
}

void FlyBulletVisual::CreateBulletGo(const BattleCore::SkillBulletData& bulletData) {
    if (!BattleVisualState::Visible || m_entity == nullptr) return;
    m_oper.Begin();
    const Vector3 position = EntityPos(m_entity);
    const Vector3 facing = bulletData.m_keepSelfRot ? Vector3::forward() : EntityForward(m_entity);
    for (const BattleCore::SkillBulletEffect* e :
         {&bulletData.m_bulletEffect, &bulletData.m_bulletEffect2, &bulletData.m_bulletEffect3, &bulletData.m_bulletEffect4}) {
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
    if (!m_lineRenderBinder) m_lineRenderBinder = std::make_unique<WukGame::LineRenderTransformBinder>();
    m_lineRenderBinder->Create(m_entity->transform.get(), BattleCoreUtil::SmoothDeltaTime());
    return m_lineRenderBinder.get();
}

void RayBulletVisual::OnCreate() {
    auto* bullet = static_cast<BattleCore::RayBullet*>(m_entity);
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
    auto* bullet = static_cast<BattleCore::ShootPointBullet*>(m_entity);
    const BattleCore::SkillElemShootPoint* elem = bullet->m_elemData;
    if (elem == nullptr || !BattleVisualState::Visible) return;
    const BattleCore::SkillEffectInfo& info = elem->m_effectInfo;
    m_isLocalTrailEffect = info.m_isLocalTrailEffect;
    BattleCore::FP divisor = BattleCore::FP::One;
    BattleCore::ActorEntity* caster = bullet->GetCaster();
    if (!info.m_ignoreSpeedAdditive && caster && caster->ActorDataCmpt())
        divisor = BattleCore::FP::One + caster->ActorDataCmpt()->AttrData().GetAttr(BattleCore::ActorAttrDataType::AtkSpeed);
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
    AddBulletGo(go);
    if (auto* record = go->GetComponent<EffectOrderRecordBehaviour>()) {
        ActorSortingHelper::RefreshEffectOrder(go->name(), &record->OriginalSoringInfos(), m_sortLayer);
    }
    DestroyAnimators.clear();
    for (Engine::Animator* a : go->GetComponentsInChildren<Engine::Animator>(true)) DestroyAnimators.emplace_back(a);
    go->transform()->SetLocalScale(BattleCoreUtil::TsToVec(m_entity->transform->Scale()));
    if (!m_isLocalTrailEffect) return;
    m_localTrailRender = WukGame::DScriptBehaviour::GetLocalTrailRender(go, true);
    m_trailRenderValid = m_localTrailRender != nullptr;
    if (GameActor* actor = m_bindActor.get()) SetLocalTrailRenderAncho(actor->ModelTrans());
}

void ShootPointBulletVisual::SetLocalTrailRenderAncho(Engine::Transform* anchor) {
    if (m_localTrailRender && m_trailRenderValid) m_localTrailRender->SetAnchorTransform(anchor);
}

void ShootPointBulletVisual::ShowDestroyAnim() {
    for (auto& a : DestroyAnimators) {
        if (Engine::Animator* animator = a.get()) animator->SetBool("Destroy", true);
    }
}

void ShootPointBulletVisual::OnDestroy() {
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
    m_lineRenderBinder->Create(startPos, endPos, BattleCoreUtil::SmoothDeltaTime());
    m_lineRenderBinder->AddTrans(go->transform());
}

void LightChainNodeVisual::SetEndPostion(Vector3 endPos) {
    if (m_lineRenderBinder) m_lineRenderBinder->SetTargetDestPos(endPos);
}

void LightChainNodeVisual::Destroy() {
    if (m_lineRenderBinder) m_lineRenderBinder->Destroy();
    m_lineRenderBinder.reset();
    if (Engine::SceneObject* go = m_go.get()) WukUtil::SafeDestroy(go);
    m_go = nullptr;
    m_trans = nullptr;
}

void LightChainBulletVisual::OnCreate() {
    auto* bullet = static_cast<BattleCore::LightChainBullet*>(m_entity);
    if (!BattleVisualState::Visible) return;
    std::weak_ptr<const char> alive = m_alive;
    bullet->VisualInter.CreateLightNode = [this, alive](uint32_t id, const BattleCore::TSVector& start) {
        if (!alive.expired()) CreateLightNode(id, BattleCoreUtil::TsToVec(start));
    };
    bullet->VisualInter.CreateStartEffect = [] {};
    bullet->VisualInter.UpdateNodePos = [this, alive](uint32_t id, const BattleCore::TSVector& end) {
        if (!alive.expired()) UpdateNodePos(id, BattleCoreUtil::TsToVec(end));
    };
}

void LightChainBulletVisual::CreateLightNode(uint32_t nodeId, Vector3 startPos) {
    auto* bullet = static_cast<BattleCore::LightChainBullet*>(m_entity);
    const std::string path = bullet->m_bulletData ? bullet->m_bulletData->m_lightingEffect.m_templatePath : std::string();
    Engine::SceneObject* go = path.empty() ? nullptr : WukGame::DResources::AllocSceneObject(path, nullptr);
    if (go == nullptr) {
        DLogger::EditorFatal("SkillId[{0}] invalid light chain path: {1}", m_skillId, path);
        return;
    }
    std::unique_ptr<LightChainNodeVisual> node = GameMemPool<LightChainNodeVisual>::Instance().Alloc();
    node->Init(nodeId, go, startPos, startPos);
    m_listNode.push_back(std::move(node));
    EffectSys::Instance().NumLimitCtrl.AddCnt(EffectNumLimitType::LineSkillEffect);
}

LightChainNodeVisual* LightChainBulletVisual::FindNode(uint32_t nodeId) const {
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

template <class T>
std::unique_ptr<BulletVisualBase> BulletVisualFactory::Take() {
    GameMemPool<T>& pool = GameMemPool<T>::Instance();
    if (pool.GetPoolCount() > 0) ++m_reused;
    return pool.Alloc();
}

namespace {

// Back to the pool of its own kind, which destroys it.
template <class T>
bool GiveBack(std::unique_ptr<BulletVisualBase>& visual) {
    auto* kind = dynamic_cast<T*>(visual.get());
    if (kind == nullptr) return false;
    visual.release();
    GameMemPool<T>::Instance().Free(std::unique_ptr<T>(kind));
    return true;
}

}  // namespace

BattleCore::IEntityVisual* BulletVisualFactory::Create(int32_t typeId, BattleCore::Entity& entity) {
    using T = BattleCore::EntityTypeDefine;
    std::unique_ptr<BulletVisualBase> visual;
    uint32_t skillId = 0;
    switch (static_cast<T>(typeId)) {
        case T::EntityFlyBullet:
            visual = Take<FlyBulletVisual>();
            skillId = static_cast<BattleCore::FlyBullet&>(entity).m_skillId;
            break;
        case T::EntityRayBullet:
            visual = Take<RayBulletVisual>();
            skillId = static_cast<BattleCore::RayBullet&>(entity).m_skillId;
            break;
        case T::EntityShootPointBullet:
            visual = Take<ShootPointBulletVisual>();
            skillId = static_cast<BattleCore::ShootPointBullet&>(entity).m_skillId;
            break;
        case T::EntityLightChainBullet:
            visual = Take<LightChainBulletVisual>();
            skillId = static_cast<BattleCore::LightChainBullet&>(entity).m_skillId;
            break;
        default:
            return nullptr;
    }
    BulletVisualBase* raw = visual.get();
    m_owned.push_back(std::move(visual));
    ++m_created;
    raw->Create(&entity, skillId);
    return raw;
}

void BulletVisualFactory::Free(BattleCore::IEntityVisual* visual) {
    auto it = std::find_if(m_owned.begin(), m_owned.end(), [visual](const auto& v) { return v.get() == visual; });
    if (it == m_owned.end()) return;
    std::unique_ptr<BulletVisualBase> owned = std::move(*it);
    m_owned.erase(it);
    if (GiveBack<FlyBulletVisual>(owned) || GiveBack<RayBulletVisual>(owned) || GiveBack<ShootPointBulletVisual>(owned) ||
        GiveBack<LightChainBulletVisual>(owned))
        return;
    owned->Destroy();
}

void BulletVisualFactory::Clear() {
    while (!m_owned.empty()) Free(m_owned.back().get());
    m_created = 0;
    m_reused = 0;
}

}  // namespace KyvGame
