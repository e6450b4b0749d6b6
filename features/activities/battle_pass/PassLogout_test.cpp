// The data centre's role logout with the pass modules: nothing of the first role's passes, month card,
// timed pass or queued popups is seen by the next role.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "features/activities/ActivitiesModules.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {
namespace {

using net::netMacros;
using PassTest::PassFixture;

// Hands the centre a fresh PlayerData that it then owns. Just the role id is set, so whatever else
// the pass modules hold comes from the pushes below.
void PassEnterRole(DataCenterSys& centre, uint64_t roleId) {
    auto role = std::make_unique<PlayerData>();
    role->roleid = roleId;
    centre.SetCurPlayerData(std::move(role));
}

class PassLogoutTest : public HeroTest::HeroFixture {};

// The same probes run before and after the logout. The first pass proves that each one can be
// true, so the false results afterwards mean that data was dropped, not that it never arrived.
TEST_F(PassLogoutTest, NothingOfTheFirstRolesPassesSurvivesALogout) {
    DataCenterRegistry registry;
    ActivitiesModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    PassEnterRole(centre, 1001);
    // The test does not take these functions out again for role 2002, so the later checks do not
    // pass merely because it closed a function.
    for (int32_t f : {PassFunc::kZhuXian, PassFunc::kYueKa, PassFunc::kWorldBoss}) openFuncs.insert(f);
    PassFixture::SetActivities({PassAct::kLevel, PassAct::kWorldBoss});
    PassFixture::PassConfig(PassAct::kLevel, {{1, 1, 10, 20}, {1, 2, 11, 21, 0, 1}}, {1});
    PassFixture::PassData(PassAct::kLevel, 2, {{1, 1, 0}}, {}, {1});
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyYueKaCfg& c = *b.NotifyYueKaCfg();
        c.IsAll = 1;
        c.YueKaCfgList[c.YueKaCfgCnt++].YueKaLevel = 1;
        // Gives the extra box list an entry, which the "extra box rewards" probe needs to find.
        PassTest::AddGold(c.ExtraBoxBootyList, 5);
    });
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_YUEKA_DATA, [](net::CSPkgBody& b) {
        b.NotifyYueKaData()->IsSysOpen = 1;
        b.NotifyYueKaData()->YueKaLevel = 1;
    });
    PassFixture::Push(netMacros::CS_CMD_NOTIFY_SPEC_DATA, [](net::CSPkgBody& b) {
        net::CSNotifySpecData& d = *b.NotifySpecData();
        // Both lines write the same slot: the count is raised only by the second one, after its
        // index was used.
        d.SpecDataList[d.SpecDataCnt].ActivityType = PassAct::kWorldBoss;
        d.SpecDataList[d.SpecDataCnt++].SpecLevel = 2;
    });
    TongXingZhengDataMgr& passes = TongXingZhengDataMgr::Instance();
    ZhanLingTimeTypeDataMgr& timed = ZhanLingTimeTypeDataMgr::Instance();
    // Each probe asks the managers again when called and keeps no pointer from the first role.
    const std::vector<std::pair<const char*, std::function<bool()>>> holds = {
        {"level pass", [&] { return passes.GetZhanLingData(PassAct::kLevel, false) != nullptr; }},
        {"month card", [&] { return passes.IsYueKaOpen() && passes.GetYueKaLevelCfg(1) != nullptr; }},
        {"extra box rewards", [&] { return passes.ExtraBoxBootyAwardList() != nullptr; }},
        {"queued popup", [&] { return !passes.NeedPopActList().empty(); }},
        {"timed pass", [&] { return timed.GetZhanLingData(PassAct::kWorldBoss, false) != nullptr; }},
    };
    for (const auto& [what, held] : holds) EXPECT_TRUE(held()) << what << " was not filled";
    // The clean-up comes before role 2002 enters, in the order of a real role change.
    centre.CleanClientData();
    PassEnterRole(centre, 2002);
    for (const auto& [what, held] : holds) EXPECT_FALSE(held()) << what << " of role 1001 survived";
    // Asks every module of the centre, which also covers state that the five probes do not look
    // at.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame
