// The data centre's role logout with talents and the official rank: nothing of the first role's
// talents, rank or rank tasks is read by the next role.
#include <gtest/gtest.h>

#include <memory>

#include "core/app/GameApp.h"
#include "features/profile/ProfileModules.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame::ProfileTest {
namespace {

class ProgressionLogoutTest : public ProfileFixture {};

TEST_F(ProgressionLogoutTest, NothingOfTheFirstRolesProgressSurvivesALogout) {
    DataCenterRegistry registry;
    ProfileModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    GameApp::Instance().AddLogicSys(TalentDataMgr::Instance());
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    auto talents = std::make_unique<net::CSNotifyTalentData>();
    talents->TalentPoint = 7;
    talents->NormalCount = 1;
    talents->NormalList[0] = 101;
    TalentDataMgr::Instance().UpdateNotifyTalentData(*talents);
    auto rank = std::make_unique<net::CSGuanZhiData>();
    rank->IsTotal = 1;
    rank->CurGuanZhiID = 2;
    rank->TaskCnt = 1;
    rank->TaskList[0].TaskID = 200;
    rank->TaskList[0].TaskSubID = 1;
    OfficerDataMgr::Instance().UpdateGuanZhiData(*rank);
    ASSERT_EQ(TalentDataMgr::Instance().GetTalentPoint(), 7);
    ASSERT_TRUE(OfficerDataMgr::Instance().HoldsRoleData());
    centre.CleanClientData();
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
    // The next role: no talents, no points, no rank and no rank tasks until its own pushes.
    EXPECT_EQ(TalentDataMgr::Instance().GetNormalActiveCount(), 0);
    EXPECT_EQ(TalentDataMgr::Instance().GetTalentPoint(), 0);
    EXPECT_TRUE(TalentDataMgr::Instance().GetTalentActiveAttrData().empty());
    EXPECT_EQ(OfficerDataMgr::Instance().CurGuanZhiID, 0u);
    EXPECT_EQ(OfficerDataMgr::Instance().LastGuanZhiID, 0u);
    EXPECT_EQ(OfficerDataMgr::Instance().GetTaskData(200, 1), nullptr);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
