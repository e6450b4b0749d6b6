/*
 * Checks the debug system on instances made inside each test: the panel follows the configuration
 * switch, helpers are found again instead of added twice, and the overlay is compared as a
 * recorded list of layout elements, without drawing. The last test goes through the interface
 * event instead and expects the console window.
 */
#include "features/gm/DebugSys.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/Application.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmTestUtil.h"

namespace KyvGame::GmTest {
namespace {

using DebugSysTest = GmFixture;

TEST_F(DebugSysTest, ThePanelOpensOnceAndShowsTheBattleFrameRate) {
    // The switch is static and OnInit reads it only once, so it is set before each instance
    // starts.
    WukGame::BaseConfigInfo::showFps = true;
    DebugSys sys;
    EXPECT_TRUE(sys.OnInit());
    ASSERT_TRUE(sys.PanelEnabled());
    // OnInit has already opened the panel; this second call must find that component, which keeps
    // the count at one.
    sys.OpenFpsPannel();
    EXPECT_EQ(sys.GetDebugGo()->GetComponents<FPSBehaviour>().size(), 1u);
    sys.OnUpdate();
    EXPECT_EQ(sys.Panel()->m_customText, "B:0") << "outside a relay battle";

    WukGame::BaseConfigInfo::showFps = false;
    DebugSys hidden;
    EXPECT_TRUE(hidden.OnInit());
    EXPECT_FALSE(hidden.PanelEnabled());
}

TEST_F(DebugSysTest, TheDebugObjectKeepsOneOfEachHelperAndAMissingCubeIsTriedAgain) {
    DebugSys sys;
    // This getter stores nothing, so equal pointers show that the second call found the component
    // added by the first.
    EXPECT_EQ(sys.GetOnGuiBehaviour(), sys.GetOnGuiBehaviour());
    sys.SetGlobalDebug("Move", "speed", "3");
    ASSERT_NE(sys.GetGlobalDebug(), nullptr);
    EXPECT_EQ(sys.GetDebugGo()->GetComponents<ActorDebugerBehaviour>().size(), 1u);
    EXPECT_EQ(sys.GetDebugCubeMesh(), nullptr);
    // A failed load is not remembered, so this call goes through the loading again and ends in
    // null too.
    EXPECT_EQ(sys.GetDebugCubeMesh(), nullptr);
}

TEST_F(DebugSysTest, TheOverlaySetsAWhiteBoxInTheLowerRightCornerOfTheScreen) {
    using Kind = EditorGuiElement::Kind;
    const EditorGuiLayout gui = DebugSys::OnGuiShowDebug();
    std::vector<Kind> kinds;
    for (const EditorGuiElement& e : gui.elements) kinds.push_back(e.kind);
    // Flexible space before the box along both groups pushes it right and down.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BeginArea, Kind::BeginHorizontal, Kind::FlexibleSpace, Kind::BeginVertical,
                                        Kind::FlexibleSpace, Kind::Color, Kind::Box, Kind::EndVertical, Kind::EndHorizontal,
                                        Kind::EndArea}));
    ASSERT_EQ(gui.elements.size(), kinds.size());
    EXPECT_FLOAT_EQ(gui.elements[0].width, static_cast<float>(Engine::Screen::width()));
    EXPECT_FLOAT_EQ(gui.elements[0].height, static_cast<float>(Engine::Screen::height()));
    // Elements 5 and 6 are the colour and the box in the order checked above; the colour has to
    // come first to apply to the box.
    EXPECT_EQ(gui.elements[5].color, Engine::Color::white());
    EXPECT_EQ(gui.elements[6].text, "Re|Re") << "the client's battle core is never a debug one";
}

TEST_F(DebugSysTest, TheControllerOpensTheConsoleOnItsEvent) {
    InputUIController controller;
    // Registered before the event is raised, so that the controller is listening when it comes.
    controller.RegUIMessage();
    GameEvent::Get<ICommUI>()->ShowGmPannel();
    Frames(3);
    EXPECT_NE(Window<GMPanel>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::GmTest
