// The role logout with the optional gift, the lucky wheel and the money tree: no store keeps
// anything of the first role for the next one, and the wheel's data (no registered logic system) is reached through
// its push module.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Adds nothing to the fixture; it only gives the test its own suite name.
class WelfareGiftLogoutTest : public WelfareTest::WelfareFixture {};

// Each row pairs the pushes that fill one store with a check that is true while any of that data
// can still be read.
TEST_F(WelfareGiftLogoutTest, NothingOfTheFirstRolesPacksWheelOrTreeSurvivesALogout) {
    // A local registry limits the logout to the modules listed here. It is declared before the
    // centre, so it is destroyed after it.
    DataCenterRegistry registry;
    registry.RegisterModule("WelfareNetMgr", []() -> IDataCenterModule& { return WelfareNetMgr::Instance(); });
    registry.RegisterModule("OptionalGiftDataMgr", []() -> IDataCenterModule& { return OptionalGiftDataMgr::Instance(); });
    // Only the wheel's push module is registered, so the wheel's row passes only if that module's
    // logout also clears SuperWelfareWheelDataMgr.
    registry.RegisterModule("SuperWelfareWheelNetMgr", []() -> IDataCenterModule& { return SuperWelfareWheelNetMgr::Instance(); });
    registry.RegisterModule("SevenOptionalGiftNetMgr", []() -> IDataCenterModule& { return SevenOptionalGiftNetMgr::Instance(); });
    registry.RegisterModule("SevenOptionalGiftDataMgr", []() -> IDataCenterModule& { return SevenOptionalGiftDataMgr::Instance(); });
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // The first role has to be current before any push arrives, so that the data filled below
    // belongs to it.
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));

    using Row = LogoutCheck::StoreRow;
    // Taken as const because the check below only reads the store; all filling goes through
    // delivered pushes.
    const SuperWelfareWheelDataMgr& wheel = SuperWelfareWheelDataMgr::Instance();
    const std::vector<Row> rows = {
        {"optional packs",
         [] {
             // Configuration and buy state are pushed for the same id, 601, so both halves of one
             // pack are there to be dropped.
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_CUSTOM_BAY_CONFIG);
             cfg->Body->NotifyCustomBagConfig()->BagCnt = 1;
             cfg->Body->NotifyCustomBagConfig()->BagData[0].BagID = 601;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_CUSTOM_BAG_DATA_RES);
             data->Body->CustomBagDataRes()->BuyBagCnt = 1;
             data->Body->CustomBagDataRes()->BuyBagData[0].BagID = 601;
             data->Body->CustomBagDataRes()->BuyBagData[0].BuyCnt = 1;
             Deliver(*data);
         },
         [] {
             const OptionalGiftDataMgr& m = OptionalGiftDataMgr::Instance();
             // The reads are joined with "or", so a leftover in the lookup, the id list or the red
             // point is enough to fail the row.
             return m.GetOptionalGiftDataByGiftId(601) != nullptr || !m.OptionalGiftBagIdList().empty() || m.GetRedPoint();
         }},
        {"lucky wheel",
         [] {
             // Box configuration, turn count and taken cells arrive in three separate pushes. All
             // use wheel type 1, the type the check asks for.
             auto boxes = Pkg(netMacros::CS_CMD_NOTIFY_TURNTABLE_BOX_CFG);
             boxes->Body->NotifyTurnTableBoxCfg()->TurnTableBoxBootyCfgCnt = 1;
             boxes->Body->NotifyTurnTableBoxCfg()->TurnTableBoxBootyCfgList[0].TurnTableType = 1;
             Deliver(*boxes);
             auto turns = Pkg(netMacros::CS_CMD_NOTIFY_TURNTABLE_TURN_DATA);
             turns->Body->NotifyTurnTableTurnData()->TurnTableTypeCnt = 1;
             turns->Body->NotifyTurnTableTurnData()->TurnTableList[0].TurnTableType = 1;
             turns->Body->NotifyTurnTableTurnData()->TurnTableList[0].TotalTurnCnt = 4;
             Deliver(*turns);
             auto taken = Pkg(netMacros::CS_CMD_NOTIFY_TURNTABLE_AWARD_DATA);
             taken->Body->NotifyTurnTableAwardData()->TurnTableTypeCnt = 1;
             net::CSTurnTableAwardEntry& e = taken->Body->NotifyTurnTableAwardData()->TurnTableAwardList[0];
             e.TurnTableType = 1;
             // The count goes with the list: one valid entry, cell 3, which is the cell the check
             // looks up.
             e.HisHitCellCnt = 1;
             e.HisHitCellIdList[0] = 3;
             Deliver(*taken);
         },
         [&wheel] {
             return wheel.GetTurnTableData(1) != nullptr || wheel.GetCurBoxBootyCfgList(1) != nullptr || wheel.IsGotTurnTableReward(1, 3) ||
                    wheel.CheckTurnTableDataRedPoint();
         }},
        {"seven-day optional gift",
         [] {
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_DATA);
             data->Body->NotifyOptionalGiftData()->OptionalGiftCnt = 1;
             net::CSOptionalGiftEntry& e = data->Body->NotifyOptionalGiftData()->OptionalGiftList[0];
             // The check looks this activity id up directly, so the two numbers must stay equal.
             e.ActID = 8201;
             e.CurDay = 2;
             e.DayGiftCnt = 1;
             e.DayGiftList[0].GiftID = 1;
             e.DayGiftList[0].BuyTime = 5;
             Deliver(*data);
         },
         [] {
             const SevenOptionalGiftDataMgr& m = SevenOptionalGiftDataMgr::Instance();
             // FirstActivityId gives 0 when no activity is stored, so any other value counts as a
             // leftover.
             return m.GetSevenOptionalGiftData(8201) != nullptr || m.IsAllBuy() || m.FirstActivityId() != 0;
         }},
        {"money tree",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_MONEYTREE_CONFIG_NOTIFY);
             cfg->Body->MoneyTreeConfigNotify()->CfgCnt = 1;
             // The progress push below repeats activity 81 and DangWei 1, so the lookup of the
             // current configuration has an entry to match.
             cfg->Body->MoneyTreeConfigNotify()->EntryList[0].ActID = 81;
             cfg->Body->MoneyTreeConfigNotify()->EntryList[0].DangWei = 1;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_MONEYTREE_DATA_NOTIFY);
             data->Body->MoneyTreeDataNotify()->ActID = 81;
             data->Body->MoneyTreeDataNotify()->DangWei = 1;
             // Progress and the bought flag are set to non-zero values, because a zero could not
             // be told from a cleared store.
             data->Body->MoneyTreeDataNotify()->CurProgress = 40;
             data->Body->MoneyTreeDataNotify()->IsBuy = 1;
             Deliver(*data);
         },
         [] {
             // The tree has no manager of its own here; it is a member of WelfareDataMgr and is
             // cleared along with it.
             const MoneyTreeData& tree = WelfareDataMgr::Instance().MoneyTreeData;
             return tree.GetCurMoneyTreeCfg() != nullptr || tree.CurProgress() != 0 || tree.IsBuy() || tree.CurActID() != 0;
         }},
    };
    // WelfareDataMgr is not among the registered modules, so its logout is handed over as a
    // separate step. Without that step the money tree row would have nothing to clear it.
    LogoutCheck::ExpectNothingSurvives(centre, rows, [] { WelfareDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace
}  // namespace KyvGame
