/*
 * Brings the UI layer up, steps it each frame and converts points between world, screen and
 * canvas. OnInit fills the screen values and the safe area, builds the window manager, then
 * creates the controllers in the order of a fixed name table, taking the factories from a registry
 * that has to be filled by then. In a frame the manager updates first and the window-bound
 * routines after it. The safe area and the world camera source are static state, while the
 * manager, controllers and routines belong to the instance.
 */
#include "ui/framework/UISys.h"

#include <algorithm>

#include "core/app/GameTime.h"
#include "engine/Application.h"
#include "platform/minigame/MiniGameLib.h"
#include "ui/framework/WaittingUIController.h"

namespace KyvGame {

// Built on the first call, so the framework's entries are there before a caller can add or look up
// others. Features must enter theirs before RegistAllController reads the table.
UIControllerRegistry& UIControllerRegistry::Global() {
    static UIControllerRegistry registry = [] {
        UIControllerRegistry r;
        AddFrameworkEntries(r);
        return r;
    }();
    return registry;
}

// Separate from Global() so that a private registry, such as a test's, can start with the same
// entries.
void UIControllerRegistry::AddFrameworkEntries(UIControllerRegistry& registry) {
    registry.Register("WaittingUIController", [] { return std::make_unique<WaittingUIController>(); });
}

// A name outside the table is refused because RegistAllController walks the table and would not
// reach it. On a repeat the first factory stays.
bool UIControllerRegistry::Register(std::string_view name, Factory factory) {
    if (std::find(kControllerOrder.begin(), kControllerOrder.end(), name) == kControllerOrder.end()) {
        DLogger::Error("unknown ui controller: {0}", name);
        return false;
    }
    if (Contains(name)) {
        DLogger::Error("ui controller entered twice: {0}", name);
        return false;
    }
    m_entries.push_back({std::string(name), std::move(factory)});
    return true;
}

bool UIControllerRegistry::Contains(std::string_view name) const { return Find(name) != nullptr; }

// The pointer goes into m_entries: a later Register may reallocate the vector, so use it at once
// and don't keep it.
const UIControllerRegistry::Factory* UIControllerRegistry::Find(std::string_view name) const {
    for (const auto& e : m_entries)
        if (e.name == name) return &e.factory;
    return nullptr;
}

UIWindow* UIDebugHelper::GetWinObj(const std::string& name) {
    UIManager* mgr = UISys::Mgr();
    return mgr ? mgr->GetUIWindowByType(name) : nullptr;
}

UISys::UISys() = default;
UISys::~UISys() = default;

// Null before the system exists, before OnInit has built the manager and after ResetForTests, so
// callers have to check.
UIManager* UISys::Mgr() { return HasInstance() ? Instance().m_mgr.get() : nullptr; }

// The design scale is the 1334 / 750 aspect over the screen's: 1500 x 750 has aspect 2 and gives
// about 0.889. A zero width or height gives 1 instead of a division by zero.
bool UISys::OnInit() {
    ScreenWidth = Engine::Screen::width();
    ScreenHeight = Engine::Screen::height();
    // Divide as floats: the aspect of two ints.
    DesignSceneScale = ScreenHeight > 0 && ScreenWidth > 0
                           ? 1.7786666f / (static_cast<float>(ScreenWidth) / static_cast<float>(ScreenHeight))
                           : 1.0f;
    UpdateWXSafeArea();
    // Set before the controllers are created, so a routine started from RegUIMessage already finds
    // a runner.
    UIRoutineRunner::SetCurrent(&m_routineRunner);
    // Starts the routine clock here: with OnInit at 12.0 s and the first update at 12.1 s the
    // first delta is 0.1, not 12.1.
    m_lastRoutineTime = GameTime::unscaledTime;
    m_mgr = std::make_unique<UIManager>();
    m_mgr->Create();
    ChangeScreenOrientation();
    RegistAllController();
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) UpdateWXMuneButtonInfo();
    return true;
}

void UISys::OnUpdate() {
    if (m_mgr) m_mgr->Update();
    ChangeScreenOrientation();
    float now = GameTime::unscaledTime;
    float realDelta = now - m_lastRoutineTime;
    m_lastRoutineTime = now;
    // A clock that went back counts as no time, so waits don't grow. This runner is stepped even
    // while another is installed, since routines started earlier still live in it.
    m_routineRunner.Update(realDelta > 0 ? realDelta : 0);
}

void UISys::OnLateUpdate() {
    if (m_mgr) m_mgr->LateUpdate();
}

void UISys::OnFixedUpdate() {
    if (m_mgr) m_mgr->OnFixedUpdate();
}

void UISys::AddController(std::string_view name, std::unique_ptr<IUiController> controller) {
    if (std::find(m_controllerNames.begin(), m_controllerNames.end(), name) != m_controllerNames.end()) {
        DLogger::Fatal("repeat controller type: {0}", name);
        return;
    }
    // A null controller leaves no name behind, so the name can still be added later.
    if (!controller) return;
    m_controllerNames.emplace_back(name);
    m_listController.push_back(std::move(controller));
    // Called on the stored object, after the list owns it, so listeners bound to it don't outlive
    // a temporary.
    m_listController.back()->RegUIMessage();
}

// Run once per start: a second pass would meet the first built name again and end in
// AddController's fatal line.
void UISys::RegistAllController() {
    const UIControllerRegistry& registry = m_registry ? *m_registry : UIControllerRegistry::Global();
    for (std::string_view name : UIControllerRegistry::kControllerOrder) {
        const UIControllerRegistry::Factory* factory = registry.Find(name);
        if (factory == nullptr) {
            DLogger::Info("ui controller not built into this program: {0}", name);
            continue;
        }
        AddController(name, (*factory)());
    }
}

void UISys::ChangeScreenOrientation() {
    Engine::ScreenOrientation o = Engine::Screen::orientation();
    bool landscape = o == Engine::ScreenOrientation::LandscapeLeft || o == Engine::ScreenOrientation::LandscapeRight ||
                     o == Engine::ScreenOrientation::AutoRotation;
    // OnUpdate calls this every frame; the early return keeps the settings from being written
    // again while they still hold.
    if (landscape && Engine::Screen::autorotateToLandscapeLeft()) return;
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    Engine::Screen::SetAutorotate(false, false, true, true);
}

void UISys::UpdateWXSafeArea() {
    // Outside the mini-game build the host answers zeros.
    int32_t left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0, screenWidth = 0, screenHeight = 0;
    WebGLMiniGame::MiniGameLib::GetWXSafeArea(left, right, top, bottom, width, height, screenWidth, screenHeight);
    ms_wxSafeAreaRect = {static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
                         static_cast<float>(bottom)};
    ms_wxSafeAreaSize = {static_cast<float>(width), static_cast<float>(height)};
    ms_wxScreenSize = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

// Outside the mini-game the offset keeps its initial 100.
void UISys::UpdateWXMuneButtonInfo() {
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame()) return;
    int32_t bottom = 0;
    WebGLMiniGame::MiniGameLib::GetWXMenuButtonBoundingClientRect(bottom);
    m_miniGameScreenOffset = bottom;
}

void UISys::SetWorldCameraSource(WorldCameraSource source) { ms_worldCamera = std::move(source); }

Engine::Camera* UISys::WorldCamera() {
    // An installed source has the last word: if it answers null there is no fall back to the main
    // camera, and ConvertToScreenPoint returns the world point unchanged.
    if (ms_worldCamera) return ms_worldCamera();
    return Engine::Camera::main();
}

Engine::Vector3 UISys::ConvertToScreenPoint(Engine::Vector3 worldPos) {
    Engine::Camera* cam = WorldCamera();
    return cam ? cam->WorldToScreenPoint(worldPos) : worldPos;
}

Engine::Vector3 UISys::ConvertToUISpace(Engine::Vector3 worldPos) {
    Engine::Vector3 screen = ConvertToScreenPoint(worldPos);
    UIManager* mgr = Mgr();
    Engine::Camera* ui = mgr ? mgr->ConversionCamera() : nullptr;
    // An overlay canvas has screen pixels for world units.
    if (ui == nullptr) return {screen.x, screen.y, 0};
    // mgr can't be null here, as the camera came from it. The plane distance serves as depth,
    // which puts the result on the canvas plane.
    float plane = mgr->RootCanvas() ? mgr->RootCanvas()->planeDistance() : 0;
    return ui->ScreenToWorldPoint({screen.x, screen.y, plane});
}

Engine::Vector2 UISys::ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPos) {
    Engine::Vector2 local;
    if (rect == nullptr) return local;
    UIManager* mgr = Mgr();
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPos,
                                                                     mgr ? mgr->ConversionCamera() : nullptr, local);
    return local;
}

void UISys::ResetForTests() {
    // Routines go first, while the windows they point to still exist.
    m_routineRunner.Clear();
    UIRoutineRunner::SetCurrent(nullptr);
    ms_worldCamera = nullptr;
    m_mgr.reset();
    // After the manager, so whatever its teardown leaves there is released as well.
    UIGraveyard::Flush();
    m_listController.clear();
    m_controllerNames.clear();
    m_miniGameScreenOffset = 100;
    // Clears an injected registry too, so a test calls SetControllerRegistry after this and before
    // OnInit.
    m_registry = nullptr;
}

}  // namespace KyvGame
