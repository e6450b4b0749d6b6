/*
 * Wraps a UI effect's scene object in a handle that can be configured before the object exists,
 * and creates, groups and destroys such handles. Most setters store the request and apply it at
 * once if the object is loaded; otherwise OnSceneObjectCreated replays the stored requests through
 * RefreshSceneObjectGo, resets the bound sorting layers and then reports to the creator. The
 * helper's create functions load immediately except in WebGL mode, where unforced loads finish in
 * a later frame and a token decides whether the result is still wanted. Destroy cancels that token
 * before it undoes what the handle put on the object.
 */
#include "ui/framework/kit/UIEffectGo.h"

#include "config/mgr/BattleConfigMgr.h"
#include "core/app/RoutineMgr.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/text/LocalizationManager.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/media/Renderer.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace WukGame {

// ---- UIEffectGo

UIEffectGo::UIEffectGo(Engine::SceneObject* outer) : m_isBindOuterGo(true) {
    // The object belongs to someone else: m_isBindOuterGo makes Destroy strip the handle's
    // additions but leave the object in the scene. It is available at once, so setters act
    // directly and no replay takes place.
    m_go = outer;
    m_trans = outer ? outer->transform() : nullptr;
}

void UIEffectGo::SetActive(bool val) {
    // Remembered because the object may still be loading; RefreshSceneObjectGo applies the last
    // requested state as its final step.
    m_active = val;
    if (Engine::SceneObject* go = m_go.get()) go->SetActive(val);
}

void UIEffectGo::SetLocalScale(Engine::Vector3 v) {
    m_localScale = v;
    if (Loaded()) m_trans->SetLocalScale(v);
}

void UIEffectGo::SetLocalPosition(Engine::Vector3 v) {
    m_localPos = v;
    if (Loaded()) m_trans->SetLocalPosition(v);
}

Engine::Vector3 UIEffectGo::localPosition() const {
    // The live object wins, since other code may have moved it after the last SetLocalPosition.
    // Before loading this returns the requested position, or zero if there was none.
    if (Loaded()) return m_trans->localPosition();
    return m_localPos.value_or(Engine::Vector3());
}

void UIEffectGo::SetLocalRotation(Engine::Quaternion q) {
    m_localRot = q;
    if (Loaded()) m_trans->SetLocalRotation(q);
}

void UIEffectGo::SetRotation(Engine::Quaternion q) {
    // A world rotation, kept apart from the local one. The replay applies it after the local
    // rotation, so when both were requested before loading this one decides the result.
    m_rot = q;
    if (Loaded()) m_trans->SetRotation(q);
}

void UIEffectGo::SetEulerAngles(Engine::Vector3 degrees) { SetLocalRotation(Engine::Quaternion::Euler(degrees)); }

void UIEffectGo::SetAnchoredPosition(Engine::Vector2 v) {
    m_anchoredPosition = v;
    // Objects without a RectTransform have no anchored position, so for them the request is
    // ignored.
    if (Loaded())
        if (auto* rt = Engine::RectTransform::Of(m_trans.get())) rt->SetAnchoredPosition(v);
}

void UIEffectGo::AddUIEffectSortingLayer(int order) {
    m_needAddUISortingLayer = true;
    m_targetSortingLayer = order;
    if (!Loaded()) return;
    auto* layer = DEngineUtil::AddBehaviour<UIEffectSortingLayer>(m_go.get());
    // A canvas the component cached earlier is forgotten, so the order is worked out against the
    // canvas the object is under now.
    layer->ClearCacheCanvas();
    layer->m_sortOrder = order;
}

void UIEffectGo::AddEffectSortingLayer(int order) {
    // Nothing is stored here, so the call counts only once the object is loaded and the hook is
    // installed.
    if (Loaded() && UIEffectHooks::AddEffectSortingLayer) UIEffectHooks::AddEffectSortingLayer(m_go.get(), order);
}

void UIEffectGo::BindSortingLayer(UIEffectSortingLayer* layer) {
    // Null is accepted and unbinds the layer. Before loading the layer is only remembered;
    // OnSceneObjectCreated resets it once there is an object to sort.
    m_sortingLayer = layer;
    if (Loaded() && layer) layer->ResetLayer();
}

void UIEffectGo::BindExtraSortingLayer(UIEffectSortingLayer* layer) {
    if (layer == nullptr) return;
    // Extra layers add up instead of replacing each other, and they are reset on creation but not
    // by ResetSortLayer, which handles the main one alone.
    m_extraSortingLayers.emplace_back(layer);
    if (Loaded()) layer->ResetLayer();
}

void UIEffectGo::ResetSortLayer() {
    if (Loaded() && m_sortingLayer) m_sortingLayer->ResetLayer();
}

void UIEffectGo::RefreshSelfSortingLayer() {
    // If this is requested before loading, the replay also adopts the object's own layer as the
    // bound one, replacing a layer bound earlier.
    m_needRefreshSelfSortingLayer = true;
    if (!Loaded()) return;
    if (auto* own = m_go->GetComponent<UIEffectSortingLayer>()) own->ResetLayer();
}

void UIEffectGo::AddUIParticleMaskBehaviour() {
    m_needUIParticleMaskBehaviour = true;
    if (Loaded() && UIEffectHooks::AddUIParticleMaskBehaviour) UIEffectHooks::AddUIParticleMaskBehaviour(m_go.get());
}

void UIEffectGo::CheckClipEffect() {
    // The flag does two jobs: it makes the replay register the object, and it tells Destroy to
    // take the object out of the clip manager again.
    m_checkClipEffect = true;
    if (Loaded()) UIClipEffectMgr::Instance().CheckClipEffect(m_go.get());
}

void UIEffectGo::AddUIMaskClip() {
    AddUIParticleMaskBehaviour();
    CheckClipEffect();
}

void UIEffectGo::RemoveCheckClipEffect() {
    if (!m_checkClipEffect || !Loaded()) return;
    UIClipEffectMgr::Instance().RmvScrollRect(m_go.get());
    m_checkClipEffect = false;
}

void UIEffectGo::UnscaleUpdate(float delta) {
    m_unscaleUpdateDeltaTime = delta;
    if (Loaded()) DEngineUtil::UnscaleUpdate(m_go.get(), delta);
}

void UIEffectGo::SetLayer(int layer, int ignorLayer) {
    // A separate flag marks that a layer was requested, so no layer number has to stand for "not
    // set".
    m_hasLayer = true;
    m_layer = layer;
    m_ignorLayer = ignorLayer;
    if (Loaded()) DEngineUtil::SetLayer(m_go.get(), layer, ignorLayer);
}

void UIEffectGo::ApplyClipRect(Engine::SceneObject* go, Engine::Vector4 rect) {
    // Inactive children are included, so a part of the effect that is switched on later is already
    // clipped.
    UIClip::Apply(go->GetComponentsInChildren<Engine::Renderer>(true), rect);
}

void UIEffectGo::RecoveryUIEffectGo(Engine::SceneObject* go) {
    if (go != nullptr) UIClip::Disable(go->GetComponentsInChildren<Engine::Renderer>(true));
}

void UIEffectGo::SetClipRect(Engine::Vector4 rect) {
    // A fixed rectangle that does not follow any mask, unlike the registration made by
    // CheckClipEffect. Keeping it also tells Destroy to switch the keyword off again.
    m_clipRect = rect;
    if (Loaded()) ApplyClipRect(m_go.get(), rect);
}

void UIEffectGo::InitAnim(const std::string& childPath) {
    m_needInitAnim = true;
    m_animchildPath = childPath;
    // The first animator found is kept: later calls store their path but do not search again.
    if (!Loaded() || m_animator) return;
    // A path naming no child leaves the handle without an animator.
    if (Engine::Transform* child = FindChind(childPath)) m_animator = child->sceneObject()->GetComponent<Engine::Animator>();
}

void UIEffectGo::PlayAnim(const std::string& name) {
    // The name is not remembered, so a call made before an animator was found has no effect later.
    if (m_animator) m_animator->Play(name);
}

void UIEffectGo::SetWrapParent(Engine::Transform* parent, bool isWrapParent) {
    m_parent = parent;
    // True hands the parent over to this handle: Destroy then destroys the parent object as well.
    m_wrapParent = isWrapParent;
}

Engine::SceneObject* UIEffectGo::WrapParentGo() const {
    Engine::Transform* p = WrapParent();
    return p ? p->sceneObject() : nullptr;
}

Engine::Transform* UIEffectGo::FindChind(const std::string& path) const {
    if (!Loaded()) return nullptr;
    // An empty path means the effect's root itself, which is how InitAnim reaches an animator on
    // the root.
    return path.empty() ? m_trans.get() : m_trans->Find(path);
}

// Entry point for both the immediate and the deferred load. A null object means the load failed:
// the replay is skipped, but the creator is still called, with false.
void UIEffectGo::OnSceneObjectCreated(Engine::SceneObject* go) {
    m_go = go;
    m_trans = go ? go->transform() : nullptr;
    if (go != nullptr) {
        UISpriteHelper::SetGray(go, false);
        RefreshSceneObjectGo();
        // Comes after the replay, which may add renderers' sorting components or change
        // m_sortingLayer to the object's own layer.
        if (m_sortingLayer) m_sortingLayer->ResetLayer();
        for (auto& extra : m_extraSortingLayers)
            if (extra) extra->ResetLayer();
    }
    if (m_onCreated) {
        // Called through a copy, because the callback may call Destroy on this handle, and that
        // clears m_onCreated while the function would still be running.
        OnCreated cb = m_onCreated;
        cb(go != nullptr, this);
    }
}

void UIEffectGo::RefreshSceneObjectGo() {
    if (!Loaded()) return;
    Engine::Transform* t = m_trans.get();
    Engine::SceneObject* go = m_go.get();
    // Values that were never requested fall back to position zero, no rotation and scale one, so
    // the transform saved in the template does not survive loading.
    t->SetLocalPosition(m_localPos.value_or(Engine::Vector3()));
    t->SetLocalRotation(m_localRot.value_or(Engine::Quaternion::identity()));
    t->SetLocalScale(m_localScale.value_or(Engine::Vector3(1, 1, 1)));
    if (m_rot) t->SetRotation(*m_rot);
    // Written after the local position, so on a RectTransform the anchored position decides x and
    // y when both were requested.
    if (m_anchoredPosition)
        if (auto* rt = Engine::RectTransform::Of(t)) rt->SetAnchoredPosition(*m_anchoredPosition);
    if (m_needAddUISortingLayer) {
        auto* layer = DEngineUtil::AddBehaviour<UIEffectSortingLayer>(go);
        layer->ClearCacheCanvas();
        layer->m_sortOrder = m_targetSortingLayer;
        layer->ResetLayer();
        // The request is spent once the component exists; a later AddUIEffectSortingLayer works on
        // the loaded object directly.
        m_needAddUISortingLayer = false;
    }
    if (m_needRefreshSelfSortingLayer) {
        if (auto* own = go->GetComponent<UIEffectSortingLayer>()) {
            m_sortingLayer = own;
            own->ResetLayer();
        }
    }
    if (m_needUIParticleMaskBehaviour && UIEffectHooks::AddUIParticleMaskBehaviour)
        UIEffectHooks::AddUIParticleMaskBehaviour(go);
    if (m_unscaleUpdateDeltaTime) DEngineUtil::UnscaleUpdate(go, *m_unscaleUpdateDeltaTime);
    if (m_hasLayer) DEngineUtil::SetLayer(go, m_layer, m_ignorLayer);
    if (m_checkClipEffect) UIClipEffectMgr::Instance().CheckClipEffect(go);
    if (m_clipRect) ApplyClipRect(go, *m_clipRect);
    if (m_needInitAnim) InitAnim(m_animchildPath);
    // Done last, so an effect hidden during loading has its layers, clipping and animator in place
    // before it is switched off, and is ready when shown again.
    go->SetActive(m_active);
}

void UIEffectGo::Destroy() {
    // Ahead of the early return and of all cleanup: with the token cancelled, an instantiation
    // that still completes destroys its object instead of handing it to this handle.
    m_oper.Cancel();
    if (m_pendingOp) m_pendingOp->Dispose();
    if (m_destroy) return;
    m_destroy = true;
    // No creation report can follow, and whatever the callback captured is released.
    m_onCreated = nullptr;
    if (Engine::SceneObject* go = m_go.get()) {
        // These removals matter most for an outer object, which lives on and must not keep the
        // handle's sorting component, clip registration or clip keyword.
        if (UIEffectHooks::RemoveEffectSortingLayer) UIEffectHooks::RemoveEffectSortingLayer(go);
        if (auto* own = go->GetComponent<UIEffectSortingLayer>()) Engine::Destroy(own, 0);
        if (m_checkClipEffect) UIClipEffectMgr::Instance().RmvScrollRect(go);
        if (m_clipRect) RecoveryUIEffectGo(go);
        if (!m_isBindOuterGo) {
            DResources::DestroyObject(go);
            m_go = nullptr;
        }
    }
    // Outside the block above, so the wrapper also goes when the effect itself failed to load or
    // was still loading.
    if (m_wrapParent) {
        if (Engine::Transform* wrap = m_parent.get()) DResources::DestroyObject(wrap->sceneObject());
        m_parent = nullptr;
    }
}

// ---- UIEffectHelper

namespace {

// Holds the single helper. Code that must not bring a helper into being tests this pointer instead
// of calling Instance, which creates one on demand.
std::unique_ptr<UIEffectHelper>& HelperHolder() {
    static std::unique_ptr<UIEffectHelper> instance;
    return instance;
}

std::optional<UIEffectHelper::EffectInfo> FindInTable(uint32_t effectId) {
    // When the hook is set it replaces the config table completely: an id it does not know is not
    // looked up in the table afterwards.
    if (UIEffectHelper::FindEffect) return UIEffectHelper::FindEffect(effectId);
    const ResDef::CommonEffectConfig* cfg = KyvGame::CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
    if (cfg == nullptr) return std::nullopt;
    return UIEffectHelper::EffectInfo{cfg->EffectPath, cfg->Scale};
}

Engine::SceneObject* AllocAt(const std::string& path, Engine::Transform* parent) {
    Engine::SceneObject* go = DResources::AllocSceneObject(path, parent);
    if (go != nullptr) {
        // Scale is left alone here; the handle sets it during the replay.
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalRotation(Engine::Quaternion::identity());
    }
    return go;
}

std::string TranslatedPath(const std::string& path) {
    auto& loc = KyvGame::LocalizationManager::Instance();
    return loc.NeedTranslate() ? loc.GetResTransPath(path) : path;
}

// The WebGL build instantiates in a later frame; the handle's token tells whether it still wants it.
void InstantiateLater(const UIEffectGoPtr& handle, const std::string& path, Engine::Transform* parent,
                      std::function<void(UIEffectGo*)> onDone) {
    handle->AyncOper().Begin();
    // The token taken now is compared on completion. Destroy or a newer operation makes it
    // invalid, which marks the result as unwanted.
    const uint32_t id = handle->AyncOper().CurrOperId();
    auto* tmpl = DResources::LoadResourceAsset<Engine::SceneObjectTemplate>(path);
    // Weak on purpose: the handle owns the operation and the operation owns the callback, so a
    // strong pointer would form a cycle while loading and keep abandoned handles alive.
    std::weak_ptr<UIEffectGo> weak = handle;
    auto finish = [weak, id, onDone](Engine::SceneObject* go) {
        UIEffectGoPtr h = weak.lock();
        if (!h || !h->AyncOper().IsCurrOperValid(id)) {
            // Nobody else knows about the new object, so it has to be destroyed here or it would
            // stay under the parent. onDone is not called in this case.
            if (go) Engine::Destroy(go, 0);
            return;
        }
        if (go) {
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalRotation(Engine::Quaternion::identity());
        }
        h->OnSceneObjectCreated(go);
        if (onDone) onDone(h.get());
    };
    if (tmpl == nullptr) {
        // A missing template reports failure straight away, so the callbacks run before this
        // function returns, even in WebGL mode.
        finish(nullptr);
        return;
    }
    std::unique_ptr<Engine::InstantiateOperation> op = Engine::InstantiateAsync(tmpl, parent);
    Engine::InstantiateOperation* raw = op.get();
    // Ownership moves to the handle before the callback is attached; raw stays usable for as long
    // as the handle holds the operation.
    handle->HoldOperation(std::move(op));
    raw->AddCompleted([raw, finish](Engine::AsyncOperation&) { finish(raw->result()); });
}

}  // namespace

UIEffectHelper& UIEffectHelper::Instance() {
    auto& h = HelperHolder();
    if (!h) h = std::make_unique<UIEffectHelper>();
    return *h;
}

void UIEffectHelper::Reset() {
    HelperHolder().reset();
    // The lookup hook is static and would outlive the instance, so it is cleared separately.
    FindEffect = nullptr;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectInst(const std::string& rawPath, Engine::Transform* parent,
                                                 bool isWrapParent, bool forceSync, UIEffectGo::OnCreated onCreated) {
    auto handle = std::make_shared<UIEffectGo>();
    handle->SetWrapParent(parent, isWrapParent);
    handle->SetOnCreated(std::move(onCreated));
    const std::string path = TranslatedPath(rawPath);
    // In the immediate case the whole creation, including onCreated, happens inside this call. The
    // callback therefore runs before the caller has received the handle and must use the pointer
    // it is given.
    if (forceSync || !DPlatform::IsWebGLMode()) handle->OnSceneObjectCreated(AllocAt(path, parent));
    else InstantiateLater(handle, path, parent, {});
    return handle;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectInstAsync(const std::string& rawPath, Engine::Transform* parent,
                                                      bool isWrapParent, std::function<void(UIEffectGo*)> onDone) {
    auto handle = std::make_shared<UIEffectGo>();
    handle->SetWrapParent(parent, isWrapParent);
    const std::string path = TranslatedPath(rawPath);
    if (DPlatform::IsWebGLMode()) {
        InstantiateLater(handle, path, parent, std::move(onDone));
    } else {
        handle->OnSceneObjectCreated(AllocAt(path, parent));
        // Called after a failed load too and without a success flag, so the receiver has to ask
        // the handle whether it is loaded.
        if (onDone) onDone(handle.get());
    }
    return handle;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectGoById(uint32_t effectId, Engine::Transform* parent,
                                                   UIEffectSortingLayer* bindSortingLayer, bool forceSync,
                                                   UIEffectGo::OnCreated onCreated) {
    // A null parent or an unknown id gives a null handle, so callers must test the result before
    // using it.
    if (parent == nullptr) return nullptr;
    std::optional<EffectInfo> info = FindInTable(effectId);
    if (!info) return nullptr;
    // A sorting layer sitting on the parent takes precedence over the one passed in.
    UIEffectSortingLayer* own = parent->sceneObject()->GetComponent<UIEffectSortingLayer>();
    UIEffectGoPtr h = CreateUIEffectGo(info->EffectPath, parent, own ? own : bindSortingLayer, forceSync,
                                       std::move(onCreated));
    // The table holds one factor for all three axes: 1.5 becomes (1.5, 1.5, 1.5). During a
    // deferred load it is stored and applied on arrival.
    h->SetLocalScale({info->Scale, info->Scale, info->Scale});
    return h;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectGo(const std::string& path, Engine::Transform* parent,
                                               UIEffectSortingLayer* bindSortingLayer, bool forceSync,
                                               UIEffectGo::OnCreated onCreated) {
    UIEffectGoPtr h = CreateUIEffectInst(path, parent, false, forceSync, std::move(onCreated));
    // Works in both modes: an effect already loaded is sorted now, one still loading when its
    // object arrives.
    if (bindSortingLayer) h->BindSortingLayer(bindSortingLayer);
    return h;
}

UIEffectGoPtr UIEffectHelper::CreateEffectGo(const std::string& path, Engine::Transform* parent,
                                             UIEffectSortingLayer* bindSortingLayer, bool forceSync) {
    return CreateUIEffectGo(path, parent, bindSortingLayer, forceSync, {});
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectGoAsync(const std::string& path, Engine::Transform* parent,
                                                    std::function<void(UIEffectGo*)> onDone,
                                                    UIEffectSortingLayer* bindSortingLayer) {
    UIEffectGoPtr h = CreateUIEffectInstAsync(path, parent, false, std::move(onDone));
    if (bindSortingLayer) h->BindSortingLayer(bindSortingLayer);
    return h;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectGoWrapParent(const std::string& path, Engine::Transform* parent,
                                                         UIEffectSortingLayer* bindSortingLayer) {
    // The wrapper has a neutral transform of its own, so it can be moved or scaled without
    // touching the effect's. Passing true below lets the handle destroy it together with the
    // effect.
    Engine::SceneObject* wrap = Engine::SceneObject::Create("wrap");
    if (parent != nullptr) wrap->transform()->SetParent(parent, false);
    wrap->transform()->SetLocalPosition({0, 0, 0});
    wrap->transform()->SetLocalScale({1, 1, 1});
    wrap->transform()->SetLocalRotation(Engine::Quaternion::identity());
    UIEffectGoPtr h = CreateUIEffectInst(path, wrap->transform(), true, false, {});
    h->BindSortingLayer(bindSortingLayer);
    return h;
}

UIEffectGoPtr UIEffectHelper::CreateUIEffectGo(Engine::SceneObject* effect, UIEffectSortingLayer* bindSortingLayer) {
    auto h = std::make_shared<UIEffectGo>(effect);
    h->BindSortingLayer(bindSortingLayer);
    return h;
}

void UIEffectHelper::DestroyGoUiEffect(const UIEffectGoPtr& handle) {
    // Null and already destroyed handles are skipped, so callers need not keep track.
    if (!UIEffectGo::IsNull(handle)) handle->Destroy();
}

bool UIEffectHelper::SetEffectPlaySpeed(Engine::SceneObject* go, float speed) {
    // Only the first animator found among active objects is changed; the return value tells
    // whether there was one.
    auto* animator = go ? go->GetComponentInChildren<Engine::Animator>(false) : nullptr;
    if (animator == nullptr) return false;
    animator->SetSpeed(speed);
    return true;
}

void UIEffectHelper::RegisterEffectMsg(const std::string& path, Engine::Transform* parent) {
    // The two lists run in parallel: slot i of the items belongs to parent i. The slot stays empty
    // until the first message that switches the group on.
    m_effectRootDic[path].emplace_back(parent);
    m_effectItemDic[path].push_back(nullptr);
}

void UIEffectHelper::RemoveEffectMsg(const std::string& path) {
    // Both entries go together, since a list left on its own would pair new parents with old
    // slots.
    m_effectRootDic.erase(path);
    m_effectItemDic.erase(path);
}

void UIEffectHelper::SendEffectMsg(const std::string& path, bool active) {
    auto roots = m_effectRootDic.find(path);
    auto items = m_effectItemDic.find(path);
    if (roots == m_effectRootDic.end() || items == m_effectItemDic.end()) return;
    for (size_t i = 0; i < items->second.size() && i < roots->second.size(); ++i) {
        UIEffectGoPtr& slot = items->second[i];
        // Effects are created lazily, and again if their handle was destroyed in the meantime.
        // Switching off never creates one, and a slot whose parent is gone is skipped without
        // shifting the others.
        if (UIEffectGo::IsNull(slot)) {
            Engine::Transform* parent = roots->second[i].get();
            if (!active || parent == nullptr) continue;
            slot = CreateUIEffectGo(path, parent, nullptr, false, {});
        }
        // Off, then on again: an active group restarts its effects.
        slot->SetActive(false);
        // For an effect still loading the two calls just leave the last value stored, and the
        // replay applies it.
        if (active) slot->SetActive(true);
    }
}

void UIEffectHelper::SendEffectDelayMsg(const std::string& path, bool active, float delayTime) {
    // The coroutine outlives this call, so path, flag and delay are passed by value into its frame
    // instead of being captured or referenced.
    auto wait = [](std::string p, bool on, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds{delay};
        // If Reset ran during the wait the message is dropped; Instance would have created a new,
        // empty helper just for it.
        if (HelperHolder()) HelperHolder()->SendEffectMsg(p, on);
    };
    KyvGame::RoutineMgr::Instance().StartGlobalRoutine("UIEffectHelper.EffectDelayMsg", wait(path, active, delayTime));
}

size_t UIEffectHelper::GroupSize(const std::string& path) const {
    auto it = m_effectItemDic.find(path);
    // Counts registered parents, including slots that have no effect yet.
    return it == m_effectItemDic.end() ? 0 : it->second.size();
}

UIEffectGoPtr UIEffectHelper::GroupHandle(const std::string& path, size_t i) const {
    auto it = m_effectItemDic.find(path);
    // Null can mean an unknown path, an index past the end or a slot not yet filled.
    return it == m_effectItemDic.end() || i >= it->second.size() ? nullptr : it->second[i];
}

}  // namespace WukGame
