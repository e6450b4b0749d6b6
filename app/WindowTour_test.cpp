/*
 * Checks that a tour presses a control only when a player could, and that TourTally counts a
 * refused press as failed and a shut gate as skipped.
 */
#include "app/WindowTour.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace KyvGame {
namespace {

// The tally is one static object for the whole process, so it is cleared on both sides of a test
// to keep counts from leaking.
class TourPressTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TourTally::Reset();
    }
    void TearDown() override {
        TourTally::Reset();
        EngineFixture::TearDown();
    }
};

// A tour step on a control a player cannot press counts as a failure and presses nothing.
TEST_F(TourPressTest, HiddenDisabledOrBlockedControlsAreFailedStepsNotPresses) {
    Engine::SceneObject* panel = Engine::SceneObject::Create("panel");
    Engine::SceneObject* go = Engine::SceneObject::Create("button");
    // The button hangs under the panel so that hiding the panel or blocking its group reaches it.
    go->transform()->SetParent(panel->transform());
    auto* button = go->AddComponent<Engine::Button>();
    int presses = 0;
    button->onClick.AddListener([&presses] { ++presses; });

    struct Case {
        const char* what;
        bool panelActive, enabled, interactable, groupAllows;
        bool pressed;
    };
    // The first row allows the press; each other row turns off exactly one condition.
    const Case cases[] = {
        {"shown", true, true, true, true, true},
        {"parent hidden", false, true, true, true, false},
        {"disabled", true, false, true, true, false},
        {"not interactable", true, true, false, true, false},
        {"group blocks", true, true, true, false, false},
    };
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    int failures = 0;
    for (const Case& c : cases) {
        panel->SetActive(c.panelActive);
        button->SetEnabled(c.enabled);
        button->SetInteractable(c.interactable);
        group->SetInteractable(c.groupAllows);
        const int before = presses;
        // Asking alone neither presses nor counts a failure; only TourPress below does, so each
        // refused row adds one.
        EXPECT_EQ(TourPressable(button), c.pressed) << c.what;
        EXPECT_EQ(TourPress(button, c.what), c.pressed) << c.what;
        EXPECT_EQ(presses - before, c.pressed ? 1 : 0) << c.what;
        if (!c.pressed) ++failures;
        EXPECT_EQ(TourTally::Get().failed, failures) << c.what;
    }
    // Four rows fail, but the tally keeps the name of the first.
    EXPECT_EQ(TourTally::Get().firstFailure, "parent hidden");
    // A missing button takes the same path as a hidden one and becomes the fifth failure.
    EXPECT_FALSE(TourPress(nullptr, "missing"));
    EXPECT_EQ(TourTally::Get().failed, failures + 1);
    // A gate the role keeps shut is a skipped step, no failure.
    TourTally::Skipped("resonance", "function 201 is not open for this role");
    EXPECT_EQ(TourTally::Get().skipped, 1);
    EXPECT_EQ(TourTally::Get().failed, failures + 1);
}

}  // namespace
}  // namespace KyvGame
