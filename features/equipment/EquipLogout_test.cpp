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
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;

// A push as the connection hands it to the handlers the data centre's modules registered.
void Deliver(int32_t cmd, const std::function<void(net::CSPkgBody&)>& fill) {
    // The package is created for its command first, because `fill` writes through Body. It then
    // goes through the dispatcher, so the test covers the handler registration as well as the data
    // modules.
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    fill(*pkg->Body);
    GameClient::Instance().Dispatcher().NotifyMsg(*pkg);
}

class EquipLogoutTest : public HeroTest::HeroFixture {};

TEST_F(EquipLogoutTest, NothingOfTheFirstRolesEquipmentSurvivesALogout) {
    DataCenterRegistry registry;
    EquipmentModules::Register(registry);
    DataCenterSys centre(registry);
    // The handlers that Deliver() relies on are registered during initialisation, so this must
    // succeed before any row is filled.
    ASSERT_TRUE(centre.OnInit());
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));
    // References to the singletons, so the checks below read the live state after the logout and
    // not a copy.
    const EquipDataMgr& equip = EquipDataMgr::Instance();
    const DanYaoDataMgr& pills = DanYaoDataMgr::Instance();

    using Row = LogoutCheck::StoreRow;
    // Each row has a name, a step that fills the store and a check that is true while anything of
    // the role is left. The checks join their parts with "or", so a single leftover is enough to
    // fail.
    const std::vector<Row> rows = {
        {"bag and slots",
         [] {
             Deliver(netMacros::CS_EQUIP_DATA_NOTIFY, [](net::CSPkgBody& body) {
                 net::CSEquipDataNotify& n = *body.EquipDataNotify();
                 // One push fills both the bag (1101) and a worn slot (1111). The master level is
                 // checked too: zero or more counts as left over, so only a negative value passes
                 // as forgotten.
                 n.IsTotal = 1;
                 n.EquipCnt = 1;
                 n.EquipList[0].EquipGID = 7;
                 n.EquipList[0].EquipID = 1101;
                 n.PosCnt = 1;
                 n.PosList[0].EquipHeroType = 1;
                 n.PosList[0].EquipPosType = 1;
                 n.PosList[0].EquipData.EquipID = 1111;
             });
         },
         [&] { return equip.GetAllEquipCnt() != 0 || equip.GetEquipPosEntry(1, 1) != nullptr || equip.KnownMasterLevel(1, 1) >= 0; }},
        {"viewed player",
         [] {
             // Handed to the manager directly, without a push. Profession 2 keeps the viewed
             // player's slot distinct from the role's own slot of profession 1.
             auto data = std::make_unique<net::CSPublicEquipData>();
             data->PosCnt = 1;
             data->PosList[0].EquipHeroType = 2;
             data->PosList[0].EquipPosType = 1;
             EquipDataMgr::Instance().UpdateOtherPlayerEquippedList(*data);
         },
         [&] { return equip.GetOtherPlayerEquipPosEntry(2, 1) != nullptr; }},
        {"pills",
         [] {
             // Both the use count and the attribute totals are checked, since clearing the counts
             // alone would still leave the next role with the bonus.
             Deliver(netMacros::CS_CMD_NOTIFY_DANYAO_USE_DATA, [](net::CSPkgBody& body) {
                 net::CSNotifyDanYaoUseData& n = *body.NotifyDanYaoUseData();
                 n.Total = 1;
                 n.DanYaoUseCnt = 1;
                 n.DanYaoUseList[0].DanYaoItemID = 3501;
                 n.DanYaoUseList[0].UseCnt = 2;
             });
         },
         [&] { return pills.GetDanYaoUseCnt(3501) != 0 || !pills.GetAttrDict().empty(); }},
    };
    LogoutCheck::ExpectNothingSurvives(centre, rows);
    // The type count is the table's, not the role's.
    EXPECT_EQ(pills.GetDanYaoTypeCnt(), 2);
}

}  // namespace
}  // namespace KyvGame
