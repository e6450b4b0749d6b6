// The data centre's role logout with the summon modules: nothing of the first role's pools, rewards or
// unlocked tabs is seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/heroes/HeroTestUtil.h"
#include "features/summon/SummonLogoutTestUtil.h"
#include "features/summon/SummonModules.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame {
namespace {

using net::netMacros;

// An empty message for `cmd`; the test fills its body and hands it to the dispatcher itself, so no
// server takes part.
std::unique_ptr<net::CSPkg> SummonPush(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

class SummonLogoutTest : public HeroTest::HeroFixture {};

TEST_F(SummonLogoutTest, NothingOfTheFirstRolesPoolsSurvivesALogout) {
    DataCenterRegistry registry;
    SummonModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // Entered before any push, so that what the pushes leave behind belongs to role 1001.
    SummonTest::EnterRole(centre, 1001);
    MsgDispatcher& wire = GameClient::Instance().Dispatcher();
    auto pools = SummonPush(netMacros::CS_CMD_CHOUKA_DATA_NOTIFY);
    pools->Body->CmdChouKaDataNotify()->IsTotal = 1;
    pools->Body->CmdChouKaDataNotify()->BootyPoolCnt = 1;
    // Pool 101 is the one the "open pools" hold asks for; the later pushes name 104 and 105, so
    // neither can fill that hold in its place.
    pools->Body->CmdChouKaDataNotify()->ChouKaBootyPoolList[0].BootyPoolID = 101;
    wire.NotifyMsg(*pools);
    auto rewards = SummonPush(netMacros::CS_CMD_CHOUKA_CNT_CONFIG_NOTIFY);
    rewards->Body->CmdChouKaCntConfigNotify()->CntRewardCfgCnt = 1;
    rewards->Body->CmdChouKaCntConfigNotify()->CntRewardCfgList[0].CardPoolID = 104;
    // The hold only asks whether pool 104 has an entry, so this count of 10 is not itself checked.
    rewards->Body->CmdChouKaCntConfigNotify()->CntRewardCfgList[0].Cnt = 10;
    wire.NotifyMsg(*rewards);
    auto unlock = SummonPush(netMacros::CS_CMD_CHOUKA_UNLOCK_BOOTY_POOL_NOTIFY);
    unlock->Body->CmdChouKaUnlockBootyPoolNotify()->BootyPoolID = 105;
    wire.NotifyMsg(*unlock);
    DrawCardDataMgr& data = DrawCardDataMgr::Instance();
    // No push sets this flag, so the test sets it by hand.
    data.SetHasOpenUI(true);
    // Each entry reads the store when it is called, not here, so the same question can be asked
    // before and after the logout. A new kind of role data needs both a fill above and an entry
    // here; an entry without its fill is false from the start and would prove nothing about the
    // logout.
    const SummonTest::Holds holds = {
        {"open pools", [&] { return data.isPoolOpen(101); }},
        {"draw-count rewards", [&] { return data.GetChouKaCntBootyNotifyByPoolID(104) != nullptr; }},
        {"unlocked tabs", [&] { return !data.NewUnlockBootyPool().empty(); }},
        {"window flag", [&] { return data.HasOpenUI(); }},
    };
    SummonTest::ExpectNothingSurvivesRelogin(centre, holds);
}

}  // namespace
}  // namespace KyvGame
