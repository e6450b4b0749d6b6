// The beginner tasks over loopback: the stand-in game server pushes the task chain at the role login,
// the window's claim button sends 10154 and the answer and the next task show in the data and the
// window; a refused claim shows its tip and changes nothing; a task the configuration lacks is skipped;
// opening the window reports the day's first look once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/events/EventSet.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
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
    // Waits for the first task push before any test body runs: without a held task, Init returns
    // early and the window would have no text to check.
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(1))) << log().Text();
        RecordTips();
        ASSERT_TRUE(Until([] { return BeginnerGuideDataMgr::Instance().GetCurGuideTaskData() != nullptr; }));
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    // Init is called by hand once the window exists, because OnCreate fills in no text and the
    // refresh event comes only with a later push. Returns null when the window does not appear in
    // time.
    GuideTaskUI* OpenTasks() {
        Mgr().ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* w) {
            if (w != nullptr) w->Init();
        });
        return Until([] { return Window<GuideTaskUI>() != nullptr; }) ? Window<GuideTaskUI>() : nullptr;
    }
    // Matches part of a text, since the description and its progress mark share one label.
    static bool HasText(GuideTaskUI* w, const std::string& part) {
        for (const std::string& t : TextsOf(w->gameObject()))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // 0 stands for no current task, so the tests can compare ids without a null check.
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
    // The id turns to 2 when the server's next task push has been handled, not when the claim's
    // answer arrives, so the checks below see the new task.
    ASSERT_TRUE(Pump([] { return CurTask() == 2; }));
    ASSERT_EQ(Requests(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ), 1u);
    auto req = Request(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->RecvNewGuideTaskAwardReq()->TaskID, 1);
    // The server granted the reward; the client shows what it was told.
    EXPECT_EQ(Model()->gold, goldBefore + 100);
    // Task 2 asks for level 2 and the role is at level 1, so its reward isn't waiting yet.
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
    // An unchanged task gives nothing to wait for, so the tip marks the moment the refusal has
    // been handled.
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(21042900)});
    EXPECT_EQ(CurTask(), 1);
    EXPECT_TRUE(BeginnerGuideDataMgr::Instance().CheckTaskAwardIsHave());
    EXPECT_TRUE(HasText(window, "初入江湖"));
}

TEST_F(BeginnerTaskLoopbackTest, ATaskTheConfigurationLacksIsLoggedAndNotShown) {
    // The window opens on task 1 first; the last check is that its text survives the push of an
    // unknown task.
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    auto push = std::make_unique<net::CSPkg>();
    push->create(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA);
    push->Body->NotifyNewGuidTaskData()->TaskID = 99;
    game->SendPkg(*push);
    // The unknown task is still stored as the current one; it fails at the configuration lookup,
    // which is why Init leaves the old text standing.
    ASSERT_TRUE(Pump([] { return CurTask() == 99; }));
    EXPECT_EQ(LogCount("beginner task 99 is not in the task configuration"), 1);
    EXPECT_EQ(BeginnerGuideDataMgr::Instance().GetTaskInfoById(99), nullptr);
    EXPECT_TRUE(HasText(window, "初入江湖"));
}

TEST_F(BeginnerTaskLoopbackTest, OpeningTheWindowReportsTheFirstLookOnce) {
    BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    ASSERT_TRUE(data.IsTodayFirstClick());
    ASSERT_FALSE(data.Clicked());
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    // The two flags turn by different routes: Clicked with the answer to the report,
    // IsTodayFirstClick with a fresh task push. Waiting for both makes sure the server's side has
    // come back as well.
    ASSERT_TRUE(Pump([&data] { return data.Clicked() && !data.IsTodayFirstClick(); }));
    ASSERT_EQ(Requests(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ), 1u);
    auto req = Request(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->ClickNewGuideTaskReq()->Reserve, 0);
    // A second look the same day sends nothing.
    window->Close();
    // Lets the close finish, so that OpenTasks doesn't take the old window for the new one.
    Frames(2);
    ASSERT_NE(OpenTasks(), nullptr);
    Frames(10);
    EXPECT_EQ(Requests(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ), 1u);
    EXPECT_TRUE(shownTips.empty());
}

TEST_F(BeginnerTaskLoopbackTest, ARefusedFirstLookShowsItsTipAndStillCountsAsSeen) {
    game->Script(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ, GameServerStandIn::Scripted::Error(21042900));
    ASSERT_NE(OpenTasks(), nullptr);
    // The click handler sets m_clicked right after showing the tip, so it holds by the time this
    // wait ends.
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(21042900)});
    BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    EXPECT_TRUE(data.Clicked());
    // The server did not record it: the task still says first look, but the strip's dot is off.
    EXPECT_TRUE(data.IsTodayFirstClick());
}

TEST_F(BeginnerTaskLoopbackTest, ClaimingTheLastTaskClosesTheWindowBeforeTheRewardShows) {
    // Both listeners capture order by reference, so it is declared before events and outlives it.
    std::vector<std::string> order;
    EventSet events;
    GameEvent::AddListener(IGuideTaskUI_Event::HideGuideTaskBtn(), EventListener::Callable(&events, [&order](bool hide) {
                               order.push_back(hide ? "hide" : "show");
                           }));
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(&events, [&order](const std::shared_ptr<net::CSBootyAwardList>&, bool, bool, bool) {
                               // Looks at the moment of the event whether the task window still
                               // exists, which is what tells the two claims apart.
                               order.push_back(Window<GuideTaskUI>() != nullptr ? "reward over the window" : "reward");
                           }));
    GuideTaskUI* window = OpenTasks();
    ASSERT_NE(window, nullptr);
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([] { return CurTask() == 2; }));
    // Level 2 completes the second task, so the next claim is for the last one.
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& p) { p.level = 2; }));
    window->m_btnReceive->onClick.Invoke();
    ASSERT_TRUE(Pump([] { return BeginnerGuideDataMgr::Instance().GetCurGuideTaskData() == nullptr; }));
    // The first claim isn't the last, so its reward comes with the window still open and no hide.
    // The second raises hide, which closes the window, and then the reward.
    EXPECT_EQ(order, (std::vector<std::string>{"reward over the window", "hide", "reward"}));
    EXPECT_EQ(BeginnerGuideDataMgr::Instance().TaskCount(), 0u);
    // Opening the window had reported the first look; ClearTaskData takes that mark back along
    // with the tasks.
    EXPECT_FALSE(BeginnerGuideDataMgr::Instance().Clicked());
}

TEST_F(BeginnerTaskLoopbackTest, TheConfigurationKeepsTheFirstOfARepeatedTaskAndACountOfZeroEmptiesIt) {
    BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    // Count and rows are passed apart, so a push can carry rows its count does not cover. Rows are
    // written by index and must fit the message's task list.
    auto push = [this](int32_t count, std::vector<std::pair<int32_t, std::string>> rows) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_CFG);
        net::CSNotifyNewGuidTaskCfg& cfg = *pkg->Body->NotifyNewGuidTaskCfg();
        cfg.TaskDataCnt = count;
        for (size_t i = 0; i < rows.size(); ++i) {
            cfg.TaskDataList[i].TaskID = rows[i].first;
            cfg.TaskDataList[i].TaskName = rows[i].second;
        }
        game->SendPkg(*pkg);
    };
    push(3, {{7, "first"}, {7, "second"}, {8, "other"}});
    // The login configuration also holds two tasks, so waiting for a count of 2 would pass at
    // once; id 8 proves the new one arrived.
    ASSERT_TRUE(Pump([&data] { return data.GetTaskInfoById(8) != nullptr; }));
    EXPECT_EQ(data.TaskCount(), 2u);
    ASSERT_NE(data.GetTaskInfoById(7), nullptr);
    EXPECT_EQ(data.GetTaskInfoById(7)->TaskName, "first");
    // The table is cleared before any entry is read, so a count of 0 empties it and row 9 is never
    // looked at.
    push(0, {{9, "ignored"}});
    ASSERT_TRUE(Pump([&data] { return data.TaskCount() == 0; }));
    EXPECT_EQ(data.GetTaskInfoById(9), nullptr);
}

TEST(GuideTaskProgressTest, ACompleteTaskShowsItsShownProgressOrElseItsRealOneInTheCompleteColour) {
    struct Case {
        uint32_t completeTime;
        int32_t showProgress;
        const char* text;
    };
    // Progress is 3 of 5 throughout: ShowProgress 0 falls back to 3, ShowProgress 4 replaces it
    // when the task is complete, and an unfinished task ignores the 4.
    const Case cases[] = {{100, 0, "(<color=#7c4b3c>3/5</color>)"},
                          {100, 4, "(<color=#7c4b3c>4/5</color>)"},
                          {0, 4, "(<color=#c5543e>3/5</color>)"}};
    for (const Case& c : cases) {
        net::CSNotifyNewGuidTaskData task;
        task.CurProgress = 3;
        task.CompleteTime = c.completeTime;
        net::CSNewGuidTaskCfgEntry cfg;
        cfg.ProgressMax = 5;
        cfg.ShowProgress = c.showProgress;
        EXPECT_EQ(GuideTaskUI::ProgressText(task, cfg), c.text) << c.completeTime << "/" << c.showProgress;
    }
}

}  // namespace
}  // namespace KyvGame
