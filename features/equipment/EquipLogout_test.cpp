// The data centre's role logout with the equipment's modules: nothing of the first role's bag, slots,
// master levels, viewed player or pills is seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/equipment/EquipmentModules.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame {
namespace {

using net::netMacros;

std::unique_ptr<net::CSPkg> EquipPush(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

class EquipLogoutTest : public HeroTest::HeroFixture {};

TEST_F(EquipLogoutTest, NothingOfTheFirstRolesEquipmentSurvivesALogout) {
    DataCenterRegistry registry;
    EquipmentModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    auto role = std::make_unique<PlayerData>();
    role->roleid = 1001;
    centre.SetCurPlayerData(std::move(role));
    MsgDispatcher& wire = GameClient::Instance().Dispatcher();
    const EquipDataMgr& equip = EquipDataMgr::Instance();
    const DanYaoDataMgr& pills = DanYaoDataMgr::Instance();

    struct Row {
        const char* what;
        std::function<void()> fill;
        std::function<bool()> holds;
    };
    const std::vector<Row> rows = {
        {"bag and slots",
         [&] {
             auto p = EquipPush(netMacros::CS_EQUIP_DATA_NOTIFY);
             net::CSEquipDataNotify& n = *p->Body->EquipDataNotify();
             n.IsTotal = 1;
             n.EquipCnt = 1;
             n.EquipList[0].EquipGID = 7;
             n.EquipList[0].EquipID = 1101;
             n.PosCnt = 1;
             n.PosList[0].EquipHeroType = 1;
             n.PosList[0].EquipPosType = 1;
             n.PosList[0].EquipData.EquipID = 1111;
             wire.NotifyMsg(*p);
         },
         [&] { return equip.GetAllEquipCnt() != 0 || equip.GetEquipPosEntry(1, 1) != nullptr || equip.KnownMasterLevel(1, 1) >= 0; }},
        {"viewed player",
         [] {
             auto data = std::make_unique<net::CSPublicEquipData>();
             data->PosCnt = 1;
             data->PosList[0].EquipHeroType = 2;
             data->PosList[0].EquipPosType = 1;
             EquipDataMgr::Instance().UpdateOtherPlayerEquippedList(*data);
         },
         [&] { return equip.GetOtherPlayerEquipPosEntry(2, 1) != nullptr; }},
        {"pills",
         [&] {
             auto p = EquipPush(netMacros::CS_CMD_NOTIFY_DANYAO_USE_DATA);
             p->Body->NotifyDanYaoUseData()->Total = 1;
             p->Body->NotifyDanYaoUseData()->DanYaoUseCnt = 1;
             p->Body->NotifyDanYaoUseData()->DanYaoUseList[0].DanYaoItemID = 3501;
             p->Body->NotifyDanYaoUseData()->DanYaoUseList[0].UseCnt = 2;
             wire.NotifyMsg(*p);
         },
         [&] { return pills.GetDanYaoUseCnt(3501) != 0 || !pills.GetAttrDict().empty(); }},
    };
    for (const Row& row : rows) {
        row.fill();
        EXPECT_TRUE(row.holds()) << row.what << " was not filled";
    }

    centre.CleanClientData();
    auto next = std::make_unique<PlayerData>();
    next->roleid = 2002;
    centre.SetCurPlayerData(std::move(next));
    for (const Row& row : rows) EXPECT_FALSE(row.holds()) << row.what << " kept role 1001's data";
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
    // The type count is the table's, not the role's.
    EXPECT_EQ(pills.GetDanYaoTypeCnt(), 2);
}

}  // namespace
}  // namespace KyvGame
