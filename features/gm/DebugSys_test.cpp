#include "features/gm/DebugSys.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmTestUtil.h"

namespace KyvGame::GmTest {
namespace {

using DebugSysTest = GmFixture;

TEST_F(DebugSysTest, ThePanelOpensOnceAndShowsTheBattleFrameRate) {
    WukGame::BaseConfigInfo::showFps = true;
    DebugSys sys;
    EXPECT_TRUE(sys.OnInit());
    ASSERT_TRUE(sys.PanelEnabled());
    sys.OpenFpsPannel();
    EXPECT_EQ(sys.GetDebugGo()->GetComponents<FPSBehaviour>().size(), 1u);
    sys.OnUpdate();
    EXPECT_EQ(sys.Panel()->m_customText, "B:0") << "outside a relay battle";

    WukGame::BaseConfigInfo::showFps = false;
    DebugSys hidden;
    EXPECT_TRUE(hidden.OnInit());
    EXPECT_FALSE(hidden.PanelEnabled());
}

TEST_F(DebugSysTest, TheControllerOpensTheConsoleOnItsEvent) {
    InputUIController controller;
    controller.RegUIMessage();
    GameEvent::Get<ICommUI>()->ShowGmPannel();
    Frames(3);
    EXPECT_NE(Window<GMPanel>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::GmTest
