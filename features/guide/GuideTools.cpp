#include "features/guide/GuideTools.h"

#include <array>

#include "core/services/DEngineUtil.h"
#include "core/util/StringFormat.h"
#include "features/guide/GuideUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Windows that may show over a running guide without breaking it.
constexpr std::array<std::string_view, 10> kHarmlessWindows = {
    "BoxItemTipsUI", "DescriptionTipsUI", "DescriptionSpGeniusTipsUI", "DescriptionGeniusTipsUI", "GameWorldTip",
    "EquipTipsUi",   "ItemTipsUI",        "NestedItemTipsUI",          "TipUI",                   "WaitingUI"};

// A direction by the element's matrix, then its world position.
Engine::Vector3 ToWorld(const Engine::RectTransform& rt, Engine::Vector3 local) {
    return rt.localToWorldMatrix().MultiplyVector(local) + rt.position();
}

}  // namespace

GuideUI* GuideTools::FindGuideUI() {
    UIManager* mgr = UISys::Mgr();
    GuideUI* ui = mgr ? mgr->GetWindow<GuideUI>() : nullptr;
    return ui && ui->IsCreated() ? ui : nullptr;
}

GuideUI* GuideTools::GetGuideUI() {
    if (GuideUI* open = FindGuideUI()) {
        open->SetSelfClose(false);
        return open;
    }
    UIManager* mgr = UISys::Mgr();
    return mgr ? mgr->ShowWindowSync<GuideUI>() : nullptr;
}

void GuideTools::CloseGuideWidgets() {
    if (GuideUI* ui = FindGuideUI()) ui->DestoryWidgets();
}

void GuideTools::CloseGuideUI() {
    if (GuideUI* ui = FindGuideUI()) {
        ui->SetSelfClose(true);
        ui->CloseGuideUI();
    }
}

bool GuideTools::CheckTargetVisible(const std::string& param, const std::string& targetWindowName,
                                    const std::string& path, std::string& message) {
    message.clear();
    const bool tolerant = param.find('V') != std::string::npos;
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr ? mgr->GetUIWindowByType(targetWindowName) : nullptr;
    if (window == nullptr || window->transform() == nullptr) {
        if (!tolerant) message = StringFormat::Format("目标窗口 {0} 不存在", targetWindowName);
        return false;
    }
    // A guide waits for its target, which a window may make later (a row of a list): its absence now is
    // no fault of the template.
    Engine::Transform* target = tolerant ? FindActiveChild(window->transform(), path) : WukGame::DEngineUtil::FindChild(window->transform(), path);
    if (target == nullptr) {
        if (!tolerant) message = "目标组件不存在";
        return false;
    }
    if (target->sceneObject()->activeInHierarchy()) return true;
    if (!tolerant) message = "目标组件是隐藏状态";
    return false;
}

Engine::Transform* GuideTools::FindActiveChildCmpt(Engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child && child->sceneObject()->name() == name && child->sceneObject()->activeInHierarchy()) return child;
    }
    return nullptr;
}

Engine::Transform* GuideTools::FindActiveChild(Engine::Transform* parent, std::string_view path) {
    if (parent == nullptr || path.empty()) return nullptr;
    Engine::Transform* at = parent;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        at = FindActiveChildCmpt(at, part);
        if (at == nullptr) return nullptr;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at;
}

Engine::Rect GuideTools::GetRTWR(Engine::RectTransform* rt) {
    if (rt == nullptr) return {};
    const Engine::Rect r = rt->rect();
    const Engine::Vector3 min = ToWorld(*rt, {r.xMin(), r.yMin(), 0});
    const Engine::Vector3 max = ToWorld(*rt, {r.xMax(), r.yMax(), 0});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Engine::Vector3 GuideTools::GetRTAnchorPos(Engine::RectTransform* rt, int anchor) {
    if (rt == nullptr) return {};
    const Engine::Rect r = rt->rect();
    Engine::Vector3 local;
    if (anchor >= 0 && anchor <= 8) {
        const int col = anchor % 3;
        const int row = anchor / 3;
        local.x = col == 0 ? r.xMin() : col == 1 ? r.center().x : r.xMax();
        local.y = row == 0 ? r.yMax() : row == 1 ? r.center().y : r.yMin();
    }
    Engine::Vector3 world = ToWorld(*rt, local);
    world.z = rt->position().z;
    return world;
}

void GuideTools::AdjustBorder(Engine::RectTransform* rt) {
    UIManager* mgr = UISys::Mgr();
    Engine::Canvas* canvas = mgr ? mgr->RootCanvas() : nullptr;
    Engine::RectTransform* canvasRect = canvas ? Engine::RectTransform::Of(canvas->sceneObject()->transform()) : nullptr;
    if (rt == nullptr || canvasRect == nullptr) return;
    Engine::Vector3 c[4];
    Engine::Vector3 e[4];
    canvasRect->GetWorldCorners(c);
    rt->GetWorldCorners(e);
    Engine::Vector3 shift;
    if (e[0].x < c[0].x) {
        shift.x = c[0].x - e[0].x;
    } else if (e[2].x > c[2].x) {
        shift.x = c[2].x - e[2].x;
    }
    if (e[0].y < c[0].y) {
        shift.y = c[0].y - e[0].y;
    } else if (e[2].y > c[2].y) {
        shift.y = c[2].y - e[2].y;
    }
    rt->SetPosition(rt->position() + shift);
}

void GuideTools::Execute(int type, Engine::SceneObject* target, Engine::BaseEventData& eventData) {
    if (target == nullptr || type < 0 || type > static_cast<int>(Engine::EventTriggerType::Cancel)) return;
    Engine::ExecuteEvents::Execute(target, eventData, static_cast<Engine::EventTriggerType>(type));
}

bool GuideTools::CheckWinodwVaild(std::string_view windowName) {
    for (std::string_view harmless : kHarmlessWindows)
        if (windowName == harmless) return false;
    return true;
}

bool GuideTools::CheckWindowType(const UIWindow* window, bool& isMainUI) { return UIManager::CheckWindowType(window, isMainUI); }

}  // namespace KyvGame
