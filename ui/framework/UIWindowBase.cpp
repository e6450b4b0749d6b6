#include "ui/framework/UIWindowBase.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/services/UIUtil.h"
#include "engine/ComponentQuery.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "platform/webgl/WebGLHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {


namespace {
std::vector<std::unique_ptr<UIWindowBase>>& Graves() {
    static std::vector<std::unique_ptr<UIWindowBase>> graves;
    return graves;
}

Engine::Routine WaitPreload(std::weak_ptr<const void> alive, UIWindowBase* self, DUIDepend::PreloadOperPtr batch,
                            std::function<void()> continuation) {
    while (!alive.expired() && !self->IsFreed() && !batch->fin) co_await Engine::NextFrame{};
    if (alive.expired() || self->IsFreed()) co_return;
    continuation();
}
}  // namespace

void UIGraveyard::Bury(std::unique_ptr<UIWindowBase> object) {
    if (object) Graves().push_back(std::move(object));
}

void UIGraveyard::Flush() {
    // Freeing one may bury more (its children), so take the list first.
    while (!Graves().empty()) {
        auto graves = std::move(Graves());
        Graves().clear();
        graves.clear();
    }
}

size_t UIGraveyard::Count() { return Graves().size(); }

UIBase::~UIBase() { ClearAllRegistEvent(); }

const std::string& UIBase::name() const {
    if (m_name.empty()) m_name = TypeName();
    return m_name;
}

bool UIBase::AddUIEventListener(int32_t eventType, const EventListener& listener) {
    if (!GameEvent::AddListener(eventType, listener)) return false;
    m_uiRegistMsgList.push_back({eventType, listener});
    return true;
}

void UIBase::ClearAllRegistEvent() {
    auto records = std::move(m_uiRegistMsgList);
    m_uiRegistMsgList.clear();
    for (const auto& r : records) GameEvent::RemoveListener(r.m_msgType, r.m_handler);
}

UIWindowBase::~UIWindowBase() {
    if (Engine::SceneObject* go = m_go.get()) UIBindingMisses::Disown(go->transform(), this);
}

void UIWindowBase::Show(bool visible) {
    if (!IsCreated() || m_isInLoading) return;
    if (visible == m_visible) return;
    m_visible = visible;
    if (m_go) m_go->SetActive(visible);
    if (visible) {
        if (!m_firstVisible) {
            m_firstVisible = true;
            OnFirstVisible();
        }
        if (m_sortingDirty) {
            m_sortingDirty = false;
            _OnSortingOrderChg();
        }
        OnVisible();
    } else {
        OnHidden();
    }
    MarkListChanged();
}

bool UIWindowBase::Update() {
    if (!m_visible || !IsCreated() || m_isInLoading) return false;
    if (!m_listChild.empty()) {
        std::weak_ptr<const void> alive = LivenessToken();
        if (!m_updateListValid) {
            m_listUpdateChild.clear();
            // A child may destroy itself or a sibling while it updates: walk a checked snapshot.
            std::vector<std::pair<UIWindowBase*, std::weak_ptr<const void>>> walk;
            for (auto& c : m_listChild) walk.emplace_back(c.get(), c->LivenessToken());
            m_updateListValid = true;
            for (auto& [child, token] : walk) {
                if (token.expired() || child->IsFreed()) continue;
                if (child->Update()) m_listUpdateChild.push_back(child);
                if (alive.expired() || IsDestroyed()) return false;
            }
        } else {
            std::vector<std::pair<UIWindowBase*, std::weak_ptr<const void>>> walk;
            for (auto* c : m_listUpdateChild) walk.emplace_back(c, c->LivenessToken());
            for (auto& [child, token] : walk) {
                if (token.expired() || child->IsFreed()) continue;
                child->Update();
                if (alive.expired() || IsDestroyed()) return false;
            }
        }
        if (!m_listUpdateChild.empty()) {
            OnUpdate();
            return true;
        }
    }
    m_hasOverrideUpdate = true;
    OnUpdate();
    return m_hasOverrideUpdate;
}

void UIWindowBase::FixedUpdate() {
    if (!m_visible || !IsCreated() || m_isInLoading) return;
    std::vector<std::pair<UIWindowBase*, std::weak_ptr<const void>>> walk;
    for (auto& c : m_listChild)
        if (c->NeedFixedUpdate()) walk.emplace_back(c.get(), c->LivenessToken());
    for (auto& [child, token] : walk)
        if (!token.expired() && !child->IsFreed()) child->FixedUpdate();
    OnFixedUpdate();
}

void UIWindowBase::Destroy() {
    if (m_freed) return;
    if (m_isInLoading) {
        OnLoadingDestroy();
        DLogger::EditorWarning("close loading ui: {0}", TypeName());
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->RemoveAsyncWaitRecord(TypeName());
    }
    m_freed = true;
    m_loadUIOper.Cancel();
    m_isInLoading = false;
    ClearPreloadResource();
    if (m_destroyed) return;
    m_destroyed = true;
    if (auto* guide = GameEvent::Get<IGuideLogic>()) guide->OnCloseWindow(name());
    ClearAllRegistEvent();
    OnDestroy();
    DestroyEffect();
    for (size_t i = 0; i < m_listChild.size(); ++i) m_listChild[i]->Destroy();
    for (auto& c : m_listChild) UIGraveyard::Bury(std::move(c));
    m_listChild.clear();
    m_listUpdateChild.clear();
    if (m_parent != nullptr) {
        UIWindowBase* parent = m_parent;
        m_parent = nullptr;
        parent->RmvChild(this);
    }
    if (Engine::SceneObject* go = m_go.get()) {
        UIBindingMisses::Disown(go->transform(), this);
        Engine::Tweens::KillAll(go->transform());
        // The object goes at the end of the frame, but this window may be freed before: nothing under
        // it may run a later phase of this frame and call back into it.
        go->SetActive(false);
        UIResources::SafeDestroy(go);
    }
    m_go.Reset();
    m_transform.Reset();
}

void UIWindowBase::RegEffectGo(const std::shared_ptr<UIEffectHandle>& handle) {
    if (!handle) return;
    if (std::find(m_listEffectGo.begin(), m_listEffectGo.end(), handle) == m_listEffectGo.end())
        m_listEffectGo.push_back(handle);
}

void UIWindowBase::UnRegEffectGo(const std::shared_ptr<UIEffectHandle>& handle) { std::erase(m_listEffectGo, handle); }

void UIWindowBase::DestroyEffect() {
    m_listEffectPath.clear();
    // A handle's teardown may unregister others: walk a copy.
    std::vector<std::shared_ptr<UIEffectHandle>> effects = std::move(m_listEffectGo);
    m_listEffectGo.clear();
    for (auto& e : effects) e->Destroy();
}

UIManager* UIWindowBase::UIMgr() const {
    for (const UIWindowBase* p = this; p != nullptr; p = p->m_parent)
        if (p->m_ownUIManager != nullptr) return p->m_ownUIManager;
    return nullptr;
}

void UIWindowBase::AddChild(std::unique_ptr<UIWindowBase> child) {
    if (!child) return;
    m_listChild.push_back(std::move(child));
    MarkListChanged();
}

void UIWindowBase::RmvChild(UIWindowBase* child) {
    if (m_destroyed) return;
    auto it = std::find_if(m_listChild.begin(), m_listChild.end(), [child](auto& c) { return c.get() == child; });
    if (it == m_listChild.end()) return;
    // The child may be running one of its own callbacks: free it later.
    UIGraveyard::Bury(std::move(*it));
    m_listChild.erase(it);
    std::erase(m_listUpdateChild, child);
    MarkListChanged();
}

void UIWindowBase::MarkListChanged() {
    for (UIWindowBase* p = this; p != nullptr; p = p->m_parent) p->m_updateListValid = false;
}

void UIWindowBase::_OnSortingOrderChg() {
    for (auto& c : m_listChild)
        if (c->m_visible) c->_OnSortingOrderChg();
    OnSortingOrderChg();
}

bool UIWindowBase::CreateBase(Engine::SceneObject* root, bool /*bindGo*/) {
    if (IsCreated()) {
        DLogger::Fatal("UIBase has created: {0}", root ? root->name() : std::string());
        return false;
    }
    if (root == nullptr) return false;
    m_go = root;
    m_destroyed = false;
    UIBindingMisses::Own(*this, root->transform());
    m_transform = Engine::HeldCastOf<Engine::RectTransform>(root->transform());
    if (WukGame::DPlatform::IsWebGLPlatform()) WukGame::DUIUitl::RegWebGlInput(root);
    return true;
}

void UIWindowBase::CreateUIAsync(const std::string& resPath, Engine::Transform* parent,
                                 std::function<void(Engine::SceneObject*)> onCreated) {
    m_loadUIOper.Begin();
    m_isInLoading = true;
    CustomAddPreloadResource();
    // The child templates the window asked for come with its own extra paths.
    std::vector<std::string> custom = m_preloadList;
    custom.insert(custom.end(), m_preloadResList.begin(), m_preloadResList.end());
    auto batch = DUIDepend::PreloadUIDepend(GetPreloadKey(), resPath, &custom, 10,
                                            [](std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper> oper) {
                                                UIPreloadFailConfirmMgr::Instance().OnLoadFailed(std::move(oper));
                                            });
    uint32_t operId = m_loadUIOper.CurrOperId();
    Engine::Ref<Engine::Transform> parentRef(parent);
    auto continuation = [this, operId, resPath, parentRef, onCreated = std::move(onCreated)] {
        RunPreloaded(operId, resPath, parentRef.get(), onCreated);
    };
    if (batch == nullptr || batch->fin) {
        continuation();
        return;
    }
    RoutineMgr::Instance().StartGlobalRoutine("UIAysncLoad" + TypeName(),
                                              WaitPreload(LivenessToken(), this, std::move(batch), std::move(continuation)));
}

void UIWindowBase::RunPreloaded(uint32_t operId, const std::string& resPath, Engine::Transform* parent,
                                const std::function<void(Engine::SceneObject*)>& onCreated) {
    if (!m_loadUIOper.IsCurrOperValid(operId)) return;
    Engine::SceneObject* root = UIResources::AllocSceneObject(resPath, parent);
    if (root == nullptr) {
        DLogger::Warning("load ui prefab failed: {0}", resPath);
        Destroy();
        // The opener hears of the failure too, however late it comes, so it can forget the window.
        if (onCreated) onCreated(nullptr);
        return;
    }
    m_isInLoading = false;
    std::weak_ptr<const void> alive = LivenessToken();
    if (onCreated) onCreated(root);
    if (alive.expired() || m_freed) return;
    Show(m_visibleInLoading);
    if (alive.expired() || m_freed) return;
    auto actions = std::move(m_onLoadingOver);
    m_onLoadingOver.clear();
    for (auto& a : actions) {
        if (alive.expired() || m_freed) return;
        a();
    }
}

void UIWindowBase::AddOnLoadingOverAction(std::function<void()> action) {
    if (action) m_onLoadingOver.push_back(std::move(action));
}

void UIWindowBase::AddPreloadChild(std::string_view childClassName) {
    std::string path = "UI/" + std::string(childClassName);
    if (std::find(m_preloadResList.begin(), m_preloadResList.end(), path) == m_preloadResList.end())
        m_preloadResList.push_back(std::move(path));
}

void UIWindowBase::AddPreloadResource(std::string path) { m_preloadList.push_back(std::move(path)); }

void UIWindowBase::ClearPreloadResource() { WebGLMiniGame::DWebGLHelper::ClearPreloadAsset(GetPreloadKey()); }

void UIWindowBase::AddRegistResourcePath(const std::string& path) {
    if (std::find(m_listEffectPath.begin(), m_listEffectPath.end(), path) == m_listEffectPath.end())
        m_listEffectPath.push_back(path);
}

std::optional<GameRoutine> UIWindowBase::StartRoutine(std::string_view name, Engine::Routine routine) {
    return RoutineMgr::Instance().StartRoutine(name, std::move(routine), m_go.get());
}

void UIWindowBase::StopRoutine(GameRoutine& handle) { RoutineMgr::Instance().StopRoutine(handle); }

std::shared_ptr<IUIRoutine> UIWindowBase::StartUIRoutine(UIStepRoutine routine, bool immediately) {
    UIRoutineRunner* runner = UIRoutineRunner::Current();
    if (runner == nullptr) {
        DLogger::Warning("StartUIRoutine without a ui system: {0}", name());
        return nullptr;
    }
    return runner->StartUIRoutine(this, std::move(routine), immediately);
}

Engine::Transform* UIWindowBase::FindChild(std::string_view path) const { return FindChild(transform(), path); }

Engine::Transform* UIWindowBase::FindChild(const Engine::Transform* trans, std::string_view path) {
    if (trans == nullptr) return nullptr;
    Engine::Transform* found = WukGame::DEngineUtil::FindChild(trans, path);
    if (found == nullptr) {
        UIBindingMisses::NodeMissing(trans, path);
    } else {
        UIBindingMisses::Found(trans, path, found);
    }
    return found;
}

namespace {
// Sub-canvases of a widget template take orders 0..49 above the canvas the widget lands in.
void RebaseSubCanvases(UIWindowBase* parent, Engine::SceneObject* root) {
    Engine::SceneObject* parentRoot = parent ? parent->gameObject() : nullptr;
    if (parentRoot == nullptr) return;
    Engine::Canvas* parentCanvas = Engine::HeldComponentInParent<Engine::Canvas>(parentRoot, true);
    if (parentCanvas == nullptr) return;
    int base = parentCanvas->sortingOrder();
    for (Engine::Canvas* c : Engine::HeldComponentsInChildren<Engine::Canvas>(root, true)) {
        // A nested canvas without its own sorting follows its parent anyway.
        if (!c->overrideSorting()) continue;
        c->SetSortingOrder(base + c->sortingOrder() % UIWindow::MaxCanvasSortingOrder);
    }
}
}  // namespace

bool UIWindowWidget::Create(std::unique_ptr<UIWindowWidget> self, UIWindowBase* parent, Engine::SceneObject* root,
                            bool visible) {
    UIWindowWidget* w = self.get();
    if (w == nullptr || !w->CreateBase(root)) return false;
    RebaseSubCanvases(parent, root);
    w->m_parent = parent;
    if (parent != nullptr) {
        parent->AddChild(std::move(self));
    } else {
        // Without a parent nobody owns it: it lives until the next safe point, like a closed window.
        UIGraveyard::Bury(std::move(self));
    }
    {
        UIBindingMisses::Scope binding(*w);
        w->ScriptGenerator();
        w->BindMemberProperty();
    }
    w->RegisterEvent();
    w->OnCreate();
    if (visible) {
        w->Show(true);
    } else if (w->m_go) {
        w->m_go->SetActive(false);
    }
    return true;
}

bool UIWindowWidget::CreateByPath(std::unique_ptr<UIWindowWidget> self, std::string_view resPath,
                                  UIWindowBase* parent, Engine::Transform* parentTrans, bool visible) {
    Engine::SceneObject* go = UIResources::AllocSceneObject(resPath, parentTrans);
    if (go == nullptr) return false;
    if (!Create(std::move(self), parent, go, visible)) {
        UIResources::SafeDestroy(go);
        return false;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    return true;
}

bool UIWindowWidget::CreateByTemplate(std::unique_ptr<UIWindowWidget> self, UIWindowBase* parent,
                                      Engine::SceneObject* tmpl, Engine::Transform* parentTrans, bool visible) {
    if (tmpl == nullptr) return false;
    if (parentTrans == nullptr && parent != nullptr) parentTrans = parent->transform();
    Engine::SceneObject* go = Engine::Instantiate(tmpl, parentTrans, false);
    if (go == nullptr) return false;
    if (!Create(std::move(self), parent, go, visible)) {
        UIResources::SafeDestroy(go);
        return false;
    }
    return true;
}

UIWindow* UIWindowWidget::OwnerWindow() const {
    for (UIWindowBase* p = m_parent; p != nullptr; p = p->Parent()) {
        if (p->BaseType() == UIWindowBaseType::Window) return dynamic_cast<UIWindow*>(p);
    }
    return nullptr;
}

UIWindowBase::UIEffectPtr UIWindowBase::KeepUIEffect(UIEffectPtr handle) {
    if (!WukGame::UIEffectGo::IsNull(handle)) RegEffectGo(handle);
    return handle;
}

UIWindowBase::UIEffectPtr UIWindowBase::CreateUIEffect(uint32_t effectId, Engine::Transform* parent,
                                                      WukGame::UIEffectSortingLayer* bindSortingLayer, bool forceSync,
                                                      std::function<void(bool, WukGame::UIEffectGo*)> onCreated) {
    return KeepUIEffect(WukGame::UIEffectHelper::CreateUIEffectGoById(effectId, parent, bindSortingLayer, forceSync,
                                                                     std::move(onCreated)));
}

UIWindowBase::UIEffectPtr UIWindowBase::CreateUIEffect(const std::string& path, Engine::Transform* parent,
                                                      WukGame::UIEffectSortingLayer* bindSortingLayer, bool forceSync) {
    return KeepUIEffect(WukGame::UIEffectHelper::CreateEffectGo(path, parent, bindSortingLayer, forceSync));
}

UIWindowBase::UIEffectPtr UIWindowBase::CreateUIEffectAsync(const std::string& path, Engine::Transform* parent,
                                                           std::function<void(WukGame::UIEffectGo*)> onDone,
                                                           WukGame::UIEffectSortingLayer* bindSortingLayer) {
    return KeepUIEffect(WukGame::UIEffectHelper::CreateUIEffectGoAsync(path, parent, std::move(onDone), bindSortingLayer));
}

UIWindowBase::UIEffectPtr UIWindowBase::CreateUIEffectWrapParent(const std::string& path, Engine::Transform* parent,
                                                                WukGame::UIEffectSortingLayer* bindSortingLayer) {
    return KeepUIEffect(WukGame::UIEffectHelper::CreateUIEffectGoWrapParent(path, parent, bindSortingLayer));
}

UIWindowBase::UIEffectPtr UIWindowBase::CreateUIEffect(Engine::SceneObject* effect,
                                                      WukGame::UIEffectSortingLayer* bindSortingLayer) {
    return KeepUIEffect(WukGame::UIEffectHelper::CreateUIEffectGo(effect, bindSortingLayer));
}

void UIWindowBase::DestroyUIEffect(const UIEffectPtr& effect) {
    if (WukGame::UIEffectGo::IsNull(effect)) return;
    UnRegEffectGo(effect);
    effect->Destroy();
}

}  // namespace KyvGame
