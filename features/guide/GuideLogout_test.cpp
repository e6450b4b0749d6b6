// A logout clears every role state of the gate, the guide, the beginner tasks and the unlock queue
// through the data centre, so the next role starts from its own pushes.
#include <gtest/gtest.h>

#include <memory>

#include "config/schema/Guide.h"
#include "core/app/GameApp.h"
#include "core/events/GameEvent.h"
#include "engine/testing/EngineFixture.h"
#include "features/guide/BeginnerGuide.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideModules.h"
#include "features/guide/UnlockUIController.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Feeds messages to the real singletons through the client's dispatcher. They outlive a test, so
// TearDown has to empty what SetUp and the pushes put in.
class GuideLogoutTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameEvent::ResetForTests();
        GameEvent::Init();
        // The data centre starts once per process, with this feature's modules entered first.
        static const bool centreReady = [] {
            // The registration must come before OnInit, and the static local runs both once
            // however often SetUp is called.
            RegisterGuideModules(DataCenterRegistry::Global());
            return DataCenterSys::Instance().OnInit();
        }();
        (void)centreReady;
        // Neither of these two is entered by RegisterGuideModules, so the test adds them to the
        // app itself.
        GameApp::Instance().AddLogicSys(UnlockUIController::Instance());
        GameApp::Instance().AddLogicSys(BeginnerGuideDataMgr::Instance());
        GuideTables tables;
        auto row = std::make_shared<ResDef::GuideConfig>();
        // Guide 1 carries condition 7, the same number the test later sends as an opened function.
        row->GuideID = 1;
        row->Condition = 7;
        tables.guides.emplace_back(1, GuideTables::GuideRows{row});
        GuideDataMgr::Instance().Rebuild(tables);
    }
    void TearDown() override {
        GuideDataMgr::Instance().Rebuild({});
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        GameEvent::ResetForTests();
        EngineFixture::TearDown();
    }
    static void Login(uint64_t roleId) {
        auto player = std::make_unique<PlayerData>();
        player->roleid = roleId;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    // The message is delivered within this call, so the caller can check the managers right after
    // it without running a frame.
    static void Push(int32_t cmd, const std::function<void(net::CSPkgBody&)>& fill) {
        std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
        fill(*pkg->Body);
        GameClient::Instance().Dispatcher().NotifyMsg(*pkg);
    }
};

// The first half proves that each state was really set. Without it the checks after the logout
// would also pass on managers that had never received anything.
TEST_F(GuideLogoutTest, NothingOfTheFirstRoleSurvivesALogout) {
    Login(1001);
    Push(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES, [](net::CSPkgBody& b) {
        b.GuideFuncOpenedRes()->FuncOpenedCnt = 1;
        b.GuideFuncOpenedRes()->FuncOpenedList[0].FuncOpenID = 7;
    });
    // Names guide 1 as not completed; this record is what makes IsGuideFinished(1) answer false
    // below.
    Push(netMacros::CS_CMD_NOTIFY_GUIDE_DATA, [](net::CSPkgBody& b) {
        b.NotifyGuideData()->UnCompletedNum = 1;
        b.NotifyGuideData()->GuideRecord[0] = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_CFG, [](net::CSPkgBody& b) {
        b.NotifyNewGuidTaskCfg()->TaskDataCnt = 1;
        b.NotifyNewGuidTaskCfg()->TaskDataList[0].TaskID = 3;
    });
    Push(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA, [](net::CSPkgBody& b) { b.NotifyNewGuidTaskData()->TaskID = 3; });
    BeginnerGuideDataMgr::Instance().UpdateClickState(true);
    UnlockUIController::Instance().MakeDrity();

    FuncOpenMgr& gate = FuncOpenMgr::Instance();
    GuideDataMgr& guides = GuideDataMgr::Instance();
    BeginnerGuideDataMgr& tasks = BeginnerGuideDataMgr::Instance();
    ASSERT_TRUE(gate.CheckFuncOpen(7, false));
    ASSERT_FALSE(guides.IsGuideFinished(1));
    ASSERT_TRUE(guides.m_isInit);
    ASSERT_NE(tasks.GetTaskInfoById(3), nullptr);
    ASSERT_NE(tasks.GetCurGuideTaskData(), nullptr);
    ASSERT_TRUE(UnlockUIController::Instance().Dirty());
    // CreateModule hands back the registered singletons, so these are the same objects the pushes
    // above have filled.
    for (const char* name : {"FuncOpenMgr", "GuideNetMgr", "BeginnerGuideNetMgr"})
        EXPECT_TRUE(DataCenterRegistry::Global().CreateModule(name)->HoldsRoleData()) << name;

    // The clear runs before the second login, and role 2002 gets no pushes, so whatever shows up
    // below could only be left from role 1001.
    DataCenterSys::Instance().CleanClientData();
    Login(2002);
    EXPECT_FALSE(gate.CheckFuncOpen(7, false));
    EXPECT_FALSE(gate.InitOpenList());
    // With no record of unfinished guides, a guide counts as finished, so the answer turns from
    // false to true here.
    EXPECT_TRUE(guides.IsGuideFinished(1));
    EXPECT_FALSE(guides.m_isInit);
    // The guide itself is still found after the logout: it comes from the config tables, and only
    // its role state is dropped.
    EXPECT_FALSE(guides.Find(1)->m_isActive);
    EXPECT_EQ(tasks.GetTaskInfoById(3), nullptr);
    EXPECT_EQ(tasks.GetCurGuideTaskData(), nullptr);
    EXPECT_FALSE(tasks.Clicked());
    EXPECT_FALSE(UnlockUIController::Instance().Dirty());
    for (const char* name : {"FuncOpenMgr", "GuideNetMgr", "BeginnerGuideNetMgr"}) {
        IDataCenterModule* module = DataCenterRegistry::Global().CreateModule(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_FALSE(module->HoldsRoleData()) << name;
    }
}

}  // namespace
}  // namespace KyvGame
