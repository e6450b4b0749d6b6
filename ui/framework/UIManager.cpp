/*
 * Opens, stacks, hides and closes the game's windows. m_allWindow owns them, the type table finds
 * them by name and two stacks hold their ids in drawing order, so opening and closing have to keep
 * all three in step. After a change, ResortStackUI turns positions into sorting orders and
 * ShowTopUI decides from the top down what stays visible. A closed window leaves all three before
 * it is destroyed and then goes to the UIGraveyard, which Update flushes first. Window callbacks
 * can open and close windows, so the update and show passes run on copies and check ids or
 * liveness tokens.
 */
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowCreatedHook.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include <cmath>

#include "engine/Application.h"
#include "engine/media/Input.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/webgl/WebGLLogReport.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

int UIWindowStack::FindIndex(uint32_t windowId) const {
    auto it = std::find(m_windowList.begin(), m_windowList.end(), windowId);
    return it == m_windowList.end() ? -1 : static_cast<int>(it - m_windowList.begin());
}

namespace {
std::map<std::string, UIWindowKinds::Check, std::less<>>& KindTable() {
    static std::map<std::string, UIWindowKinds::Check, std::less<>> table;
    return table;
}
}  // namespace

void UIWindowKinds::Register(std::string_view kind, Check check) { KindTable()[std::string(kind)] = std::move(check); }

void UIWindowKinds::Unregister(std::string_view kind) {
    auto it = KindTable().find(kind);
    if (it != KindTable().end()) KindTable().erase(it);
}

// A registered check decides alone, so it can accept derived classes; without one, or with an
// empty one, the kind has to equal the window's type name. Null belongs to no kind.
bool UIWindowKinds::Is(const UIWindow* window, std::string_view kind) {
    if (window == nullptr) return false;
    auto it = KindTable().find(kind);
    if (it != KindTable().end() && it->second) return it->second(window);
    return window->TypeName() == kind;
}

std::map<std::string, UIWindow*, std::less<>>& UIManager::TypeTable() {
    static std::map<std::string, UIWindow*, std::less<>> table;
    return table;
}

UIManager::UIManager() {
    m_listWindowStack[0].m_stackIndex = WindowStackIndex::StackNormal;
    // Orders are the base plus MaxCanvasSortingOrder times the position, so the top stack stays
    // above the normal one only while that product is below 1000.
    m_listWindowStack[0].m_baseOrder = 1000;
    m_listWindowStack[1].m_stackIndex = WindowStackIndex::StackTop;
    m_listWindowStack[1].m_baseOrder = 2000;
}

UIManager::~UIManager() {
    for (auto& e : m_allWindow) {
        if (!e.window) continue;
        // The type table is static and outlives the manager, so its pointers must go before the
        // windows do. The pointer comparison spares an entry that meanwhile belongs to another
        // window of the same type.
        auto it = TypeTable().find(e.window->TypeName());
        if (it != TypeTable().end() && it->second == e.window.get()) TypeTable().erase(it);
        e.window->Destroy();
        UIGraveyard::Bury(std::move(e.window));
    }
}

void UIManager::Create() {
    Engine::SceneObject* root = UIResources::AllocSceneObject("UI/UIRoot", nullptr);
    if (root != nullptr) {
        Engine::DontDestroyOnLoad(root);
        m_uiManagerGo = root;
        UIBindingMisses::Own("UIRoot", root->transform());
        m_uiCamera = UIWindowBase::FindChildComponent<Engine::Camera>(root->transform(), "Camera");
        if (auto* canvas = UIWindowBase::FindChildComponent<Engine::Canvas>(root->transform(), "Canvas")) {
            m_canvas = canvas;
            m_canvasTrans = UIWindowBase::FindChild(canvas->transform(), "m_tfCanvas");
            m_canvasScale = UIWindowBase::ComponentOf<Engine::CanvasScaler>(canvas);
            m_canvasRect = m_canvasTrans ? dynamic_cast<Engine::RectTransform*>(m_canvasTrans.get()) : nullptr;
            OnScreenChange();
        }
    } else {
        DLogger::Error("load ui root failed: {0}", "UI/UIRoot");
    }
    if (m_canvasTrans) m_mouseEffect.Init(m_canvasTrans.get());
    for (auto& stack : m_listWindowStack) stack.m_parentTrans = m_canvasTrans;
    CalcCameraRect();
    if (GameRuntime::IsSkillEditor() && OpenSkillEditorTouchPanel) OpenSkillEditorTouchPanel(*this);
    // Looks the manager up on each call instead of capturing this, so the function does not depend
    // on this object's lifetime and returns an empty string when there is no manager.
    WebGLMiniGame::DWebGLLogReport::SetGetTopUiNameFunc([] {
        UIManager* mgr = UISys::Mgr();
        return mgr ? mgr->GetLogReportWindowName() : std::string();
    });
}

UIWindowStack& UIManager::GetUIWindowStack(const UIWindow* window) { return GetUIWindowStack(window->GetWindowType()); }

UIWindowStack& UIManager::GetUIWindowStack(UIWindowType windowType) {
    return m_listWindowStack[GetIndexByWindowType(windowType)];
}

int UIManager::GetIndexByWindowType(UIWindowType windowType) {
    return windowType == UIWindowType::WindowTop ? static_cast<int>(WindowStackIndex::StackTop)
                                                 : static_cast<int>(WindowStackIndex::StackNormal);
}

void UIManager::RegUIResourcePath(const std::string& typeName, const std::string& resPath) {
    m_uiType2TemplatePath[typeName] = resPath;
}

// Stores the default path on the first request, so "Page" becomes "UI/Page" and is kept until
// RegUIResourcePath overwrites it. An empty result comes from an empty type name or an empty
// registered path, and the create methods treat it as a failure.
std::string UIManager::GetUIResourcePath(const std::string& typeName) {
    if (typeName.empty()) return {};
    auto it = m_uiType2TemplatePath.find(typeName);
    if (it != m_uiType2TemplatePath.end()) return it->second;
    std::string path = "UI/" + typeName;
    m_uiType2TemplatePath[typeName] = path;
    return path;
}

void UIManager::AddWindowEntry(std::unique_ptr<UIWindow> window) {
    uint32_t id = window->WindowId();
    // Freed places are reused last in, first out, so the order in m_allWindow is not the opening
    // order: after A, B, C, closing B and opening D gives A, D, C.
    if (!m_freePlaces.empty()) {
        size_t place = m_freePlaces.back();
        m_freePlaces.pop_back();
        m_allWindow[place] = {id, std::move(window)};
    } else {
        m_allWindow.push_back({id, std::move(window)});
    }
    m_tmpWindowListDirty = true;
}

std::unique_ptr<UIWindow> UIManager::TakeWindowEntry(uint32_t id) {
    for (size_t i = 0; i < m_allWindow.size(); ++i) {
        if (m_allWindow[i].window && m_allWindow[i].id == id) {
            auto w = std::move(m_allWindow[i].window);
            // The place stays in the vector, empty and with id 0, for AddWindowEntry to fill.
            // Ownership passes to the caller, and from here FindWindow no longer finds the id.
            m_allWindow[i].id = 0;
            m_freePlaces.push_back(i);
            m_tmpWindowListDirty = true;
            return w;
        }
    }
    return nullptr;
}

UIWindow* UIManager::FindWindow(uint32_t windowId) const {
    if (windowId == 0) return nullptr;
    for (const auto& e : m_allWindow)
        if (e.window && e.id == windowId) return e.window.get();
    return nullptr;
}

UIWindow* UIManager::GetUIWindowByType(const std::string& typeName) const {
    auto it = TypeTable().find(typeName);
    return it == TypeTable().end() ? nullptr : it->second;
}

void UIManager::GetWindowAsync(const std::string& typeName, std::function<void(UIWindow*)> onLoadingOver) {
    UIWindow* window = GetUIWindowByType(typeName);
    // Runs the callback at once, with null when no such window exists; only a loading window
    // defers it. A deferred callback is dropped without a call if the window has died by then.
    if (window == nullptr || !window->IsInLoading()) {
        if (onLoadingOver) onLoadingOver(window);
        return;
    }
    std::weak_ptr<const void> alive = window->LivenessToken();
    window->AddOnLoadingOverAction([window, alive, onLoadingOver = std::move(onLoadingOver)] {
        if (!alive.expired() && onLoadingOver) onLoadingOver(window);
    });
}

void UIManager::PlaceRoot(UIWindow* window, Engine::SceneObject* root, const std::string& typeName) {
    root->SetName(typeName);
    Engine::Transform* t = root->transform();
    // Each new root is moved along negative z by the ranges placed so far: with an offset of 300
    // and a range of 100 it lands at -300 and the next one at -400. CloseWindow takes the range
    // off again.
    t->SetLocalPosition({0, 0, -m_zOffset});
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    m_zOffset += window->m_zRange;
}

void UIManager::DiscardFailedWindow(UIWindow* window, const std::string& typeName) {
    // Takes the window out of type table, stack and entries before Destroy, so that code run by it
    // cannot look up the failed window. The owner returned by TakeWindowEntry keeps the pointer
    // valid until Bury.
    auto it = TypeTable().find(typeName);
    if (it != TypeTable().end() && it->second == window) TypeTable().erase(it);
    UIWindowStack& stack = GetUIWindowStack(window);
    std::erase(stack.m_windowList, window->WindowId());
    std::unique_ptr<UIWindow> owned = TakeWindowEntry(window->WindowId());
    window->Destroy();
    UIGraveyard::Bury(std::move(owned));
    MarkSortListDirty();
}

std::function<void(UIWindow*)>& WindowCreatedHook() {
    static std::function<void(UIWindow*)> hook;
    return hook;
}

// Builds the window in the same call and does not put it into a stack; that is ShowWindow's part.
// Table and entry are written only after Create succeeds, so the failure branches have no traces
// to remove.
bool UIManager::CreateWindowByType(std::unique_ptr<UIWindow> owned, const std::string& typeName, bool TweenPop) {
    std::string resPath = GetUIResourcePath(typeName);
    if (resPath.empty()) {
        DLogger::Warning("CreateWindowByType failed, typeName:{0}, cant find respath", typeName);
        return false;
    }
    UIWindow* window = owned.get();
    UIWindowStack& stack = GetUIWindowStack(window);
    Engine::SceneObject* root = UIResources::AllocSceneObject(resPath, stack.m_parentTrans.get());
    if (root == nullptr) {
        // Templates come in downloaded bundles: a missing one fails the open, not the caller's whole callback.
        DLogger::Error("CreateWindowByType failed, typeName:{0}, load prefab failed: {1}", typeName, resPath);
        return false;
    }
    window->m_TweenPop = TweenPop;
    window->AllocWindowId();
    PlaceRoot(window, root, typeName);
    if (!window->Create(this, root)) {
        DLogger::Warning("window create failed, typeName:{0}", typeName);
        UIResources::SafeDestroy(root);
        window->Destroy();
        UIGraveyard::Bury(std::move(owned));
        return false;
    }
    window->ScreenChange(m_LeftWidth);
    TypeTable()[typeName] = window;
    AddWindowEntry(std::move(owned));
    MarkSortListDirty();
    if (WindowCreatedHook()) WindowCreatedHook()(window);
    return true;
}

// Enters the window in the tables and the stack before its template is loaded, so it can be found
// and ordered meanwhile. The callback then finishes what CreateWindowByType does in one go, and a
// failed load or Create goes through DiscardFailedWindow to take these traces out again.
void UIManager::CreateWindowByTypeAsync(std::unique_ptr<UIWindow> owned, const std::string& typeName,
                                        bool bShowWaitUI, bool TweenPop, std::function<void(UIWindow*)> onCreated) {
    std::string resPath = GetUIResourcePath(typeName);
    if (resPath.empty()) {
        DLogger::Warning("CreateWindowByType failed, typeName:{0}, cant find respath", typeName);
        return;
    }
    UIWindow* window = owned.get();
    UIWindowStack& stack = GetUIWindowStack(window);
    window->m_TweenPop = TweenPop;
    window->AllocWindowId();
    uint32_t id = window->WindowId();
    TypeTable()[typeName] = window;
    AddWindowEntry(std::move(owned));
    std::erase(stack.m_windowList, id);
    stack.m_windowList.push_back(id);
    if (bShowWaitUI) {
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowAsyncWaitUI(typeName);
    }
    // Taken now, because onCreated may close the window and the stack is still re-sorted after it.
    int stackIndex = GetIndexByWindowType(window->GetWindowType());
    window->CreateUIAsync(resPath, stack.m_parentTrans.get(),
                          [this, window, typeName, resPath, stackIndex, onCreated](Engine::SceneObject* root) {
                              if (root == nullptr) {
                                  DLogger::Warning("CreateWindowByTypeAsync failed, typeName:{0}, load prefab failed: {1}",
                                                   typeName, resPath);
                                  // Also after a pending preload: a later open must not find it.
                                  if (FindWindow(window->WindowId()) == window) DiscardFailedWindow(window, typeName);
                                  return;
                              }
                              PlaceRoot(window, root, typeName);
                              if (window->Create(this, root)) {
                                  window->ScreenChange(m_LeftWidth);
                                  // Must be taken before onCreated, which may close the window;
                                  // the stack steps after it work by ids, and the hook runs only
                                  // if the window survived.
                                  std::weak_ptr<const void> alive = window->LivenessToken();
                                  if (onCreated) onCreated(window);
                                  UIWindowStack& s = m_listWindowStack[stackIndex];
                                  ResortStackUI(s, 0);
                                  ShowTopUI(s);
                                  MarkSortListDirty();
                                  if (auto* ui = GameEvent::Get<ICommUI>()) ui->RemoveAsyncWaitRecord(typeName);
                                  if (!alive.expired() && WindowCreatedHook()) WindowCreatedHook()(window);
                              } else {
                                  DLogger::Warning("window create failed, typeName:{0}", typeName);
                                  UIResources::SafeDestroy(root);
                                  if (!window->IsFreed() || FindWindow(window->WindowId()) == window)
                                      DiscardFailedWindow(window, typeName);
                              }
                          });
    // A template that could not be instantiated destroyed the window: take its traces out too.
    if (window->IsFreed() && FindWindow(id) == window) DiscardFailedWindow(window, typeName);
}

// Moves the window to the end of its stack, or appends it. With A, B, C, showing A gives B, C, A
// and p = 0, so all three are re-sorted; a window not yet listed has p = -1, and only its own
// order is set.
void UIManager::ShowWindow(UIWindow* window, int /*showIndex*/) {
    if (window == nullptr) return;
    UIWindowStack& stack = GetUIWindowStack(window);
    int p = stack.FindIndex(window->WindowId());
    if (p >= 0) stack.m_windowList.erase(stack.m_windowList.begin() + p);
    stack.m_windowList.push_back(window->WindowId());
    ResortStackUI(stack, p);
    ShowTopUI(stack);
}

// A negative start means only the last entry; a start at or past the end does nothing, as when the
// top window was closed. In the normal stack the third window gets 1000 + 2 *
// MaxCanvasSortingOrder. An id without a window keeps its position but is skipped.
void UIManager::ResortStackUI(UIWindowStack& stack, int startIdx) {
    int count = static_cast<int>(stack.m_windowList.size());
    if (count == 0) return;
    int s = startIdx < 0 ? count - 1 : startIdx;
    if (s >= count) return;
    for (int i = s; i < count; ++i) {
        UIWindow* w = FindWindow(stack.m_windowList[static_cast<size_t>(i)]);
        if (w == nullptr) continue;
        int order = stack.m_baseOrder + UIWindow::MaxCanvasSortingOrder * i;
        if (w->SortingOrder() != order) {
            w->SetSortingOrder(order);
            // The top window is read from this list (the back key), so it follows every re-sort.
            MarkSortListDirty();
        }
    }
}

// Outside the spec mode, shows windows from the top down to and including the first full-screen
// one and hides the rest: with full-screen A, full-screen B and a dialog C on top, C and B show
// and A is hidden. Windows with IgnoreStackTopShow are neither changed nor counted.
void UIManager::ShowTopUI(UIWindowStack& stack) {
    bool hideRest = false;
    std::vector<uint32_t> ids = stack.m_windowList;
    for (int i = static_cast<int>(ids.size()) - 1; i >= 0; --i) {
        UIWindow* w = FindWindow(ids[static_cast<size_t>(i)]);
        if (w == nullptr || w->IgnoreStackTopShow()) continue;
        if (m_specUIOnlyMode) {
            // Every window the pass handles comes back when the mode ends.
            w->Show(w->IsSpecUI());
            CacheSpecModeUI(w->WindowId());
        } else if (hideRest) {
            w->Show(false);
        } else {
            w->Show(true);
            hideRest = w->IsFullScreen();
        }
    }
}

void UIManager::CloseWindow(UIWindow* window) {
    if (window == nullptr || window->IsFreed()) return;
    UIWindowStack& stack = GetUIWindowStack(window);
    m_zOffset -= window->m_zRange;
    // The position has to be read before the window leaves the stack. Those above it move down by
    // one, so the re-sort begins there; ShowTopUI then brings back what a closed full-screen
    // window had hidden.
    int p = stack.FindIndex(window->WindowId());
    DestroyWindowObject(window);
    ResortStackUI(stack, p);
    ShowTopUI(stack);
}

void UIManager::CloseWindow(const std::string& typeName) { CloseWindow(GetUIWindowByType(typeName)); }

void UIManager::DestroyWindowObject(UIWindow* window) {
    if (window == nullptr) return;
    auto it = TypeTable().find(window->TypeName());
    if (it != TypeTable().end() && it->second == window) TypeTable().erase(it);
    std::unique_ptr<UIWindow> owned = TakeWindowEntry(window->WindowId());
    std::erase(GetUIWindowStack(window).m_windowList, window->WindowId());
    window->Destroy();
    // The window may be closing from one of its own callbacks.
    UIGraveyard::Bury(std::move(owned));
    m_tmpWindowListDirty = true;
    MarkSortListDirty();
}

void UIManager::CloseAllWindow(bool isLogout) {
    for (auto& stack : m_listWindowStack) stack.m_windowList.clear();
    // A copy walked from the back, because each DestroyWindowObject changes the list. The id test
    // skips windows that went down together with an earlier one.
    std::vector<UIWindow*> all = GetAllWindowList();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        UIWindow* w = *it;
        if (FindWindow(w->WindowId()) != w) continue;
        // At logout a window still loading goes too, or it would show over the login screen.
        bool candidate = w->IsCreated() || (isLogout && w->IsInLoading());
        if (candidate && (isLogout || w->IsCanClear())) DestroyWindowObject(w);
    }
}

void UIManager::CloseAllTopWindow() {
    UIWindowStack& stack = m_listWindowStack[static_cast<int>(WindowStackIndex::StackNormal)];
    // Leaves the bottom window of the normal stack open and does not walk the top stack. The size
    // is read anew each round, since closing one window could close others.
    while (stack.m_windowList.size() > 1) {
        const uint32_t id = stack.m_windowList.back();
        UIWindow* w = FindWindow(id);
        // CloseWindow ignores a freed window: take its traces out here, so the walk always ends.
        if (w != nullptr && w->IsFreed()) DestroyWindowObject(w);
        if (w == nullptr || w->IsFreed()) {
            if (!stack.m_windowList.empty() && stack.m_windowList.back() == id) stack.m_windowList.pop_back();
            continue;
        }
        CloseWindow(w);
    }
}

void UIManager::ClearMainUI() {
    for (UIWindow* w : std::vector<UIWindow*>(GetAllWindowList())) {
        if (FindWindow(w->WindowId()) != w || !w->IsCreated()) continue;
        if (UIWindowKinds::Is(w, "GameMainUI") || UIWindowKinds::Is(w, "GuideUI")) continue;
        CloseWindow(w);
    }
}

// Only ever sets isMainUI to true, so the caller starts it at false and can collect the answer
// over several windows. The return value says whether the window is allowed beside the main UI.
bool UIManager::CheckWindowType(const UIWindow* window, bool& isMainUI) {
    bool main = UIWindowKinds::Is(window, "GameMainUI");
    if (main) isMainUI = true;
    return main || UIWindowKinds::Is(window, "GameWorldTip") || dynamic_cast<const TipUI*>(window) != nullptr;
}

bool UIManager::IsOnlyHaveGameMainUI() {
    const auto& all = GetAllWindowList();
    if (all.empty()) return false;
    bool isMainUI = false;
    for (UIWindow* w : all) {
        // Windows not yet created are passed over. A main UI with a tip gives true, a tip alone
        // gives false, and one other created window ends the search with false.
        if (!w->IsCreated()) continue;
        if (!CheckWindowType(w, isMainUI)) return false;
    }
    return isMainUI;
}

// The reference points to a cached list that is rebuilt when dirty, so a caller that opens or
// closes windows in its loop has to copy it first.
const std::vector<UIWindow*>& UIManager::GetAllWindowList() {
    if (m_tmpWindowListDirty) {
        m_tmpWindowList.clear();
        for (auto& e : m_allWindow)
            if (e.window) m_tmpWindowList.push_back(e.window.get());
        m_tmpWindowListDirty = false;
    }
    return m_tmpWindowList;
}

const std::vector<UIWindow*>& UIManager::GetSortWindowList() {
    if (m_tmpWindowSortListDirty) {
        m_sortWindowList = GetAllWindowList();
        // Lowest order first, so the top window is at the back. Equal orders keep the sequence of
        // m_allWindow.
        std::stable_sort(m_sortWindowList.begin(), m_sortWindowList.end(),
                         [](const UIWindow* a, const UIWindow* b) { return a->SortingOrder() < b->SortingOrder(); });
        m_tmpWindowSortListDirty = false;
    }
    return m_sortWindowList;
}

UIWindow* UIManager::GetCurTopWindow() {
    const auto& list = GetSortWindowList();
    return list.empty() ? nullptr : list.back();
}

std::string UIManager::GetLogReportWindowName() {
    const auto& list = GetSortWindowList();
    std::string out;
    // Top window first: with A below B the result is "[B][A]", with one window "[A]", with none an
    // empty string.
    for (size_t n = 0; n < 2 && n < list.size(); ++n) out += "[" + list[list.size() - 1 - n]->name() + "]";
    return out;
}

// Changes orders only; ShowTopUI is not called here. A window absent from its stack gives false
// and changes nothing.
bool UIManager::ResortLayerToStackTop(UIWindow* window) {
    if (window == nullptr) return false;
    UIWindowStack& stack = GetUIWindowStack(window);
    int p = stack.FindIndex(window->WindowId());
    if (p < 0) return false;
    stack.m_windowList.erase(stack.m_windowList.begin() + p);
    stack.m_windowList.push_back(window->WindowId());
    ResortStackUI(stack, 0);
    return true;
}

bool UIManager::ResortLayerToTargetUIBehind(UIWindow* window, UIWindow* targetUI) {
    if (window == nullptr || targetUI == nullptr || window == targetUI) return false;
    if (window->GetWindowType() != targetUI->GetWindowType()) return false;
    UIWindowStack& stack = GetUIWindowStack(window);
    if (stack.FindIndex(targetUI->WindowId()) < 0) return false;
    std::erase(stack.m_windowList, window->WindowId());
    // The target is looked up again because erasing the window may have shifted it. The window
    // goes to the place after it, hence to the next higher order: in A, B, C, moving A to target B
    // gives B, A, C.
    int t = stack.FindIndex(targetUI->WindowId());
    stack.m_windowList.insert(stack.m_windowList.begin() + t + 1, window->WindowId());
    ResortStackUI(stack, 0);
    return true;
}

void UIManager::SwitchSpecUIOnlyMode(bool isOpen) {
    if (m_specUIOnlyMode == isOpen) return;
    m_specUIOnlyMode = isOpen;
    if (isOpen) {
        for (UIWindow* w : std::vector<UIWindow*>(GetAllWindowList())) {
            if (w->IsCreated() && w->Visible() && !w->IsSpecUI()) {
                w->Show(false);
                CacheSpecModeUI(w->WindowId());
            }
        }
    } else {
        // Moved out before showing, so ids noted while the windows come back do not disturb the
        // loop. Ids rather than pointers are kept, and a window closed meanwhile is simply not
        // found.
        auto cached = std::move(m_specCacheUI);
        m_specCacheUI.clear();
        for (uint32_t id : cached)
            if (UIWindow* w = FindWindow(id)) w->Show(true);
    }
}

void UIManager::CacheSpecModeUI(uint32_t windowId) {
    if (std::find(m_specCacheUI.begin(), m_specCacheUI.end(), windowId) == m_specCacheUI.end())
        m_specCacheUI.push_back(windowId);
}

void UIManager::ShowTipMsg(const std::string& text) {
    ShowWindowAsync<TipUI>([text](TipUI* tip) {
        if (tip) tip->ShowNewTip(text);
    });
}

void UIManager::ShowTipMsg(int32_t textId) { ShowTipMsg(TextConfigMgr::Instance().GetText(textId)); }

void UIManager::ShowTipMsg(CSMsgResult result) {
    ShowTipMsg(TextConfigMgr::Instance().GetText(20020002, static_cast<int32_t>(result)));
}

void UIManager::ShowErrTips(const std::string& text) {
    if (WukPlatform::IsPcOrEditorPlatform()) ShowTipMsg(text);
}

void UIManager::ShowLogUI(const std::string& msg) {
    if (!WukPlatform::IsPcOrEditorPlatform()) return;
    ShowWindowAsync<LogUI>([msg](LogUI* log) {
        if (log) log->Init(msg);
    });
}

void UIManager::Update() {
    UIGraveyard::Flush();
    CalcCameraRect();
    // Tokens are taken before the first window runs, so a window destroyed by another's Update is
    // skipped. The qualified call runs the UIWindowBase version whatever UIWindow or its
    // subclasses define.
    std::vector<std::pair<UIWindow*, std::weak_ptr<const void>>> walk;
    for (UIWindow* w : GetAllWindowList()) walk.emplace_back(w, w->LivenessToken());
    for (auto& [w, token] : walk)
        if (!token.expired() && w->IsCreated()) w->UIWindowBase::Update();
    if (m_DesignSceneChange) {
        m_DesignSceneChange = false;
        // While the timer is pending, further changes add no second one. Its callback sends the
        // event and resets the timer, so the loop timer serves as a single delayed call.
        if (m_curGameTimer.IsNull()) {
            auto& timers = GameTimerMgr::Instance();
            m_curGameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("DesignSceneChange", 0.1f, [this] {
                if (auto* ui = GameEvent::Get<ICommUI>()) ui->DesignSceneChange();
                m_curGameTimer.Reset();
            }));
        }
    }
    if (WukPlatform::IsEditorPlatform() && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) CloseWindow<LogUI>();
    if (!MouseEffectInputMgr::IsBattleRunning || !MouseEffectInputMgr::IsBattleRunning()) m_mouseEffect.Update();
}

void UIManager::OnFixedUpdate() {
    std::vector<std::pair<UIWindow*, std::weak_ptr<const void>>> walk;
    for (UIWindow* w : GetAllWindowList())
        if (w->IsCreated() && w->NeedFixedUpdate()) walk.emplace_back(w, w->LivenessToken());
    for (auto& [w, token] : walk)
        if (!token.expired()) w->FixedUpdate();
}

void UIManager::OnScreenChange() {
    float inset = 0;
    Engine::RectTransform* rect = m_canvasRect.get();
    if (rect != nullptr) {
        // The full width, without the insets applied last time, so that a second call gives the same.
        float full = rect->rect().width + (rect->offsetMin().x - rect->offsetMax().x);
        // The inset is the strip right of the safe area, scaled from screen to canvas units, and
        // is applied to both sides: screen 1000, left 50, safe width 900 and full 1334 give 50 /
        // 1000 * 1334 = 66.7. On other platforms it stays 0.
        if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
            WXSafeAreaRect safe = UISys::GetWXSafeAreaRect();
            Engine::Vector2 size = UISys::GetWXSafeAreaSize();
            float w = UISys::GetWXScreenSize().x;
            if (w > 0) inset = (w - safe.left - size.x) / w * full;
        } else if (WukPlatform::IsIosPlatform()) {
            Engine::Rect safe = Engine::Screen::safeArea();
            float w = static_cast<float>(Engine::Screen::width());
            if (w > 0) inset = (w - safe.x - safe.width) / w * full;
        }
    }
    if (rect != nullptr) {
        rect->SetOffsetMin({inset, rect->offsetMin().y});
        rect->SetOffsetMax({-inset, rect->offsetMax().y});
    }
    m_LeftWidth = inset;
    for (UIWindow* w : std::vector<UIWindow*>(GetAllWindowList()))
        if (w->IsCreated()) w->ScreenChange(inset);
}

void UIManager::CalcCameraRect() {
    if (m_canvasScale && std::abs(m_curDesignSceneScale - UISys::DesignSceneScale) > 0.1f) {
        UISys::ScreenWidth = Engine::Screen::width();
        UISys::ScreenHeight = Engine::Screen::height();
        m_canvasScale->matchWidthOrHeight = UISys::DesignSceneScale < 1 ? 1.0f : 0.0f;
        m_DesignSceneChange = true;
        OnScreenChange();
    }
    float w = static_cast<float>(Engine::Screen::width());
    float h = static_cast<float>(Engine::Screen::height());
    // Below 1 for a screen wider than the reference ratio, above 1 for a narrower one: 2000 x 1000
    // gives 0.889, 1000 x 1000 gives 1.779. A zero size falls back to 1 and avoids the division.
    float scale = h > 0 && w > 0 ? 1.7786666f / (w / h) : 1.0f;
    m_curDesignSceneScale = scale;
    UISys::DesignSceneScale = scale;
}

Engine::Camera* UIManager::ConversionCamera() const { return m_canvas ? m_canvas->ConversionCamera() : nullptr; }

Engine::Vector3 UIManager::GetMouseUiPos() const {
    Engine::Vector3 mouse = Engine::Input::mousePosition();
    auto* rect = dynamic_cast<Engine::RectTransform*>(m_canvasTrans.get());
    if (rect == nullptr) return mouse;
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {mouse.x, mouse.y}, ConversionCamera(), local);
    return rect->TransformPoint({local.x, local.y, 0});
}

// pos is filled even when the result is false. On PC and in the editor the left button counts as
// long as it is held; elsewhere any touch does.
bool UIManager::GetMouseDownUiPos(Engine::Vector3& pos) const {
    bool down = WukPlatform::IsPcOrEditorPlatform() ? Engine::Input::GetMouseButton(0) : Engine::Input::touchCount() > 0;
    pos = GetMouseUiPos();
    return down;
}

Engine::Vector3 UIManager::UIPointToScreenPoint(Engine::Vector3 worldPoint) const {
    Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(ConversionCamera(), worldPoint);
    // With a world camera the result is a point in that camera's world; without it, the screen
    // point with z 0.
    Engine::Camera* battle = UISys::WorldCamera();
    if (battle == nullptr) return {screen.x, screen.y, 0};
    return battle->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Engine::Ray UIManager::ScreenPointToRay(Engine::Vector3) { return Engine::Ray(); }

void UIManager::MarkAllUIResourceHot() {
    for (UIWindow* w : std::vector<UIWindow*>(GetAllWindowList())) {
        std::string typeName = w->TypeName();
        if (GetUIResourcePath(typeName).empty()) {
            DLogger::Warning("GetUIResourcePath failed, typeName:{0}, cant find respath", typeName);
            return;
        }
        for (const std::string& path : w->LoadedEffectPath()) UIResources::MarkResourceHotUnload(path);
    }
}

Engine::Vector2 UIManager::GetCanvasRectTransformWidthAndHeight() const {
    if (Engine::RectTransform* r = m_canvasRect.get()) return {r->rect().width, r->rect().height};
    return {1334, 750};
}

}  // namespace KyvGame
