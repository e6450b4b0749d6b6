#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "core/app/ILogicSys.h"
#include "core/app/RoutineMgr.h"
#include "core/events/EventListener.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBindingMisses.h"
#include "ui/framework/UIEffectHandle.h"
#include "ui/framework/UIRoutine.h"

namespace WukGame {
class UIEffectGo;
class UIEffectSortingLayer;
}  // namespace WukGame

namespace KyvGame {

class UIManager;
class UIWindow;
class UIWindowBase;
class UIWindowWidget;

// The short class name a window or widget type is known by ("UI/{0}" templates, the class table).
template <class T>
const std::string& UITypeName() {
    // Window lookups ask for it every frame; the demangled name never changes.
    static const std::string name = LogicSysDetail::ShortTypeName(typeid(T));
    return name;
}

// Windows and widgets freed while their own callbacks may still run are kept here until the next safe
// point (the window manager's frame update).
class UIGraveyard {
public:
    static void Bury(std::unique_ptr<UIWindowBase> object);
    static void Flush();
    static size_t Count();
};

struct WindowMsgRecord {
    int32_t m_msgType = 0;
    EventListener m_handler;
};

// The root object of one template instance, bound controls and auto-removed game-event listeners.
class UIBase : public EventOwner {
public:
    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;
    virtual ~UIBase();

    const std::string& name() const;
    // The runtime class name.
    virtual std::string TypeName() const { return LogicSysDetail::ShortTypeName(typeid(*this)); }

    bool IsDestroyed() const { return m_destroyed; }
    bool IsCreated() const { return !m_destroyed; }
    bool IsFreed() const { return m_freed; }
    bool IsInLoading() const { return m_isInLoading; }
    Engine::SceneObject* gameObject() const { return m_go.get(); }
    Engine::RectTransform* rectTransform() const { return m_transform.get(); }
    Engine::Transform* transform() const { return m_go ? m_go->transform() : nullptr; }

    // Listens on the game event bus; the listener is removed with this object. Refused (and not
    // recorded) when the bus already holds the same handler for the event.
    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M>
    bool AddUIEvent(int32_t eventType, Owner* owner, M method) {
        return AddUIEventListener(eventType, EventListener::Method(owner, method));
    }
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    bool AddUIEvent(int32_t eventType, F&& fn) {
        return AddUIEventListener(eventType, EventListener::Callable(this, std::forward<F>(fn)));
    }
    void ClearAllRegistEvent();
    size_t RegistEventCount() const { return m_uiRegistMsgList.size(); }

protected:
    bool AddUIEventListener(int32_t eventType, const EventListener& listener);

    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::RectTransform> m_transform;
    mutable std::string m_name;
    bool m_destroyed = true;
    bool m_freed = false;
    bool m_isInLoading = false;
    WukGame::BAsyncOper m_loadUIOper;
    std::vector<WindowMsgRecord> m_uiRegistMsgList;
};

enum class UIWindowBaseType { None = 0, Window = 1, Widget = 2 };

class UIWindowBase : public UIBase {
public:
    UIWindowBase() = default;
    ~UIWindowBase() override;

    virtual UIWindowBaseType BaseType() const { return UIWindowBaseType::None; }
    virtual bool NeedFixedUpdate() const { return false; }
    virtual void ScriptGenerator() {}
    virtual void BindMemberProperty() {}
    virtual void RegisterEvent() {}
    virtual void OnUpdate() { m_hasOverrideUpdate = false; }
    virtual void OnFixedUpdate() {}
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void OnLoadingDestroy() {}
    virtual void OnFirstVisible() {}
    virtual void OnVisible() {}
    virtual void OnHidden() {}
    virtual void OnSortingOrderChg() {}
    virtual void CustomAddPreloadResource() {}

    void Show(bool visible);
    bool Visible() const { return m_visible; }
    // True when this object wants to stay in its parent's update list.
    bool Update();
    void FixedUpdate();
    // The one teardown path; a second call does nothing.
    void Destroy();

    UIManager* UIMgr() const;
    UIWindowBase* Parent() const { return m_parent; }
    const std::vector<std::string>& LoadedEffectPath() const { return m_listEffectPath; }

    // UI effects created through these are registered with this object (RegEffectGo) and die with it,
    // after its OnDestroy and before its child widgets. Null where the creator gives none.
    using UIEffectPtr = std::shared_ptr<WukGame::UIEffectGo>;
    UIEffectPtr CreateUIEffect(uint32_t effectId, Engine::Transform* parent,
                               WukGame::UIEffectSortingLayer* bindSortingLayer, bool forceSync = false,
                               std::function<void(bool, WukGame::UIEffectGo*)> onCreated = {});
    UIEffectPtr CreateUIEffect(const std::string& path, Engine::Transform* parent,
                               WukGame::UIEffectSortingLayer* bindSortingLayer, bool forceSync = false);
    UIEffectPtr CreateUIEffectAsync(const std::string& path, Engine::Transform* parent,
                                    std::function<void(WukGame::UIEffectGo*)> onDone,
                                    WukGame::UIEffectSortingLayer* bindSortingLayer = nullptr);
    UIEffectPtr CreateUIEffectWrapParent(const std::string& path, Engine::Transform* parent,
                                         WukGame::UIEffectSortingLayer* bindSortingLayer = nullptr);
    UIEffectPtr CreateUIEffect(Engine::SceneObject* effect, WukGame::UIEffectSortingLayer* bindSortingLayer);
    void DestroyUIEffect(const UIEffectPtr& effect);
    size_t UIEffectCount() const { return m_listEffectGo.size(); }
    size_t ChildCount() const { return m_listChild.size(); }
    UIWindowBase* ChildAt(size_t i) const { return i < m_listChild.size() ? m_listChild[i].get() : nullptr; }

    void AddChild(std::unique_ptr<UIWindowBase> child);
    void RmvChild(UIWindowBase* child);
    void MarkListChanged();
    void _OnSortingOrderChg();

    bool CreateBase(Engine::SceneObject* root, bool bindGo = false);
    // Asynchronous creation: preload, then instantiate under parent and hand the root to onCreated.
    void CreateUIAsync(const std::string& resPath, Engine::Transform* parent,
                       std::function<void(Engine::SceneObject*)> onCreated);
    void AddOnLoadingOverAction(std::function<void()> action);
    void AddPreloadChild(std::string_view childClassName);
    void AddPreloadResource(std::string path);
    const std::vector<std::string>& PreloadResList() const { return m_preloadResList; }
    std::string GetPreloadKey() const { return TypeName(); }
    void ClearPreloadResource();
    void AddRegistResourcePath(const std::string& path);
    // Effect handles destroyed with this object, in registration order; the effect wrappers above
    // register theirs here.
    void RegEffectGo(const std::shared_ptr<UIEffectHandle>& handle);
    void UnRegEffectGo(const std::shared_ptr<UIEffectHandle>& handle);
    void DestroyEffect();

    std::optional<GameRoutine> StartRoutine(std::string_view name, Engine::Routine routine);
    void StopRoutine(GameRoutine& handle);
    // A stepped routine that runs while this object lives; with immediately its first step runs now.
    // Null when no UI system runs.
    std::shared_ptr<IUIRoutine> StartUIRoutine(UIStepRoutine routine, bool immediately);

    // Child lookup below the root (or another transform); null when missing.
    Engine::Transform* FindChild(std::string_view path) const;
    static Engine::Transform* FindChild(const Engine::Transform* trans, std::string_view path);
    template <class T>
    T* FindChildComponent(std::string_view path) const {
        return FindChildComponent<T>(transform(), path);
    }
    template <class T>
    static T* FindChildComponent(const Engine::Transform* trans, std::string_view path) {
        Engine::Transform* t = FindChild(trans, path);
        if (t == nullptr) return nullptr;
        T* component = t->sceneObject()->GetComponent<T>();
        if (component == nullptr) {
            UIBindingMisses::ComponentMissing(t, LogicSysDetail::ShortTypeName(typeid(T)));
        } else if (UIBindingMisses::Observed()) {
            UIBindingMisses::Found(trans, path, t, LogicSysDetail::ShortTypeName(typeid(T)));
        }
        return component;
    }
    // The component of a node a lookup found (or of the node a component sits on), noted as missing
    // like a bound node when the node lacks it; null for no node.
    template <class T>
    static T* ComponentOf(const Engine::SceneObject* node) {
        if (node == nullptr) return nullptr;
        T* component = node->GetComponent<T>();
        if (component == nullptr) {
            UIBindingMisses::ComponentMissing(node->transform(), LogicSysDetail::ShortTypeName(typeid(T)));
        } else if (UIBindingMisses::Observed()) {
            UIBindingMisses::Found(node->transform(), {}, node->transform(), LogicSysDetail::ShortTypeName(typeid(T)));
        }
        return component;
    }
    template <class T>
    static T* ComponentOf(const Engine::Component* onNode) {
        return onNode ? ComponentOf<T>(onNode->sceneObject()) : nullptr;
    }
    // A component of this object's own root.
    template <class T>
    T* OwnComponent() const {
        return ComponentOf<T>(gameObject());
    }

    // Widget creation, this object being the parent; null on failure.
    template <class T>
    T* CreateWidget(Engine::SceneObject* root, bool visible = true);
    template <class T>
    T* CreateWidget(std::string_view goPath, bool visible = true);
    template <class T>
    T* CreateWidget(const Engine::Transform* trans, std::string_view goPath, bool visible = true);
    template <class T>
    T* CreateWidgetByTemplate(Engine::SceneObject* tmpl, Engine::Transform* parentTrans, bool visible = true);
    template <class T>
    T* CreateWidgetByResPath(std::string_view resPath, Engine::Transform* parentTrans, bool visible = true);
    template <class T>
    T* CreateWidgetByType(Engine::Transform* parentTrans, bool visible = true);
    template <class T>
    T* CreateWidgetByType(std::string_view goPath, bool visible = true);
    template <class T>
    T* CreateWidgetByType(Engine::Transform* trans, std::string_view goPath, bool visible = true);
    // A literal path must not read as the visible flag of the overload above it.
    template <class T>
    T* CreateWidgetByType(Engine::Transform* trans, const char* goPath, bool visible = true) {
        return CreateWidgetByType<T>(trans, std::string_view(goPath), visible);
    }
    template <class T>
    std::vector<T*> CreateWidgets(Engine::Transform* parentTrans);
    template <class T>
    std::vector<T*> CreateWidgets(std::string_view path) {
        return CreateWidgets<T>(FindChild(path));
    }
    template <class T>
    void AdjustIconNum(std::vector<T*>* list, int tarNum, Engine::Transform* parentTrans,
                       Engine::SceneObject* tmpl = nullptr);
    template <class T>
    void RemoveUnuseItem(std::vector<T*>* list, int tarNum);
    template <class T>
    void AsyncAdjustIconNum(std::string_view name, std::vector<T*>* list, int tarNum, Engine::Transform* parentTrans,
                            int maxNumPerFrame, std::function<void(T*, int)> updateAction,
                            Engine::SceneObject* tmpl = nullptr);

protected:
    friend class UIManager;
    friend class UIWindowWidget;

    // Registers a live handle with this object and hands it back.
    UIEffectPtr KeepUIEffect(UIEffectPtr handle);
    void RunPreloaded(uint32_t operId, const std::string& resPath, Engine::Transform* parent,
                      const std::function<void(Engine::SceneObject*)>& onCreated);

    UIWindowBase* m_parent = nullptr;
    std::vector<std::unique_ptr<UIWindowBase>> m_listChild;
    std::vector<UIWindowBase*> m_listUpdateChild;
    bool m_updateListValid = false;
    std::vector<std::string> m_preloadResList;
    std::vector<std::function<void()>> m_onLoadingOver;
    bool m_visible = false;
    bool m_firstVisible = false;
    bool m_visibleInLoading = true;
    bool m_refreshOrderOnVisible = false;
    std::vector<std::string> m_listEffectPath;
    bool m_sortingDirty = false;
    UIManager* m_ownUIManager = nullptr;
    bool m_hasOverrideUpdate = true;
    std::vector<std::shared_ptr<UIEffectHandle>> m_listEffectGo;
    std::vector<std::string> m_preloadList;
};

// A child widget of a window or of another widget.
class UIWindowWidget : public UIWindowBase {
public:
    UIWindowBaseType BaseType() const override { return UIWindowBaseType::Widget; }

    // The creation steps on an existing object; the widget is handed to its parent at attach time.
    static bool Create(std::unique_ptr<UIWindowWidget> self, UIWindowBase* parent, Engine::SceneObject* root,
                       bool visible);
    static bool CreateByPath(std::unique_ptr<UIWindowWidget> self, std::string_view resPath, UIWindowBase* parent,
                             Engine::Transform* parentTrans, bool visible);
    static bool CreateByTemplate(std::unique_ptr<UIWindowWidget> self, UIWindowBase* parent,
                                 Engine::SceneObject* tmpl, Engine::Transform* parentTrans, bool visible);
    // CreateByPath with the template "UI/{class}" of T, visible.
    template <class T>
    static bool CreateByType(std::unique_ptr<T> self, UIWindowBase* parent, Engine::Transform* parentTrans) {
        return CreateByPath(std::move(self), "UI/" + UITypeName<T>(), parent, parentTrans, true);
    }
    // The first window up the parents, or null.
    UIWindow* OwnerWindow() const;
};

template <class T>
T* UIWindowBase::CreateWidget(Engine::SceneObject* root, bool visible) {
    static_assert(std::is_base_of_v<UIWindowWidget, T>);
    auto w = std::make_unique<T>();
    T* p = w.get();
    return UIWindowWidget::Create(std::move(w), this, root, visible) ? p : nullptr;
}

template <class T>
T* UIWindowBase::CreateWidget(std::string_view goPath, bool visible) {
    return CreateWidget<T>(transform(), goPath, visible);
}

template <class T>
T* UIWindowBase::CreateWidget(const Engine::Transform* trans, std::string_view goPath, bool visible) {
    Engine::Transform* t = FindChild(trans, goPath);
    return t ? CreateWidget<T>(t->sceneObject(), visible) : nullptr;
}

template <class T>
T* UIWindowBase::CreateWidgetByTemplate(Engine::SceneObject* tmpl, Engine::Transform* parentTrans, bool visible) {
    auto w = std::make_unique<T>();
    T* p = w.get();
    return UIWindowWidget::CreateByTemplate(std::move(w), this, tmpl, parentTrans, visible) ? p : nullptr;
}

template <class T>
T* UIWindowBase::CreateWidgetByResPath(std::string_view resPath, Engine::Transform* parentTrans, bool visible) {
    auto w = std::make_unique<T>();
    T* p = w.get();
    return UIWindowWidget::CreateByPath(std::move(w), resPath, this, parentTrans, visible) ? p : nullptr;
}

template <class T>
T* UIWindowBase::CreateWidgetByType(Engine::Transform* parentTrans, bool visible) {
    return CreateWidgetByResPath<T>("UI/" + UITypeName<T>(), parentTrans, visible);
}

template <class T>
T* UIWindowBase::CreateWidgetByType(std::string_view goPath, bool visible) {
    return CreateWidgetByType<T>(transform(), goPath, visible);
}

template <class T>
T* UIWindowBase::CreateWidgetByType(Engine::Transform* trans, std::string_view goPath, bool visible) {
    Engine::Transform* t = FindChild(trans, goPath);
    return t ? CreateWidgetByType<T>(t, visible) : nullptr;
}

template <class T>
std::vector<T*> UIWindowBase::CreateWidgets(Engine::Transform* parentTrans) {
    std::vector<T*> out;
    if (parentTrans == nullptr) return out;
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    for (int i = 0; i < parentTrans->childCount(); ++i) children.emplace_back(parentTrans->GetChild(i)->sceneObject());
    for (auto& c : children) out.push_back(c ? CreateWidget<T>(c.get(), true) : nullptr);
    return out;
}

template <class T>
void UIWindowBase::AdjustIconNum(std::vector<T*>* list, int tarNum, Engine::Transform* parentTrans,
                                 Engine::SceneObject* tmpl) {
    std::vector<T*> scratch;
    std::vector<T*>& l = list ? *list : scratch;
    int n = static_cast<int>(l.size());
    if (n < tarNum) {
        for (int i = n; i < tarNum; ++i)
            l.push_back(tmpl ? CreateWidgetByTemplate<T>(tmpl, parentTrans, true) : CreateWidgetByType<T>(parentTrans, true));
    } else if (n > tarNum) {
        RemoveUnuseItem<T>(&l, tarNum);
    }
}

template <class T>
void UIWindowBase::RemoveUnuseItem(std::vector<T*>* list, int tarNum) {
    if (list == nullptr || tarNum < 0) return;
    while (static_cast<int>(list->size()) > tarNum) {
        T* w = (*list)[static_cast<size_t>(tarNum)];
        list->erase(list->begin() + tarNum);
        // Destroy also releases the root object, once.
        if (w) w->Destroy();
    }
}

namespace UIWindowDetail {
template <class T>
Engine::Routine AsyncAdjust(std::weak_ptr<const void> alive, UIWindowBase* self, std::vector<T*>* list, int tarNum,
                            Engine::Transform* parentTrans, int maxNumPerFrame, std::function<void(T*, int)> updateAction,
                            Engine::Ref<Engine::SceneObject> tmpl, bool hadTemplate) {
    std::vector<T*> scratch;
    std::vector<T*>& l = list ? *list : scratch;
    int budget = maxNumPerFrame > 0 ? maxNumPerFrame : 1;
    int c = 0;
    for (int i = 0; i < tarNum; ++i) {
        if (alive.expired() || self->IsDestroyed()) co_return;
        T* item = nullptr;
        if (i < static_cast<int>(l.size())) {
            item = l[static_cast<size_t>(i)];
        } else {
            item = hadTemplate ? self->template CreateWidgetByTemplate<T>(tmpl.get(), parentTrans, true)
                               : self->template CreateWidgetByType<T>(parentTrans, true);
            l.push_back(item);
        }
        if (updateAction) updateAction(item, i);
        if (++c >= budget) {
            c = 0;
            co_await Engine::NextFrame{};
        }
    }
    if (alive.expired() || self->IsDestroyed()) co_return;
    if (static_cast<int>(l.size()) > tarNum) self->template RemoveUnuseItem<T>(&l, tarNum);
}
}  // namespace UIWindowDetail

template <class T>
void UIWindowBase::AsyncAdjustIconNum(std::string_view name, std::vector<T*>* list, int tarNum,
                                      Engine::Transform* parentTrans, int maxNumPerFrame,
                                      std::function<void(T*, int)> updateAction, Engine::SceneObject* tmpl) {
    StartRoutine(name, UIWindowDetail::AsyncAdjust<T>(LivenessToken(), this, list, tarNum, parentTrans, maxNumPerFrame,
                                                      std::move(updateAction), Engine::Ref<Engine::SceneObject>(tmpl),
                                                      tmpl != nullptr));
}

}  // namespace KyvGame
