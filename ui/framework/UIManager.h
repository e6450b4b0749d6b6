#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/CSMsgResult.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/MouseEffectInputMgr.h"

namespace KyvGame {

enum class WindowStackIndex { StackNormal = 0, StackTop = 1, StackMax = 2 };

// Window kinds of the features above the framework (the main screen "GameMainUI", the guide "GuideUI",
// the world tip "GameWorldTip"). A feature enters a check that also accepts the classes derived from
// its window; without one a window is of the kind when its class name equals it.
class UIWindowKinds {
public:
    using Check = std::function<bool(const UIWindow*)>;
    static void Register(std::string_view kind, Check check);
    static void Unregister(std::string_view kind);
    static bool Is(const UIWindow* window, std::string_view kind);
};

// One of the two window stacks: ids bottom first, top last.
class UIWindowStack {
public:
    WindowStackIndex m_stackIndex = WindowStackIndex::StackNormal;
    int m_baseOrder = 0;
    std::vector<uint32_t> m_windowList;
    Engine::Ref<Engine::Transform> m_parentTrans;

    int FindIndex(uint32_t windowId) const;
};

// The window manager: one live window per class, two stacks, sorting orders from stack positions and
// full-screen hiding.
class UIManager {
public:
    // The skill editor's touch window (the developer tools), opened at creation in skill-editor mode.
    static inline std::function<void(UIManager&)> OpenSkillEditorTouchPanel;

    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void Create();

    // Opening.
    template <class T>
    void ShowWindowAsync(std::function<void(T*)> onCreated = nullptr, bool bShowWaitUI = false, bool TweenPop = true);
    template <class T>
    void ShowFullWindowAsync(std::function<void(T*)> onCreated = nullptr, bool = false, bool = false) {
        ShowWindowAsync<T>(std::move(onCreated), false, false);
    }
    template <class T>
    void ShowNoTweenWindow(std::function<void(T*)> onCreated = nullptr) {
        ShowWindowAsync<T>(std::move(onCreated), false, false);
    }
    template <class T>
    T* ShowWindow(bool TweenPop = true);
    template <class T>
    T* ShowWindowSync() {
        return ShowWindow<T>(false);
    }
    void ShowWindow(UIWindow* window, int showIndex = -1);

    // Closing.
    void CloseWindow(UIWindow* window);
    void CloseWindow(const std::string& typeName);
    template <class T>
    void CloseWindow() {
        CloseWindow(UITypeName<T>());
    }
    void CloseAllWindow(bool isLogout);
    void CloseAllTopWindow();
    // Closes every created window but the main screen and the guide.
    void ClearMainUI();
    void DestroyWindowObject(UIWindow* window);

    // Queries.
    template <class T>
    T* GetWindow() const {
        return dynamic_cast<T*>(GetUIWindowByType(UITypeName<T>()));
    }
    UIWindow* GetUIWindowByType(const std::string& typeName) const;
    UIWindow* FindWindow(uint32_t windowId) const;
    UIWindow* GetWindowById(uint32_t windowId) const { return FindWindow(windowId); }
    static std::string GetWindowTypeName(const UIWindow* window) { return window ? window->TypeName() : std::string(); }
    template <class T>
    static std::string GetWindowTypeName() {
        return UITypeName<T>();
    }
    template <class T>
    void GetWindowAsync(std::function<void(T*)> onLoadingOver);
    // The same for a window known by its type name only.
    void GetWindowAsync(const std::string& typeName, std::function<void(UIWindow*)> onLoadingOver);
    template <class T>
    bool CheckWindowValid(bool includeLoading = false, bool needActive = false) const;
    const std::vector<UIWindow*>& GetAllWindowList();
    const std::vector<UIWindow*>& GetSortWindowList();
    UIWindow* GetCurTopWindow();
    // True when every created window is the main screen, the world tip or a tip, the main screen among
    // them.
    bool IsOnlyHaveGameMainUI();
    // The guide's window check: main screen, world tip or tip; a main screen sets isMainUI.
    static bool CheckWindowType(const UIWindow* window, bool& isMainUI);
    std::string GetLogReportWindowName();
    Engine::Transform* CanvasTrans() const { return m_canvasTrans.get(); }
    Engine::Camera* Camera() const { return m_uiCamera.get(); }
    // The camera through which screen points reach the root canvas (none for an overlay canvas).
    Engine::Camera* ConversionCamera() const;
    Engine::Canvas* RootCanvas() const { return m_canvas.get(); }
    Engine::SceneObject* RootObject() const { return m_uiManagerGo.get(); }
    const UIWindowStack& GetStack(WindowStackIndex index) const { return m_listWindowStack[static_cast<int>(index)]; }

    // Stack order.
    void ResortStackUI(UIWindowStack& stack, int startIdx);
    void ShowTopUI(UIWindowStack& stack);
    bool ResortLayerToStackTop(UIWindow* window);
    bool ResortLayerToTargetUIBehind(UIWindow* window, UIWindow* targetUI);
    void SwitchSpecUIOnlyMode(bool isOpen);
    void CacheSpecModeUI(uint32_t windowId);
    bool IsSpecUIOnlyMode() const { return m_specUIOnlyMode; }

    // Template paths by class name.
    void RegUIResourcePath(const std::string& typeName, const std::string& resPath);
    std::string GetUIResourcePath(const std::string& typeName);

    // Tips and debugging.
    void ShowTipMsg(const std::string& text);
    void ShowTipMsg(int32_t textId);
    void ShowTipMsg(CSMsgResult result);
    // A server answer's result: its text with its parameters (nothing for success).
    template <TextResultRecord R>
    void ShowTipMsg(const R& result) {
        std::string text = TextConfigMgr::Instance().GetText(result);
        if (!text.empty()) ShowTipMsg(text);
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    void ShowTipMsg(int32_t textId, const A&... args) {
        ShowTipMsg(TextConfigMgr::Instance().GetText(textId, args...));
    }
    void ShowErrTips(const std::string& text);
    void ShowLogUI(const std::string& msg);

    // Per frame.
    void Update();
    void OnFixedUpdate();
    void LateUpdate() {}
    void OnDestroy() {}

    void OnScreenChange();
    void CalcCameraRect();
    Engine::Vector2 GetCanvasRectTransformWidthAndHeight() const;
    float LeftWidth() const { return m_LeftWidth; }

    // Pointer and camera conversions.
    Engine::Vector3 GetMouseUiPos() const;
    bool GetMouseDownUiPos(Engine::Vector3& pos) const;
    Engine::Vector3 UIPointToScreenPoint(Engine::Vector3 worldPoint) const;
    static Engine::Ray ScreenPointToRay(Engine::Vector3 point);

    // Marks the resources every window registered as hot in the resource cache.
    void MarkAllUIResourceHot();

    // Roots of the battle's health bars and dialog bubbles; the battle presentation sets and destroys them.
    Engine::Ref<Engine::Transform> HpRootTransform;
    Engine::Ref<Engine::Transform> DialogRootTransform;

    // Tests only: the class table is shared by all managers.
    static void ClearTypeTableForTests() { TypeTable().clear(); }

private:
    struct WindowEntry {
        uint32_t id = 0;
        std::unique_ptr<UIWindow> window;
    };
    static std::map<std::string, UIWindow*, std::less<>>& TypeTable();

    UIWindowStack& GetUIWindowStack(const UIWindow* window);
    UIWindowStack& GetUIWindowStack(UIWindowType windowType);
    static int GetIndexByWindowType(UIWindowType windowType);
    void AddWindowEntry(std::unique_ptr<UIWindow> window);
    std::unique_ptr<UIWindow> TakeWindowEntry(uint32_t id);
    void PlaceRoot(UIWindow* window, Engine::SceneObject* root, const std::string& typeName);
    // A failed creation leaves nothing behind: class entry, id and stack slot go with it.
    void DiscardFailedWindow(UIWindow* window, const std::string& typeName);
    bool CreateWindowByType(std::unique_ptr<UIWindow> window, const std::string& typeName, bool TweenPop);
    void CreateWindowByTypeAsync(std::unique_ptr<UIWindow> window, const std::string& typeName, bool bShowWaitUI,
                                 bool TweenPop, std::function<void(UIWindow*)> onCreated);
    void MarkSortListDirty() { m_tmpWindowSortListDirty = true; }

    float m_zOffset = 0;
    Engine::Ref<Engine::RectTransform> m_canvasRect;
    Engine::Ref<Engine::Transform> m_canvasTrans;
    Engine::Ref<Engine::Canvas> m_canvas;
    std::vector<WindowEntry> m_allWindow;  // in table order; a freed place is reused by the next window
    std::vector<size_t> m_freePlaces;
    UIWindowStack m_listWindowStack[static_cast<int>(WindowStackIndex::StackMax)];
    std::map<std::string, std::string, std::less<>> m_uiType2TemplatePath;
    bool m_specUIOnlyMode = false;
    std::vector<uint32_t> m_specCacheUI;
    Engine::Ref<Engine::SceneObject> m_uiManagerGo;
    Engine::Ref<Engine::Camera> m_uiCamera;
    Engine::Ref<Engine::CanvasScaler> m_canvasScale;
    float m_curDesignSceneScale = 0;
    bool m_DesignSceneChange = false;
    ScopedGameTimer m_curGameTimer;
    std::vector<UIWindow*> m_tmpWindowList;
    bool m_tmpWindowListDirty = true;
    std::vector<UIWindow*> m_sortWindowList;
    bool m_tmpWindowSortListDirty = true;
    float m_LeftWidth = 0;
    // The touch effect; its step is skipped while a battle runs.
    MouseEffectInputMgr m_mouseEffect;
};

// Debug access to windows by class name.
class UIDebugHelper {
public:
    static UIWindow* GetWinObj(const std::string& name);
};

template <class T>
void UIManager::ShowWindowAsync(std::function<void(T*)> onCreated, bool bShowWaitUI, bool TweenPop) {
    std::string typeName = UITypeName<T>();
    if (DUIDepend::IsForceSyncLoad(typeName)) {
        T* w = ShowWindow<T>(TweenPop);
        if (onCreated) onCreated(w);
        return;
    }
    T* window = GetWindow<T>();
    if (window == nullptr) {
        auto w = std::make_unique<T>();
        CreateWindowByTypeAsync(std::move(w), typeName, bShowWaitUI, TweenPop, [onCreated](UIWindow* created) {
            if (onCreated && !created->IsDestroyed()) onCreated(static_cast<T*>(created));
        });
    } else if (window->IsInLoading()) {
        GetWindowAsync<T>(std::move(onCreated));
    } else {
        ShowWindow(window, -1);
        if (onCreated) onCreated(window);
    }
}

template <class T>
T* UIManager::ShowWindow(bool TweenPop) {
    std::string typeName = UITypeName<T>();
    T* window = GetWindow<T>();
    if (window == nullptr) {
        auto w = std::make_unique<T>();
        T* p = w.get();
        if (!CreateWindowByType(std::move(w), typeName, TweenPop)) return nullptr;
        window = p;
    }
    ShowWindow(window, -1);
    return window;
}

template <class T>
void UIManager::GetWindowAsync(std::function<void(T*)> onLoadingOver) {
    GetWindowAsync(UITypeName<T>(), [onLoadingOver = std::move(onLoadingOver)](UIWindow* window) {
        if (onLoadingOver) onLoadingOver(dynamic_cast<T*>(window));
    });
}

template <class T>
bool UIManager::CheckWindowValid(bool /*includeLoading*/, bool needActive) const {
    T* window = GetWindow<T>();
    if (window == nullptr || !window->IsCreated()) return false;
    if (needActive && (window->gameObject() == nullptr || !window->gameObject()->activeInHierarchy())) return false;
    return true;
}

}  // namespace KyvGame
