#pragma once

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"

namespace Engine::Testing {

// An engine fixture with an event system, and pointer gestures that run the frames they need.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override;

    EventSystem* eventSystem() const { return m_eventSystem.get(); }
    // The screen point at the centre of the object's rectangle.
    static Vector2 ScreenCenterOf(SceneObject* object);
    // Press and release at a point, one frame each.
    void Click(Vector2 screen, int pointerId = 0);
    // Clicks the object's centre; false (and no click) when it is missing or inactive.
    bool Click(SceneObject* object, int pointerId = 0);
    bool Click(SceneObject* root, std::string_view path, int pointerId = 0);
    // Press, move in equal steps (one frame each), release.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
    void Scroll(Vector2 at, Vector2 delta);
    // Text for the focused input field, then a frame.
    void TypeText(const std::string& text);

    // What a player would see below root: active texts with their content, and controls with their
    // state, one per line in tree order ("Text Panel/Title \"Hello\"", "Button Panel/Ok", ...). Objects
    // hidden by an alpha-0 group or clipped out of their masks are left out.
    static std::string DumpWindow(SceneObject* root);
    static std::vector<std::string> VisibleTexts(SceneObject* root);

private:
    Ref<EventSystem> m_eventSystem;
};

}  // namespace Engine::Testing
