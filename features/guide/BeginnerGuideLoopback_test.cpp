// The beginner tasks over loopback: the stand-in game server pushes the task chain at the role login,
// the window's claim button sends 10154 and the answer and the next task show in the data and the
// window; a refused claim shows its tip and changes nothing; a task the configuration lacks is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "features/guide/BeginnerGuide.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kTaskLoopKey = "beginner-task-loopback-key";
constexpr uint32_t kTaskUin = 20001;

class BeginnerTaskLoopbackTest : public UiTest::UiFrameworkFixture, public EventOwner {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        GameServerStandIn::Options options;
        options.encKey = kTaskLoopKey;
        options.answerRoles = true;
        server = std::make_unique<GameServerStandIn>(options);
        GameServerStandIn::Role role;
        role.roleId = 777;
        role.name = "Tasker";
        role.createTime = 1600000000;
        server->SetRole(kTaskUin, role);
        StandIn::InstallClientFactory();
        GameClient& client = GameClient::Instance();
        client.SetEncryptKey(kTaskLoopKey);
        BeginnerGuideDataMgr::Instance().ClearTaskData();
        BeginnerGuideNetMgr::Instance().Init();
        client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                if (r != CSMsgResult::NoError || pkg == nullptr) return;
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                            }));
        ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
        ASSERT_TRUE(Pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; }));
        auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        login->Body->ActLoginReq()->Uin = kTaskUin;
        client.SendCSMsg(*login, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return GameClient::Instance().IsEntered(); }));
        auto roleLogin = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
        roleLogin->Body->RoleLoginReq()->RoleID = 777;
        client.SendCSMsg(*roleLogin, netMacros::CS_CMD_ROLE_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return BeginnerGuideDataMgr::Instance().GetCurGuideTaskData() != nullptr; }));
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        BeginnerGuideDataMgr::Instance().ClearTaskData();
        CoreHooks::ShowTipMsg = nullptr;
        UiFrameworkFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return StandIn::PumpFrames(*server, [this] { Frame(); }, done, frames);
    }
    GuideTaskUI* OpenTasks() {
        Mgr().ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* w) {
            if (w != nullptr) w->Init();
        });
        Frame();
        GuideTaskUI* w = Mgr().GetWindow<GuideTaskUI>();
        return w && w->IsCreated() ? w : nullptr;
    }
    static bool HasText(GuideTaskUI* w, const std::string& part) {
        for (const std::string& t : VisibleTexts(w->gameObject()))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static int32_t CurTask() {
        const net::CSNotifyNewGuidTaskData* task = BeginnerGuideDataMgr::Instance().GetCurGuideTaskData();
        return task ? task->TaskID : 0;
    }

    std::unique_ptr<GameServerStandIn> server;
    std::vector<std::string> tips;
};

TEST_F(BeginnerTaskLoopbackTest, TheClaimSendsTheTaskAndTheNextTaskShows) {
    BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    EXPECT_EQ(data.TaskCount(), 2u);
    EXPECT_EQ(CurTask(), 1);
    EXPECT_TRUE(data.CheckTaskAwardIsHave());
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "初入江湖"));
    EXPECT_TRUE(HasText(window, "进入主界面"));
    const uint32_t goldBefore = server->PlayerOf(kTaskUin)->gold;
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([] { return CurTask() == 2; }));
    const auto sent = server->PacketsOf(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ);
    ASSERT_EQ(sent.size(), 1u);
    auto req = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(sent[0].package.data(), static_cast<int32_t>(sent[0].package.size()));
    ProtoBase::PbStack stack;
    ASSERT_EQ(req->unpack(reader, 0, stack), 0);
    EXPECT_EQ(req->Body->RecvNewGuideTaskAwardReq()->TaskID, 1);
    // The server granted the reward; the client shows what it was told.
    EXPECT_EQ(server->PlayerOf(kTaskUin)->gold, goldBefore + 100);
    EXPECT_FALSE(data.CheckTaskAwardIsHave());
    EXPECT_TRUE(HasText(window, "小有所成"));
    EXPECT_TRUE(HasText(window, "角色达到2级"));
    EXPECT_TRUE(tips.empty());
}

TEST_F(BeginnerTaskLoopbackTest, ARefusedClaimShowsItsTipAndChangesNothing) {
    server->Script(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ, GameServerStandIn::Scripted::Error(21042900));
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(21042900)});
    EXPECT_EQ(CurTask(), 1);
    EXPECT_TRUE(BeginnerGuideDataMgr::Instance().CheckTaskAwardIsHave());
    EXPECT_TRUE(HasText(window, "初入江湖"));
}

TEST_F(BeginnerTaskLoopbackTest, ATaskTheConfigurationLacksIsLoggedAndNotShown) {
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    auto push = std::make_unique<net::CSPkg>();
    push->create(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA);
    push->Body->NotifyNewGuidTaskData()->TaskID = 99;
    server->SendPkg(*push);
    ASSERT_TRUE(Pump([] { return CurTask() == 99; }));
    EXPECT_EQ(LogCount("beginner task 99 is not in the task configuration"), 1);
    EXPECT_EQ(BeginnerGuideDataMgr::Instance().GetTaskInfoById(99), nullptr);
    EXPECT_TRUE(HasText(window, "初入江湖"));
}

}  // namespace
}  // namespace KyvGame
