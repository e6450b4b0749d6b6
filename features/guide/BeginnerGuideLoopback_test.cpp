// The beginner tasks over loopback: the stand-in game server pushes the task chain at the role login,
// the window's claim button sends 10154 and the answer and the next task show in the data and the
// window; a refused claim shows its tip and changes nothing; a task the configuration lacks is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "features/guide/BeginnerGuide.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// A returning role at level 1: its first beginner task done, the second waiting.
class BeginnerTaskLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(1))) << log().Text();
        RecordTips();
        ASSERT_TRUE(Until([] { return BeginnerGuideDataMgr::Instance().GetCurGuideTaskData() != nullptr; }));
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    GuideTaskUI* OpenTasks() {
        Mgr().ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* w) {
            if (w != nullptr) w->Init();
        });
        return Until([] { return Window<GuideTaskUI>() != nullptr; }) ? Window<GuideTaskUI>() : nullptr;
    }
    static bool HasText(GuideTaskUI* w, const std::string& part) {
        for (const std::string& t : TextsOf(w->gameObject()))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static int32_t CurTask() {
        const net::CSNotifyNewGuidTaskData* task = BeginnerGuideDataMgr::Instance().GetCurGuideTaskData();
        return task ? task->TaskID : 0;
    }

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
    // The reward is the common reward icon, with its quality frame and its effect root.
    ASSERT_EQ(window->m_rewardItems.size(), 1u);
    RewardItemEx* icon = window->m_rewardItems[0];
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Data().Num, 100);
    EXPECT_FALSE(icon->Data().QualityIconName.empty());
    EXPECT_NE(icon->m_imgQuality, nullptr);
    EXPECT_NE(icon->m_tfEffectRoot, nullptr);
    EXPECT_NE(icon->m_btnSelf, nullptr);
    const uint32_t goldBefore = Model()->gold;
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([] { return CurTask() == 2; }));
    ASSERT_EQ(Requests(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ), 1u);
    auto req = Request(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->RecvNewGuideTaskAwardReq()->TaskID, 1);
    // The server granted the reward; the client shows what it was told.
    EXPECT_EQ(Model()->gold, goldBefore + 100);
    EXPECT_FALSE(data.CheckTaskAwardIsHave());
    EXPECT_TRUE(HasText(window, "小有所成"));
    EXPECT_TRUE(HasText(window, "角色达到2级"));
    EXPECT_TRUE(shownTips.empty());
}

TEST_F(BeginnerTaskLoopbackTest, ARefusedClaimShowsItsTipAndChangesNothing) {
    game->Script(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ, GameServerStandIn::Scripted::Error(21042900));
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(21042900)});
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
    game->SendPkg(*push);
    ASSERT_TRUE(Pump([] { return CurTask() == 99; }));
    EXPECT_EQ(LogCount("beginner task 99 is not in the task configuration"), 1);
    EXPECT_EQ(BeginnerGuideDataMgr::Instance().GetTaskInfoById(99), nullptr);
    EXPECT_TRUE(HasText(window, "初入江湖"));
}

}  // namespace
}  // namespace KyvGame
