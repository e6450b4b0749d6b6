/*
 * Builds a client-side actor, hosts its components and takes it down again. Create binds the
 * entity, then makes the root object, the display and the animator before the subclass hooks run.
 * Components wake as they are added and are destroyed in reverse order, with their listeners
 * removed from both dispatchers. Three hide flags combine into one visibility state, whose changes
 * are sent as an actor event.
 */
#include "battle_client/actors/GameActor.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/FrameAnimator.h"
#include "battle_client/scene/DebugBehaviours.h"
#include "battle_client/session/BattleSys.h"
#include "core/util/WukUtil.h"
#include "config/schema/Model.h"

namespace KyvGame {

GameActor::GameActor() = default;

GameActor::~GameActor() {
    // By now the subclass part is gone, so the OnDestroy hook called from here is GameActor's own;
    // a subclass that needs its hook must have Destroy called before deletion.
    if (!IsDestroyed) Destroy();
}

bool GameActor::Create(BattleCore::ActorEntity* entity) {
    BindEntity = entity;
    // Without an entity the type and name keep their defaults.
    if (entity) {
        ActorType = entity->ActorType();
        m_name = entity->GetActorName();
    }
    BaseInit();
    // On false the root and components already exist, and they remain until Destroy or the
    // destructor removes them.
    if (!OnCreate(entity)) return false;
    if (Engine::SceneObject* root = m_goModel.get()) root->SetName("GameActor");
    OnEnterMap();
    ActorSortingHelper::InitSetOrderLayer(this);
    return true;
}

Engine::SceneObject* GameActor::CreateSceneObject() {
    Engine::SceneObject* root = Engine::SceneObject::Create("GameActor");
    if (Engine::Transform* parent = BattleSys::Instance().TransHeroActorRoot()) root->transform()->SetParent(parent, false);
    return root;
}

// The display root starts as the root's own transform. The binding made with ActorManager is
// undone in Destroy.
void GameActor::SetRoot(Engine::SceneObject* root) {
    m_goModel = root;
    m_modelTrans = root ? root->transform() : nullptr;
    m_displayRoot = m_modelTrans.get();
    if (root) ActorManager::Instance().BindGameActorGo(this, root);
}

void GameActor::BaseInit() {
    m_visible = true;
    SetRoot(CreateSceneObject());
    m_display = AddCmpt<ActorDisplayCmpt>();
    // Init has to precede the animator choice, which reads the model config from the display. The
    // display must also be in place before FrameAnimator wakes, as its Awake asks for it.
    if (m_display) m_display->Init(GetActorModelID(), GetActorComposeLv());
    // Without a model config the plain animator serves, and the actor lives without a model.
    const ResDef::ModelConfig* cfg = m_display ? m_display->BodyModelConfig() : nullptr;
    if (cfg && cfg->ShowType == kShowFrame) {
        m_animator = AddCmpt<FrameAnimator>();
    } else {
        m_animator = AddCmpt<ActorAnimator>();
    }
}

void GameActor::AddCmpt_Imp(std::unique_ptr<ActorCmpt> owned) {
    ActorCmpt* cmpt = owned.get();
    // Set before Awake, which already needs its owner.
    cmpt->m_actor = this;
    cmpt->m_callStart = false;
    ActorCmptPool::Instance().Push(cmpt);
    // Awake runs before the component joins the list: one it adds in turn comes first.
    cmpt->Awake();
    m_listCmpt.push_back(std::move(owned));
    // The map stores a view, not a copy, so the name's characters must outlive the entry. GetCmpt
    // finds the component only from here on, not during its own Awake.
    m_mapCmpt[cmpt->CmptName()] = cmpt;
}

void GameActor::DestroyCmpt(ActorCmpt* cmpt) {
    if (!cmpt->m_calledOnDestroy && !IsDestroyed) {
        // Marked before the call, so a component that removes itself inside OnDestroy does not get
        // it twice.
        cmpt->m_calledOnDestroy = true;
        cmpt->OnDestroy();
    }
    // Nothing calls into a removed component: its listeners go from both dispatchers.
    m_entityEvent.RemoveAllListenerByOwner(cmpt);
    m_event.RemoveAllListenerByOwner(cmpt);
    // CmptName is asked of the component, so this must happen while it is still alive.
    m_mapCmpt.erase(cmpt->CmptName());
    if (m_display == cmpt) m_display = nullptr;
    if (m_animator == cmpt) m_animator = nullptr;
    for (auto it = m_listCmpt.begin(); it != m_listCmpt.end(); ++it) {
        if (it->get() != cmpt) continue;
        // Taken out of the list before it is freed, so the list never holds a released component.
        std::unique_ptr<ActorCmpt> owned = std::move(*it);
        m_listCmpt.erase(it);
        ActorCmptPool::Instance().FreeCmpt(std::move(owned));
        break;
    }
}

void GameActor::Destroy() {
    if (IsDestroyed) return;
    // If this changes visibility, the event goes out while components and listeners still exist.
    SetHiddenDestroy(false);
    // Makes AddCmpt and RemoveCmpt refuse, so the list keeps its shape during the loops below.
    m_isDestroyAlling = true;
    // Two passes: with A, B, C added in that order, OnDestroy runs for C, B, A while all three
    // still exist, and only then are they freed. A component may thus still use another in its
    // OnDestroy.
    for (size_t i = m_listCmpt.size(); i-- > 0;) {
        ActorCmpt* cmpt = m_listCmpt[i].get();
        if (cmpt->m_calledOnDestroy) continue;
        cmpt->m_calledOnDestroy = true;
        cmpt->OnDestroy();
    }
    while (!m_listCmpt.empty()) {
        std::unique_ptr<ActorCmpt> owned = std::move(m_listCmpt.back());
        m_listCmpt.pop_back();
        m_entityEvent.RemoveAllListenerByOwner(owned.get());
        m_event.RemoveAllListenerByOwner(owned.get());
        ActorCmptPool::Instance().FreeCmpt(std::move(owned));
    }
    m_mapCmpt.clear();
    m_display = nullptr;
    m_animator = nullptr;
    if (Engine::SceneObject* root = m_goModel.get()) {
        ActorManager::Instance().UnbindGameActorGo(this, root);
        WukUtil::SafeDestroy(root);
    }
    m_goModel = nullptr;
    m_modelTrans = nullptr;
    m_displayRoot = nullptr;
    // The hook runs after the components and root are released, so Display() and GoModel() return
    // null in it.
    OnDestroy();
    IsDestroyed = true;
    m_isDestroyAlling = false;
}

void GameActor::OnEntityEvent(int32_t eventId) {
    if (IsDestroyed) return;
    // The id serves both as the key to look up listeners and as the argument they receive.
    m_entityEvent.SendEvent(eventId, eventId);
}

Engine::Vector3 GameActor::Position() const {
    Engine::Transform* t = m_modelTrans.get();
    // Once the root is gone the origin is returned, so callers need no null check but cannot tell
    // the two cases apart.
    return t ? t->position() : Engine::Vector3::zero();
}

Engine::Vector3 GameActor::Forward() const {
    Engine::Transform* t = m_modelTrans.get();
    return t ? t->forward() : Engine::Vector3::forward();
}

Engine::Quaternion GameActor::Rotation() const {
    Engine::Transform* t = m_modelTrans.get();
    return t ? t->rotation() : Engine::Quaternion::identity();
}

void GameActor::SetHiddenLeaveMap(bool v) {
    if (m_HiddenLeaveMap == v) return;
    m_HiddenLeaveMap = v;
    RefreshVisible();
}

void GameActor::SetHiddenDrag(bool v) {
    if (m_HiddenDrag == v) return;
    m_HiddenDrag = v;
    RefreshVisible();
}

void GameActor::SetHiddenDestroy(bool v) {
    if (m_HiddenDestroy == v) return;
    m_HiddenDestroy = v;
    RefreshVisible();
}

void GameActor::RefreshVisible() {
    // One set flag is enough to hide. With drag and leave-map both set, clearing drag leaves the
    // actor hidden and sends no event.
    const bool visible = !(m_HiddenDestroy || m_HiddenDrag || m_HiddenLeaveMap);
    if (visible == m_visible) return;
    m_visible = visible;
    m_event.SendEvent(ActorEventType::ActorVisibleChanged);
}

uint32_t GameActor::GetActorConfigId() const { return BindEntity ? BindEntity->ActorConfigId() : 0; }

void GameActor::OnDrawGizmos() {
    // A component must not add or remove components in this call, as that would invalidate the
    // loop.
    for (const auto& cmpt : m_listCmpt) cmpt->OnDrawGizmos();
}

int32_t GameActor::GetActorEntityType() const {
    return BindEntity ? static_cast<int32_t>(BindEntity->ActorType()) : 0;
}

ISortingDisplay* GameActor::GetDisplay() const { return m_display; }

void ActorEntityDebugVisual::Awake() {
    if (Engine::SceneObject* root = OwnActor() ? OwnActor()->GoModel() : nullptr) {
        m_behaviour = root->AddComponent<WukGame::EntityDebugerBehaviour>();
    }
    // Needs no matching removal here: the actor drops listeners by owner when the component goes.
    AddEntityEventListener(BattleCore::EntityVisualEvent::BASE_DEBUGER_CHANGE, &ActorEntityDebugVisual::OnDebugerChange);
}

void ActorEntityDebugVisual::OnDestroy() {
    // The component can be removed while the root lives on, so it takes its behaviour off the root
    // itself.
    if (Engine::Behaviour* behaviour = m_behaviour.get()) Engine::Destroy(behaviour);
    m_behaviour = nullptr;
}

}  // namespace KyvGame
