// The role logout with the welfare modules: nothing of the first role's first-charge tiers and progress,
// target gifts, daily offers, gift families, click flags or revelry stores and counts is seen by the next
// role before its own pushes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

// Adds nothing to the shared welfare fixture; it gives the logout test its own suite name.
class WelfareLogoutTest : public WelfareFixture {};

// Each row pairs a step that fills one group of data with a probe that returns true while any of
// that data is left. The probes join their checks with "or", so a single surviving value is enough
// to report the row.
TEST_F(WelfareLogoutTest, ALogoutClearsTheRolesWelfareAndKeepsWhatTheNextPushReplaces) {
    DataCenterRegistry registry;
    // The modules are registered as functions returning the singletons, so the data centre works
    // on the same objects that the rows fill and probe.
    registry.RegisterModule("WelfareNetMgr", []() -> IDataCenterModule& { return WelfareNetMgr::Instance(); });
    registry.RegisterModule("NewServerRevelryDataMgr", []() -> IDataCenterModule& { return NewServerRevelryDataMgr::Instance(); });
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // Gives the data centre a current role, number 1001, for the data to belong to before the
    // logout.
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));

    using Row = LogoutCheck::StoreRow;
    const std::vector<Row> rows = {
        {"first charge",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_CFG);
             cfg->Body->NotifyFirstChargeActCfg()->CfgCnt = 1;
             // The tier number 1 is the one the probe asks for with GetChargeActCfgEntry(1), and
             // the progress message below uses it again.
             cfg->Body->NotifyFirstChargeActCfg()->CfgList[0].DangWei = 1;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_DATA);
             data->Body->NotifyFirstChargeActData()->DangWei = 1;
             data->Body->NotifyFirstChargeActData()->FinishTime = 5;
             Deliver(*data);
         },
         [] { return Data().GetChargeActCfgEntry(1) != nullptr || Data().HaveDrawFirCharge() || Data().GetChargeActDataEntry() != nullptr; }},
        {"target gifts",
         [] {
             auto gifts = Pkg(netMacros::CS_CMD_NOTIFY_TARGET_GIFT_DATA);
             gifts->Body->NotifyTargetGiftData()->TypeCnt = 1;
             gifts->Body->NotifyTargetGiftData()->TargetGiftList[0].GiftID = 7;
             // Any value other than 0 would do, because the probe takes a GetMaxReachTime of 0 as
             // empty.
             gifts->Body->NotifyTargetGiftData()->TargetGiftList[0].ReachTime = 100;
             Deliver(*gifts);
             // Comes after the delivery, so that gift 7 is already known when its check is set.
             // This is role state made on the client side, beyond what the message brought.
             Data().SetTargetGiftCheck(7);
         },
         [] { return Data().GetTargetGiftEntry(7) != nullptr || Data().GetMaxReachTime() != 0 || !Data().GetTargetGiftRedPoint().empty(); }},
        {"daily offers",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG);
             cfg->Body->NotifyDailyChargeActConfig()->DailyChargeCfgCnt = 1;
             cfg->Body->NotifyDailyChargeActConfig()->DailyChargeCfgList[0].ShopID = 1;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA);
             data->Body->NotifyDailyChargeActData()->DailyChargeDataCnt = 1;
             data->Body->NotifyDailyChargeActData()->DailyChargeDataList[0].ShopID = 1;
             Deliver(*data);
             // This part is handed straight to the manager instead of being delivered as a
             // message. The id 9 matters only in being different from 0, which the probe reads as
             // no purchase.
             net::CSNotifyDailyBuyActData buy;
             buy.TodayGoodID = 9;
             Data().UpdateDailyBuyData(buy);
         },
         [] { return !Data().DailyTeHuiActCfgList().empty() || !Data().DailyTeHuiActDataList().empty() || Data().GetDailyBuyActData().TodayGoodID != 0; }},
        {"gift families",
         [] {
             // One configuration and one progress message go out for each of the five activity
             // types, with the same numbers every time. Together they feed the several gift lists
             // and buy counts that the probe below looks at.
             for (uint32_t act : {8u, 28u, 34u, 43u, 50u}) {
                 auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG);
                 cfg->Body->NotifyLevelLimitGiftCfg()->ActivityType = act;
                 cfg->Body->NotifyLevelLimitGiftCfg()->GiftCnt = 1;
                 cfg->Body->NotifyLevelLimitGiftCfg()->GiftDataList[0].DangWei = 1;
                 cfg->Body->NotifyLevelLimitGiftCfg()->GiftDataList[0].GiftType = 1;
                 // The progress message sets no good id. What it shares with this entry is DangWei
                 // 1 and GiftType 1, while the probe asks for the count by good 77.
                 cfg->Body->NotifyLevelLimitGiftCfg()->GiftDataList[0].GoodID = 77;
                 cfg->Body->NotifyLevelLimitGiftCfg()->GiftDataList[0].MaxBuyCnt = 3;
                 Deliver(*cfg);
                 auto data = Pkg(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA);
                 data->Body->NotifyLevelLimitGiftData()->ActivityType = act;
                 data->Body->NotifyLevelLimitGiftData()->GiftCnt = 1;
                 data->Body->NotifyLevelLimitGiftData()->LevelLimitGiftList[0].DangWei = 1;
                 data->Body->NotifyLevelLimitGiftData()->LevelLimitGiftList[0].GiftType = 1;
                 // One purchase, within the limit of 3 set above, makes the buy counts differ from
                 // the 0 that stands for a cleared store.
                 data->Body->NotifyLevelLimitGiftData()->LevelLimitGiftList[0].BuyCnt = 1;
                 Deliver(*data);
             }
         },
         [] {
             // Lists must be empty and counts and the sort index must be 0. The lookups by DangWei
             // use 1, the value sent in the loop, so they would find an entry that had stayed
             // behind.
             return !Data().LimitGiftAllCfgs().empty() || Data().GetBuyCntByGoodsID(77) != 0 || !Data().UpPoolSaleGiftCfgs().empty() ||
                    Data().GetUpPoolGiftBuyCntByDangwei(1) != 0 || !Data().SuperWelfareGiftCfgs().empty() ||
                    Data().GetSuperWelfareGiftBuyCntByDangwei(1) != 0 || Data().GetSuperWelfareGiftSortIndex(1) != 0 ||
                    !Data().NewGiftCfgs().empty() || Data().GetNewWelfareGiftBuyCntByDangwei(1) != 0 ||
                    !Data().FestLimitGiftAllCfg().empty() || Data().GetFestLimitBuyCntByDangwei(1) != 0;
         }},
        {"click flags", [] { Data().SetWelfareClick(WelfareClick::NEW_SERVER_REVELRY_GIFT); },
         [] { return Data().GetWelfareIsClick(WelfareClick::NEW_SERVER_REVELRY_GIFT); }},
        {"revelry",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_CFG);
             cfg->Body->NotifySecondWeekActCfg()->TaskCfgCnt = 1;
             // The same task id 5 appears in the configuration and the progress, and the probe
             // looks the task up by it.
             cfg->Body->NotifySecondWeekActCfg()->TaskCfgList[0].TaskID = 5;
             cfg->Body->NotifySecondWeekActCfg()->TaskCfgList[0].TaskDay = 1;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_DATA);
             data->Body->NotifySecondWeekActData()->TaskDataCnt = 1;
             data->Body->NotifySecondWeekActData()->TaskDataList[0].TaskID = 5;
             // Marks the task as drawn, so there is progress to lose as well as a task list.
             data->Body->NotifySecondWeekActData()->TaskDataList[0].HaveDrawn = 1;
             Deliver(*data);
         },
         [] {
             // Besides the stores, the probe reads the two running totals, since a total kept from
             // the first role would be wrong for the next even with an empty task list.
             const NewServerRevelryDataMgr& r = NewServerRevelryDataMgr::Instance();
             return !r.DayList().empty() || r.GetTaskDataByTaskId(5) != nullptr || r.GetDayAwardIsGet(0) || r.AllCompleteCount != 0 ||
                    r.AllTaskCount != 0;
         }},
    };
    // The data centre's modules, then the logic systems, as the role logout runs them.
    LogoutCheck::ExpectNothingSurvives(centre, rows, [] { WelfareDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace
}  // namespace KyvGame::WelfareTest
