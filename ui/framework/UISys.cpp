#include "ui/framework/UISys.h"

#include <algorithm>

#include "engine/Application.h"
#include "ui/framework/WaittingUIController.h"

namespace KyvGame {

UIControllerRegistry& UIControllerRegistry::Global() {
    static UIControllerRegistry registry = [] {
        UIControllerRegistry r;
        AddFrameworkEntries(r);
        return r;
    }();
    return registry;
}

void UIControllerRegistry::AddFrameworkEntries(UIControllerRegistry& registry) {
    registry.Register("WaittingUIController", [] { return std::make_unique<WaittingUIController>(); });
}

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

UIManager* UISys::Mgr() { return HasInstance() ? Instance().m_mgr.get() : nullptr; }

bool UISys::OnInit() {
    ScreenWidth = Engine::Screen::width();
    ScreenHeight = Engine::Screen::height();
    // Divide as floats: the aspect of two ints.
    DesignSceneScale = ScreenHeight > 0 && ScreenWidth > 0
                           ? 1.7786666f / (static_cast<float>(ScreenWidth) / static_cast<float>(ScreenHeight))
                           : 1.0f;
    UpdateWXSafeArea();
    m_mgr = std::make_unique<UIManager>();
    m_mgr->Create();
    ChangeScreenOrientation();
    RegistAllController();
    return true;
}

void UISys::OnUpdate() {
    if (m_mgr) m_mgr->Update();
    ChangeScreenOrientation();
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
    if (!controller) return;
    m_controllerNames.emplace_back(name);
    m_listController.push_back(std::move(controller));
    m_listController.back()->RegUIMessage();
}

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
    if (landscape && Engine::Screen::autorotateToLandscapeLeft()) return;
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    Engine::Screen::SetAutorotate(false, false, true, true);
}

void UISys::UpdateWXSafeArea() {
    // Outside the mini-game build the safe area is all zeros.
    ms_wxSafeAreaRect = {};
    ms_wxSafeAreaSize = {};
    ms_wxScreenSize = {};
}

void UISys::ResetForTests() {
    m_mgr.reset();
    UIGraveyard::Flush();
    m_listController.clear();
    m_controllerNames.clear();
    m_miniGameScreenOffset = 100;
    m_registry = nullptr;
}

}  // namespace KyvGame
