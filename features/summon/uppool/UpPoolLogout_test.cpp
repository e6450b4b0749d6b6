// The data centre's role logout with the rate-up modules: nothing of the first role's event copies is
// seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "features/summon/SummonLogoutTestUtil.h"
#include "features/summon/SummonModules.h"
#include "features/summon/uppool/UpPoolTestUtil.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Adds nothing to the shared fixture; it just gives the logout test a suite name of its own.
class UpPoolLogoutTest : public UpPoolTest::UpPoolFixture {};

TEST_F(UpPoolLogoutTest, NothingOfTheFirstRolesEventSurvivesALogout) {
    DataCenterRegistry registry;
    // The modules go into the registry before the data centre is built on it and initialised, so
    // that the centre knows them when the role changes.
    SummonModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // The role is entered before the pushes, so that what they store belongs to it.
    SummonTest::EnterRole(centre, 1001);
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) { b.NotifyBuQiLianXuChargeActCfg()->ActivityType = 32; });
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, [](net::CSPkgBody& b) {
        b.NotifyBuQiLianXuChargeActData()->ActivityType = 32;
        // The records are judged by whether the list is empty, so one has to be there; an
        // untouched count would look the same before and after the logout.
        b.NotifyBuQiLianXuChargeActData()->DailyChargeRecordCnt = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [](net::CSPkgBody& b) { b.NotifyBQLianXuChargeAwardData()->ActivityType = 32; });
    // No type is set here because the parameters are kept whatever type they name.
    Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, [](net::CSPkgBody& b) { b.NotifyLianXuChargeParamCfg()->CfgCnt = 1; });
    Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [](net::CSPkgBody& b) { b.NotifyLoginActCfg()->ActivityType = 31; });
    Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [](net::CSPkgBody& b) {
        b.NotifyLoginActData()->ActivityType = 31;
        b.NotifyLoginActData()->LoginActCnt = 1;
        b.NotifyLoginActData()->LoginActList[0].LoginStatus = 2;
    });
    Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, [](net::CSPkgBody& b) { b.NotifyHeroUpStarActCfg()->ActivityType = 33; });
    Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, [](net::CSPkgBody& b) { b.NotifyHeroUpStarActData()->ActivityType = 33; });
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, [](net::CSPkgBody& b) { b.NotifyGodGiftConfig()->ActivityType = 76; });
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, [](net::CSPkgBody& b) { b.NotifyGodGiftData()->IsGetAward = 1; });
    // No task is added: an accepted list without tasks still makes its type known, and the lookup
    // by type then returns a map instead of null.
    Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, [](net::CSPkgBody& b) { b.NotifyTaskStandardConfig()->ActivityType = 77; });
    Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, [](net::CSPkgBody& b) { b.NotifyTaskStandardData()->ActivityType = 77; });
    // A reference to the live manager, not a copy. The predicates below read through it when they
    // are called, so they see the state of that moment.
    const UpPoolDataMgr& d = Data();
    // Each entry is a label and a predicate that is true while something of the first role is
    // held. The pushes above must make every one of them true, or its absence after the logout
    // would prove nothing. A new copy in the manager needs a push above and a line here.
    const SummonTest::Holds holds = {
        {"make-up config", [&] { return d.BuQiLianChongCfg() != nullptr; }},
        {"make-up records", [&] { return !d.BuQiLianChongRecordList().empty(); }},
        {"make-up awards", [&] { return d.BuQiLianChongAwardData() != nullptr; }},
        {"make-up parameters", [&] { return d.BuQiLianChongParamCfg() != nullptr; }},
        {"login config", [&] { return d.LoginActCfg() != nullptr; }},
        {"login state", [&] { return d.LoginActData() != nullptr && d.LoginActData()->LoginActCnt == 1; }},
        {"star-up config", [&] { return d.GetHeroUpStarActCfgByType(33) != nullptr; }},
        {"star-up state", [&] { return d.GetHeroUpStarActDataByType(33) != nullptr; }},
        {"god gift", [&] { return d.GodBlessGiftCfg() != nullptr; }},
        {"god gift claimed", [&] { return d.IsGodBlessGiftRewardGot(); }},
        {"task configs", [&] { return Data().GetTaskStandardCfgsByType(77) != nullptr; }},
        {"task states", [&] { return d.GetTaskStandardDatasByType(77) != nullptr; }},
    };
    // Takes the whole list because the same predicates serve on both sides of the relogin: the
    // state held beforehand and the state the next role finds.
    SummonTest::ExpectNothingSurvivesRelogin(centre, holds);
}

}  // namespace
}  // namespace KyvGame
