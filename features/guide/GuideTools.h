#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace KyvGame {

class GuideUI;
class UIWindow;

// The guide's shared functions: the overlay, the targets of its steps, UI rectangles in world space,
// keeping a widget on the screen, passing a touch on to the real control, and the window tests.
class GuideTools {
public:
    // The open overlay (its self-close flag cleared), opened synchronously when none is open.
    static GuideUI* GetGuideUI();
    // The open overlay, or null; opens nothing.
    static GuideUI* FindGuideUI();
    static void CloseGuideWidgets();
    static void CloseGuideUI();

    // Whether the target of a step is there and shown. False with an empty message: skip the step
    // (flag V); false with a message: the step fails.
    static bool CheckTargetVisible(const std::string& param, const std::string& targetWindowName,
                                   const std::string& path, std::string& message);
    // The first active direct child of that name at each '/' step; null when the path is empty or a
    // step finds nothing.
    static Engine::Transform* FindActiveChild(Engine::Transform* parent, std::string_view path);
    static Engine::Transform* FindActiveChildCmpt(Engine::Transform* parent, std::string_view name);

    // The element's rectangle in world space.
    static Engine::Rect GetRTWR(Engine::RectTransform* rt);
    // One of nine points of the element's rectangle (0 upper-left ... 8 lower-right), in world space.
    static Engine::Vector3 GetRTAnchorPos(Engine::RectTransform* rt, int anchor);
    // Moves the element back inside the UI root canvas.
    static void AdjustBorder(Engine::RectTransform* rt);

    // Sends one UI event of the engine's numbering (pointer enter 0 ... cancel 16) to the target.
    static void Execute(int type, Engine::SceneObject* target, Engine::BaseEventData& eventData);

    // False for the windows that may show over a running guide without breaking it.
    static bool CheckWinodwVaild(std::string_view windowName);
    // The main screen, the world tip or a tip (or a class derived from them); a main screen sets isMainUI.
    static bool CheckWindowType(const UIWindow* window, bool& isMainUI);
};

}  // namespace KyvGame
