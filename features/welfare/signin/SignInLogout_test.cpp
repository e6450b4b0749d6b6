// The role logout with the sign-in, carnival and event stores: nothing of the first role's seven-day
// login and sign-in cycle, daily calendar, festival and novice days, carnival progress, times, counts,
// drawn flags and day, event progress or ranking tasks is seen by the next role, while its store review
// waits for the next role's pushes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

// Fills the welfare stores as one role, logs that role out and checks what is left. Each table row
// pairs a fill, which feeds a store through a delivered packet or a direct update, with a probe
// that is true while the store still holds something. Most probes join several reads with "or", so
// after the logout one surviving value is enough to give the store away. Rows that must be emptied
// and rows that must stay are kept in separate tables, and the second table is filled before the
// logout runs.
class SignInLogoutTest : public WelfareFixture {};

TEST_F(SignInLogoutTest, ALogoutClearsTheRolesProgressAndKeepsWhatTheNextPushReplaces) {
    // The registry gets accessors to the singletons, not new objects, so the centre works on the
    // same instances that the fills and probes use.
    DataCenterRegistry registry;
    registry.RegisterModule("WelfareNetMgr", []() -> IDataCenterModule& { return WelfareNetMgr::Instance(); });
    registry.RegisterModule("SevenDaySignInNetMgr", []() -> IDataCenterModule& { return SevenDaySignInNetMgr::Instance(); });
    registry.RegisterModule("SevenDayHappyDataMgr", []() -> IDataCenterModule& { return SevenDayHappyDataMgr::Instance(); });
    DataCenterSys centre(registry);
    // An assertion that ends the test, because the rows below mean nothing without a running
    // centre and a current role.
    ASSERT_TRUE(centre.OnInit());
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));
    // These are references to live objects, not snapshots: the same probe reads the filled state
    // before the logout and the emptied one after it.
    const WelfareDataMgr& s = WelfareDataMgr::Instance();
    const SevenDaySignInDataMgr& seven = SevenDaySignInDataMgr::Instance();
    const CarnivalSet& carnival = SevenDayHappyDataMgr::Instance().Seven();

    using Row = LogoutCheck::StoreRow;
    // A row is the store's name for the failure message, the fill, and the probe, in that order.
    const std::vector<Row> rows = {
        {"seven-day login",
         [] {
             // Status 3 is kLoginHadRecv, and day 1 is the one configured day, so the activity
             // counts as over and all three reads of the probe are true. Once emptied, the missing
             // configuration alone makes CheckSevenDayLoginActIsOver false.
             net::CSNotifyLoginActCfg cfg;
             cfg.LoginActCnt = 1;
             cfg.LoginActList[0].LoginDay = 1;
             WelfareDataMgr::Instance().UpdateSevenDayLoginActCfg(cfg);
             net::CSNotifyLoginActData data;
             data.LoginActCnt = 1;
             data.LoginActList[0].LoginDay = 1;
             data.LoginActList[0].LoginStatus = 3;
             WelfareDataMgr::Instance().UpdateSevenDayLoginActData(data);
         },
         [&s] { return s.SevenDayLoginActCfg() != nullptr || s.GetSevenDayloginStatu(1) != 0 || s.CheckSevenDayLoginActIsOver(); }},
        {"seven-day sign-ins",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_CFG);
             // The probe looks at the list being non-empty, so the count is set and the day
             // entries stay at their defaults.
             cfg->Body->NotifySevenSignActCfg()->DayCnt = 7;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_DATA);
             data->Body->NotifySevenSignActData()->CurrSignDayIdx = 2;
             Deliver(*data);
         },
         [&seven] { return !seven.GetSevenDaySignInCfg().empty() || seven.SevenDayCurrSignDayIdx() != 0; }},
        {"carnival",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CFG);
             // The same activity number has to appear in the configuration and in the progress
             // below, as both describe one carnival.
             cfg->Body->NotifyCarnivalTaskCfg()->ActivityID = 21001;
             cfg->Body->NotifyCarnivalTaskCfg()->CfgCnt = 1;
             cfg->Body->NotifyCarnivalTaskCfg()->CfgList[0].TaskID = 1;
             cfg->Body->NotifyCarnivalTaskCfg()->CfgList[0].Days = 1;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA);
             net::CSNotifyCarnivalTaskData& d = *data->Body->NotifyCarnivalTaskData();
             d.FullList = 1;
             d.CarnivalCnt = 1;
             d.CarnivalList[0].ActivityID = 21001;
             d.CarnivalList[0].ActDayIdx = 1;
             d.CarnivalList[0].TaskProgressCnt = 2;
             // The opening and end times lie ten seconds either side of kNow, which puts the
             // present inside the carnival's window for CheckActivityIsOpen.
             d.CarnivalList[0].ActOpenTime = static_cast<uint32_t>(kNow - 10);
             d.CarnivalList[0].ActEndTime = static_cast<uint32_t>(kNow + 10);
             d.CarnivalList[0].GiftCnt = 1;
             // Gift 4 with one purchase is what GetGiftBuyNum(4) asks for; any count other than
             // zero would do.
             d.CarnivalList[0].GiftRecord[0].GiftID = 4;
             d.CarnivalList[0].GiftRecord[0].BuyCnt = 1;
             d.CarnivalList[0].AwardCnt = 1;
             // The award record is looked up by its task count, not by its place in the list:
             // TaskCntAwardIsTaked(2) matches TaskCnt 2 at index 0.
             d.CarnivalList[0].AwardRecord[0].TaskCnt = 2;
             d.CarnivalList[0].AwardRecord[0].HaveDrawn = 1;
             Deliver(*data);
         },
         [&carnival] {
             return carnival.CheckActivityIsOpen() || carnival.GetTaskCfg(1) != nullptr || carnival.GetGiftBuyNum(4) != 0 ||
                    carnival.TaskCompleteCnt() != 0 || carnival.CurDay() != 0 || carnival.TaskCntAwardIsTaked(2);
         }},
        {"event programmes",
         [] {
             // Five separate pushes fill five separate event stores. Each sets a value that
             // differs from the emptied state, such as 30 for the money or 2 for the round, since
             // a zero could not be told from a cleared field.
             auto lianxu = Pkg(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA);
             lianxu->Body->NotifyLianXuChargeActData()->DailyChargeRecordCnt = 1;
             Deliver(*lianxu);
             auto cumu = Pkg(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES);
             cumu->Body->GetCumuChargeDataRes()->CumuMoneyNum = 30;
             Deliver(*cumu);
             auto collect = Pkg(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_DATA);
             collect->Body->NotifyCollectActData()->ActRound = 2;
             Deliver(*collect);
             auto recruit = Pkg(netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_DATA);
             recruit->Body->NotifyHeroRecruitActData()->TaskCnt = 1;
             recruit->Body->NotifyHeroRecruitActData()->TaskList[0].TaskID = 4;
             Deliver(*recruit);
             auto online = Pkg(netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_DATA);
             online->Body->NotifyNoviceRewardActData()->MaxUnlockTaskID = 2;
             Deliver(*online);
         },
         [] {
             const WelfareDataMgr& e = WelfareDataMgr::Instance();
             return e.GetLianXuChargeActData() != nullptr || e.CurCumuMoneyNum != 0 || e.CollectActRound() != 0 ||
                    e.GetHeroRecruitActDataEntry(4) != nullptr || e.NoviceOnlineMaxUnlockTaskID() != 0;
         }},
        {"ranking tasks",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_ACT_RANK_CFG);
             // The ids tie the pushes to the probe: rank 3 comes from this configuration, task 9
             // from both the progress and the task configuration, and activity 5 from the tiers,
             // the task configuration and the art.
             cfg->Body->NotifyActRankCfg()->CfgCnt = 1;
             cfg->Body->NotifyActRankCfg()->CfgList[0].ActivityType = 89;
             cfg->Body->NotifyActRankCfg()->CfgList[0].MapRankID = 3;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_DATA);
             data->Body->NotifyActRankTaskData()->RankTaskCnt = 1;
             data->Body->NotifyActRankTaskData()->RankTaskList[0].TaskID = 9;
             Deliver(*data);
             auto tiers = Pkg(netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG);
             tiers->Body->NotifyAllActRankBootyCfg()->AllCfgCnt = 1;
             tiers->Body->NotifyAllActRankBootyCfg()->AllCfgList[0].ActivityID = 5;
             tiers->Body->NotifyAllActRankBootyCfg()->AllCfgList[0].CfgCnt = 1;
             Deliver(*tiers);
             auto tasks = Pkg(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_CFG);
             tasks->Body->NotifyActRankTaskCfg()->CfgCnt = 1;
             tasks->Body->NotifyActRankTaskCfg()->CfgList[0].ActivityID = 5;
             tasks->Body->NotifyActRankTaskCfg()->CfgList[0].TaskID = 9;
             Deliver(*tasks);
             auto art = Pkg(netMacros::CS_CMD_NOTIFY_ACT_OPEN_RANK_CFG);
             art->Body->NotifyActOpenRankCfg()->CfgCnt = 1;
             art->Body->NotifyActOpenRankCfg()->CfgList[0].ActivityID = 5;
             Deliver(*art);
         },
         [] {
             WelfareDataMgr& r = WelfareDataMgr::Instance();
             return r.isActivityRankOpen(3) || r.GetOpenRankTaskData(9) != nullptr || !r.GetActRankBootyList(5).empty() ||
                    r.GetOpenRankCurTask(5) != nullptr || r.GetOpenRankUICfg(5) != nullptr;
         }},
        {"daily calendar",
         [] {
             auto pkg = Pkg(netMacros::CS_CMD_GET_DAILY_SIGN_ACT_DATA_RES);
             net::CSGetDailySignActDataRes& d = *pkg->Body->GetDailySignActDataRes();
             // Three of five days are signed, so SignDay is below the stored count and the
             // calendar is not over, even apart from the refresh an hour ahead.
             d.SignDay = 3;
             d.RefreshTime = static_cast<int32_t>(kNow + 3600);
             d.SignCnt = 5;
             // Index 3 is the fourth day, the one after the three signed. State 2 is
             // SIGNIN_STATE_CAN, which makes IsCanSignIn(false) true.
             d.SignAwardBootyList[3].State = 2;
             Deliver(*pkg);
         },
         [&s] { return s.CurSignDayNum() != 0 || !s.DaySignInData().empty() || s.IsCanSignIn(false) || !s.IsSignInEnd(); }},
        {"festival days",
         [] {
             auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_DATA);
             pkg->Body->NotifyFestivalSignActData()->GiftCnt = 1;
             pkg->Body->NotifyFestivalSignActData()->FestivalSignActGiftList[0].Days = 1;
             // State 1 is SIGNIN_STATE_DONE. A day missing from the store reads as
             // SIGNIN_STATE_CANNOT, so the probe compares with that value and not with zero.
             pkg->Body->NotifyFestivalSignActData()->FestivalSignActGiftList[0].State = 1;
             Deliver(*pkg);
         },
         [&s] { return s.GetFestivalSignStateByDay(1) != SignInStateType::SIGNIN_STATE_CANNOT; }},
        {"novice taken days",
         [] {
             auto novice = Pkg(netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_DATA);
             novice->Body->NotifyNewPlayerSignActData()->SignDayCnt = 1;
             novice->Body->NotifyNewPlayerSignActData()->SignTimeList[0] = 1;
             Deliver(*novice);
         },
         [&seven] { return seven.GetNoviceSevenDaySignInDayIsReceive(1); }},
    };
    // Kept across the logout: the next role's push replaces it.
    const std::vector<Row> kept = {
        {"store review",
         [] {
             auto review = Pkg(netMacros::CS_CMD_STORE_COMMENT_GUIDE_DATA_NOTIFY);
             review->Body->StoreCommentGuideDataNotify()->IsGetAward = 1;
             Deliver(*review);
         },
         [] { return WelfareDataMgr::Instance().GetStoreCommentData() != nullptr; }},
    };
    // Filled ahead of the logout below, and each probe is asserted at once, so a store that never
    // took its push is reported as unfilled and not as dropped.
    for (const Row& row : kept) {
        if (!row.fill) continue;
        row.fill();
        ASSERT_TRUE(row.holds()) << row.store << " was not filled";
    }
    // The two data managers are not among the modules registered above, so the callback calls
    // their OnRoleLogout directly. A role-bound store in a further unregistered manager would need
    // its call added here.
    LogoutCheck::ExpectNothingSurvives(centre, rows, [] {
        WelfareDataMgr::Instance().OnRoleLogout();
        SevenDaySignInDataMgr::Instance().OnRoleLogout();
    });
    // Expectations, not assertions, so one dropped store does not hide the result of the next row
    // or the checks below.
    for (const Row& row : kept) EXPECT_TRUE(row.holds()) << row.store << " was dropped before the next role's push";
    // Back to the empty record: nothing to sign in and the calendar over until the next role's push.
    EXPECT_EQ(s.CurSignDayNum(), 0);
    // With no days stored, SignDay 0 meets the count of 0, and a refresh time of 0 lies far in the
    // past. IsSignInEnd reads through the stored record's pointer, so the logout has to leave an
    // empty record there and not a null one.
    EXPECT_TRUE(s.IsSignInEnd());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
