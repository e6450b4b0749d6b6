// The sign-ins, the carnival and the event windows over loopback: the login's pushes fill the stores;
// a daily sign-in is claimed, refused again the same day and claimed anew after the stand-in's clock
// passes the day reset; the carnival window's goal row and count box, the store review button and a
// novice online reward claim from the stand-in, whose pushes show in the stores and the windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"

#include "features/welfare/WelfareLoopbackFixture.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/carnival/SevenDayHappyUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/events/HeroRecruitActPage.h"
#include "features/welfare/events/WelfareEventWindows.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"
#include "features/welfare/signin/SignInPages.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

// 2023-11-15 06:00 at UTC+8: an hour after that day's reset.
constexpr uint32_t kSignMorning = 1700000000 - (1700000000 + 8 * 3600) % 86400 + 6 * 3600;

TEST_F(WelfareLoopbackTest, DailySignInOnceADayAcrossTheDayReset) {
    WelfareDataMgr& s = WelfareDataMgr::Instance();
    ASSERT_TRUE(Pump([&s] { return s.DaySignInData().size() == 10; }));
    EXPECT_EQ(s.CurSignDayNum(), 0);
    EXPECT_TRUE(s.IsCanSignIn(true));
    EXPECT_FALSE(s.IsSignInEnd());
    EXPECT_EQ(s.TotalSignInData().size(), 2u);
    // The other sign-ins arrived with the login too.
    EXPECT_EQ(SevenDaySignInDataMgr::Instance().GetSevenDaySignInCfg().size(), 7u);
    EXPECT_EQ(SevenDaySignInDataMgr::Instance().GetNoviceSevenDaySignInCfg().size(), 7u);
    EXPECT_EQ(s.FestivalSignActCfgList().size(), 5u);

    game->SetServerTime(kSignMorning);
    WelfareNetMgr::SignInDailyReq(1);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 1; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{500});
    EXPECT_EQ(Received(netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_REQ, 0)->Body->DailySignActSignReq()->SignDay, 1);
    ASSERT_TRUE(Pump([&s] { return s.CurSignDayNum() == 1; }));
    EXPECT_EQ(s.DaySignInData()[0]->State, SignInStateType::SIGNIN_STATE_DONE);
    EXPECT_EQ(s.DaySignInData()[1]->State, SignInStateType::SIGNIN_STATE_CANNOT);
    EXPECT_FALSE(s.IsCanSignIn(false));

    // Again the same day, late in the evening: refused with its tip, nothing changes.
    game->SetServerTime(kSignMorning + 16 * 3600);
    WelfareNetMgr::SignInDailyReq(2);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(s.CurSignDayNum(), 1);

    // Past midnight and the 05:00 reset: day 2 is signed.
    game->SetServerTime(kSignMorning + 23 * 3600);
    WelfareNetMgr::SignInDailyReq(2);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{20});
    ASSERT_TRUE(Pump([&s] { return s.CurSignDayNum() == 2; }));
    EXPECT_EQ(s.DaySignInData()[1]->State, SignInStateType::SIGNIN_STATE_DONE);
}

TEST_F(WelfareLoopbackTest, CarnivalGoalAndCountBoxClaimedFromTheWindow) {
    SevenDayHappyDataMgr& d = SevenDayHappyDataMgr::Instance();
    ASSERT_TRUE(Pump([&d] { return d.ActiveNum() == 1 && !d.Seven().GetTaskIDListByDay(1).empty(); }));
    SetActivities({Open(SevenDayHappyDataMgr::kSevenActivityType)});
    EXPECT_TRUE(d.CheckSevenActiveIsOpen());
    EXPECT_TRUE(d.ShowRed());

    Mgr().ShowWindowAsync<SevenDayHappyUI>();
    ASSERT_TRUE(Pump([this] { return Window<SevenDayHappyUI>() != nullptr; }));
    SevenDayHappyUI* ui = Window<SevenDayHappyUI>();
    SevenDayHappyPanel& p = ui->Panel(SevenDayHappyUI::SevenActivity);
    EXPECT_TRUE(Shown(p.root.get()));
    EXPECT_EQ(p.curSelectDay, 1);
    EXPECT_EQ(p.curSelectTaskID, 1);
    // The login goal, the free and the diamond gifts and the real-money gift, all four reached by
    // scrolling the panel's list.
    ASSERT_EQ(p.rows.size(), 4u);
    std::vector<Engine::Transform*> rows;
    for (SevenDayHappyUITaskItem* row : p.rows) rows.push_back(row->transform());
    ExpectListScrollsToItsLastRow("day 1's rows", p.m_tfItemNode.get(), rows, Engine::RectTransform::Of(p.m_itemSevenDay->transform())->rect().height);
    EXPECT_TRUE(HasText(ui->gameObject(), "登录一次"));
    EXPECT_TRUE(HasText(ui->gameObject(), "超值礼包"));
    EXPECT_TRUE(HasText(ui->gameObject(), "初来乍到"));
    SevenDayHappyUITaskItem* goal = p.rows[0];
    ASSERT_EQ(goal->SubTaskID(), 1u);
    ASSERT_TRUE(Shown(goal->m_btnTake.get()));
    EXPECT_EQ(TextOf(goal->m_textTake.get()), "领取");

    Press(goal->m_btnTake.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 1; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{2000});
    const auto req = Received(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_AWARD_REQ, 0);
    EXPECT_EQ(req->Body->DrawnCarnivalTaskAwardReq()->TaskID, 1u);
    EXPECT_EQ(req->Body->DrawnCarnivalTaskAwardReq()->TaskSubID, 1u);
    EXPECT_EQ(req->Body->DrawnCarnivalTaskAwardReq()->ActivityID, 21001u);
    ASSERT_TRUE(Pump([&d] { return d.Seven().TaskCompleteCnt() == 1; }));
    // The drawn goal sorts last with its mark; the first count box is claimable.
    EXPECT_EQ(p.rows.back()->SubTaskID(), 1u);
    EXPECT_TRUE(Shown(p.rows.back()->m_goAwarded.get()));
    EXPECT_TRUE(HasText(ui->gameObject(), "1"));
    ASSERT_EQ(p.boxes.size(), 2u);
    EXPECT_TRUE(Shown(p.boxes[0]->m_goGet.get()));
    EXPECT_FALSE(Shown(p.boxes[1]->m_goGet.get()));

    // Pressed on its icon, whose own click claims the box after every fill.
    ASSERT_NE(p.boxes[0]->Icon(), nullptr);
    Press(p.boxes[0]->Icon()->m_btnSelf);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_REQ, 0)->Body->DrawnCarnivalTaskCntAwardReq()->TaskCnt, 1);
    ASSERT_TRUE(Pump([&d] { return d.Seven().TaskCntAwardIsTaked(1); }));
    EXPECT_TRUE(Shown(p.boxes[0]->m_imgGot.get()));

    // The drawn goal claimed again: the server's tip, no reward, nothing changes.
    WelfareNetMgr::ReqDrawnCarnivalTaskAward(1, 1, 21001);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 2u);
    EXPECT_EQ(d.Seven().TaskCompleteCnt(), 1);
}

// A phone of the Android kind, so the review button asks the platform for the store's prompt.
class AndroidPhonePlatform : public WukGame::PlatformImp {
public:
    bool IsAndroidPlatform() override { return true; }
};

// A role that has been online for half an hour: every novice online task is unlocked.
class WelfareOnlineLoopbackTest : public WelfareLoopbackTest {
protected:
    uint32_t CreatedSecondsAgo() const override { return 1800; }
};

TEST_F(WelfareOnlineLoopbackTest, StoreReviewAndNoviceOnlineRewardsFromTheirWindows) {
    WelfareDataMgr& e = WelfareDataMgr::Instance();
    ASSERT_TRUE(Pump([&e] { return e.GetStoreCommentData() != nullptr && e.NoviceOnlineRewardActCfgList().size() == 3; }));
    WukGame::DPlatform::Unregist();
    WukGame::DPlatform::RegistImp(std::make_unique<AndroidPhonePlatform>());
    WukPlatform::Init();
    EXPECT_TRUE(e.CheckStoreCommentFuncOpen());
    EXPECT_FALSE(e.HaveStoreCommentAwardToGet());

    Mgr().ShowWindowAsync<StoreReviewsActPage>();
    ASSERT_TRUE(Pump([this] { return Window<StoreReviewsActPage>() != nullptr; }));
    StoreReviewsActPage* review = Window<StoreReviewsActPage>();
    EXPECT_TRUE(HasText(review->gameObject(), "前往评价"));
    // The prompt is asked for; the server hears of the review only after the wait.
    Press(review->m_btnGoToReview.get());
    EXPECT_TRUE(review->IsPingLunIng());
    Pump([] { return false; }, 5);
    EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_REQ).empty());
    ASSERT_TRUE(Pump([&e] { return e.HaveStoreCommentAwardToGet(); }, 1200));
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_REQ).size(), 1u);
    EXPECT_TRUE(HasText(review->gameObject(), "领取奖励"));
    Press(review->m_btnGoToReview.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 1; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{100});
    ASSERT_TRUE(Pump([&e] { return e.IsGetAward(); }));
    EXPECT_FALSE(e.CheckStoreCommentFuncOpen()) << "the entry goes once the reward is taken";
    Press(review->m_btnGoToReview.get());
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(Tips().back(), "奖励已领取");
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_REQ).size(), 1u);
    review->Close();
    Frame();

    // Every task is unlocked: no countdown; the first reward is claimed from its item.
    EXPECT_TRUE(e.CheckNoviceOnlineRewardActRed());
    Mgr().ShowWindowAsync<NoviceOnlineAwardUI>();
    ASSERT_TRUE(Pump([this] { return Window<NoviceOnlineAwardUI>() != nullptr; }));
    NoviceOnlineAwardUI* online = Window<NoviceOnlineAwardUI>();
    ASSERT_EQ(online->Items().size(), 3u);
    EXPECT_FALSE(Shown(online->m_goTime.get()));
    EXPECT_FALSE(online->TimerRunning());
    ASSERT_TRUE(online->Items()[0]->CanGet());
    // The icon is made under the item's reward node; its click claims.
    RewardItem* icon = online->Items()[0]->Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform()->parent(), online->Items()[0]->m_tfReward->transform());
    Press(icon->gameObject()->GetComponent<Engine::Button>());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{300});
    EXPECT_EQ(Received(netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_REQ, 0)->Body->NoviceRewardActRecvReq()->TaskID, 1u);
    ASSERT_TRUE(Pump([online] { return online->Items()[0]->HadGet(); }));
    EXPECT_FALSE(e.CheckNoviceOnlineRewardAllRecved());
}

template <class P, class W>
P* PageIn(W* w) {
    if (w == nullptr) return nullptr;
    for (size_t i = 0; i < w->ChildCount(); ++i)
        if (auto* page = dynamic_cast<P*>(w->ChildAt(i))) return page;
    return nullptr;
}

TEST_F(WelfareLoopbackTest, SignInPagesClaimFromTheirControls) {
    WelfareDataMgr& s = WelfareDataMgr::Instance();
    ASSERT_TRUE(Pump([&s] { return s.DaySignInData().size() == 10 && !WelfareDataMgr::Instance().CollectActCfgEntryList().empty(); }));

    // The daily calendar: tapping today's reward signs it; the pushed calendar redraws the page.
    WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::SignInPage);
    ASSERT_TRUE(Pump([this] { return PageIn<SignInPage>(Window<HeroWelfareMainUI>()) != nullptr; }));
    SignInPage* sign = PageIn<SignInPage>(Window<HeroWelfareMainUI>());
    EXPECT_TRUE(HasText(sign->gameObject(), "已签到0天"));
    sign->Rows()[0]->GetItem(0)->OnClickItemBtn();
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 1; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_REQ, 0)->Body->DailySignActSignReq()->SignDay, 1);
    ASSERT_TRUE(Pump([&s] { return s.CurSignDayNum() == 1; }));
    EXPECT_TRUE(HasText(sign->gameObject(), "已签到1天"));
    EXPECT_TRUE(Shown(sign->Rows()[0]->GetItem(0)->m_goAwarded.get()));
    // Tomorrow's day is not claimable: a tap sends nothing.
    sign->Rows()[0]->GetItem(1)->OnClickItemBtn();
    Pump([] { return false; }, 20);
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_REQ).size(), 1u);
    Window<HeroWelfareMainUI>()->Close();

    // The collect page of the hero-welfare window: a reached task is claimed from its button.
    WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::HeroRecruitActPage);
    ASSERT_TRUE(Pump([this] { return PageIn<HeroRecruitActPage>(Window<HeroWelfareMainUI>()) != nullptr; }));
    HeroRecruitActPage* collect = PageIn<HeroRecruitActPage>(Window<HeroWelfareMainUI>());
    ASSERT_EQ(collect->Tasks().size(), 2u);
    HeroRecruitTaskItem* task = collect->Tasks()[0];
    ASSERT_FALSE(Model().heroes.empty()) << "the stand-in's new role has its first hero";
    EXPECT_TRUE(task->IsCanGet());
    Press(task->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_COLLECT_ACT_RECV_REQ, 0)->Body->CollectActRecvReq()->TaskID, 1u);
    ASSERT_TRUE(Pump([task] { return Shown(task->m_goGotAward.get()); }));
    // The far task is refused with its tip and changes nothing.
    const size_t tips = Tips().size();
    collect->Tasks()[1]->OnClickGetBtn();
    ASSERT_TRUE(Pump([this, tips] { return Tips().size() > tips; }));
    EXPECT_FALSE(collect->Tasks()[1]->IsCanGet());
    Window<HeroWelfareMainUI>()->Close();

    // The festival sign-in page and the seven-day page claim their day.
    WelfareUIController::ShowWelfareUI(WelfareType::Welfare_ContinueLogin);
    ASSERT_TRUE(Pump([this] { return PageIn<ContinuouLoginUI>(Window<WelfareUI>()) != nullptr; }));
    ContinuouLoginUI* festival = PageIn<ContinuouLoginUI>(Window<WelfareUI>());
    ContinuouLoginUIItem* day1 = festival->Items()[0];
    ASSERT_EQ(day1->StateType(), SignInStateType::SIGNIN_STATE_CAN);
    Press(day1->m_btnTake.get());
    ASSERT_TRUE(Pump([day1] { return day1->StateType() == SignInStateType::SIGNIN_STATE_DONE; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_FESTIVAL_SIGN_ACT_SIGN_REQ, 0)->Body->FestivalSignActSignReq()->SignDay, 1);
    EXPECT_TRUE(Shown(day1->m_goTake.get()));
    Window<WelfareUI>()->Close();

    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::SevenDaySignIn);
    ASSERT_TRUE(Pump([this] { return PageIn<SevenDaySignInPage>(Window<SuperWelfareNewUI>()) != nullptr; }));
    SevenDaySignInPage* seven = PageIn<SevenDaySignInPage>(Window<SuperWelfareNewUI>());
    ASSERT_FALSE(seven->Days().empty());
    // The role was made on a fixed day, so today's place in the cycle moves with the calendar: on
    // its seventh day the claim is on the big item.
    DaySignInItem* today = nullptr;
    for (DaySignInItem* d : seven->Days())
        if (d->IsCanReceive()) today = d;
    if (seven->SeventhDay() && seven->SeventhDay()->IsCanReceive()) today = seven->SeventhDay();
    ASSERT_NE(today, nullptr);
    Press(today->m_btnReceive.get());
    ASSERT_TRUE(Pump([today] { return today->IsReceived(); }));
    EXPECT_EQ(Received(netMacros::CS_CMD_SEVEN_SIGN_ACT_SIGN_REQ, 0)->Body->SevenSignActSignReq()->DayIdx, today->Day());
}

// Each day of the seven-day sign-in shows the red dot of its red-dot node: today's claimable day has
// one until it is claimed, the other days none.
TEST_F(WelfareLoopbackTest, SevenDaySignInDaysShowTheirRedDots) {
    ASSERT_TRUE(Pump([] { return !SevenDaySignInDataMgr::Instance().GetSevenDaySignInCfg().empty(); }));
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::SevenDaySignIn);
    ASSERT_TRUE(Pump([this] { return PageIn<SevenDaySignInPage>(Window<SuperWelfareNewUI>()) != nullptr; }));
    SevenDaySignInPage* seven = PageIn<SevenDaySignInPage>(Window<SuperWelfareNewUI>());
    std::vector<DaySignInItem*> days = seven->Days();
    if (seven->SeventhDay()) days.push_back(seven->SeventhDay());
    ASSERT_EQ(days.size(), 7u);
    auto dot = [](const DaySignInItem* d) { return Shown(d->RedIcon()->gameObject()) && d->RedIcon()->Drawn(); };
    DaySignInItem* today = nullptr;
    for (DaySignInItem* d : days) {
        ASSERT_NE(d->RedIcon(), nullptr) << "day " << d->Day();
        EXPECT_EQ(dot(d), d->IsCanReceive()) << "day " << d->Day();
        if (d->IsCanReceive()) today = d;
    }
    ASSERT_NE(today, nullptr);
    Press(today->m_btnReceive.get());
    ASSERT_TRUE(Pump([today] { return today->IsReceived(); }));
    ASSERT_TRUE(Pump([&] { return !dot(today); }));
}

}  // namespace
}  // namespace KyvGame::WelfareTest
