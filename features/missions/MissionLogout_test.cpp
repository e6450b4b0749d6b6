// The data centre's role logout with the missions' modules: nothing of the first role's daily,
// achievement, challenge or dispatch data is seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionModules.h"
#include "features/missions/MissionTestUtil.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame::MissionTest {
namespace {

using net::netMacros;

class MissionLogoutTest : public MissionFixture {};

// Each store is filled through delivered packets rather than by setting members, so the handlers
// that write the mission data run too.
TEST_F(MissionLogoutTest, NothingOfTheFirstRolesMissionsSurvivesALogout) {
    DataCenterRegistry registry;
    MissionModules::Register(registry);
    DataCenterSys centre(registry);
    // The order matters: the modules are registered before the centre is built on the registry,
    // and role 1001 is set before the login module is initialised by name.
    ASSERT_TRUE(centre.OnInit());
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));
    ASSERT_TRUE(centre.InitModuleByName(DataCenterRegistry::kLoginModule));
    // A reference to the live singleton, not a snapshot, so the probes below read whatever it
    // holds at the moment they are called.
    const MissionDataMgr& data = MissionDataMgr::Instance();

    using Row = LogoutCheck::StoreRow;
    // Each row is a label, a step that fills one store, and a probe that returns true while
    // something of it is left. The probes join their reads with "or", so a single leftover is
    // enough to give the store away.
    const std::vector<Row> rows = {
        {"daily",
         [] {
             auto p = Pkg(netMacros::CS_CMD_DAILYMISSION_NOTIFY);
             p->Body->DailyMissionNotify()->FullList = 1;
             // The count has to match the slots filled below: 1 covers slot 0 only.
             p->Body->DailyMissionNotify()->DailyMissionCnt = 1;
             p->Body->DailyMissionNotify()->DailyMissionList[0].MissionID = 1;
             Deliver(*p);
             // The active degree travels in its own packet, so the daily row needs two deliveries
             // and its probe reads both the mission entry and the degrees.
             auto a = Pkg(netMacros::CS_CMD_DAILYMISSION_ACTIVE_DATA_NOTIFY);
             a->Body->DailyMissionActiveDataNotify()->ActiveDegree = 40;
             a->Body->DailyMissionActiveDataNotify()->ActiveAwardNum = 1;
             a->Body->DailyMissionActiveDataNotify()->ActiveAwardList[0].ActiveDegree = 20;
             Deliver(*a);
         },
         [&] { return data.GetDailyMissionEntry(1) != nullptr || data.DailyMissionActiveDegree() != 0 || data.GetAllActiveDegree() != 0; }},
        {"achievements",
         [] {
             auto p = Pkg(netMacros::CS_CMD_ACHIEVE_NOTIFY_RES);
             p->Body->AchieveNotifyRes()->FullList = 1;
             p->Body->AchieveNotifyRes()->AchieveCnt = 1;
             // This 1001 is an achievement ID and has nothing to do with role 1001 above. The
             // probe dereferences GetAchieveInfo(1001) directly, so it counts on an info object
             // even when no entry is stored; the null test is on the entry inside it.
             p->Body->AchieveNotifyRes()->ArrAchieve[0].AchieveID = 1001;
             Deliver(*p);
         },
         [&] { return !data.GetShowAchieveList().empty() || data.GetAchieveInfo(1001)->AchieveEntry() != nullptr; }},
        {"challenge",
         [] {
             auto p = Pkg(netMacros::CS_CMD_NOTIFY_YUEKA_TASK_DATA);
             p->Body->NotifyYueKaTaskData()->TaskCnt = 1;
             p->Body->NotifyYueKaTaskData()->TaskList[0].MissionID = 1;
             Deliver(*p);
         },
         [&] { return !data.GetShowChallengeList().empty(); }},
        {"dispatch",
         [] {
             // Config and offer are separate packets that share mission 501, and the probe looks
             // for both as well as for the red-point flag, which neither packet sets as a field.
             auto c = Pkg(netMacros::CS_CMD_REWARD_MISSION_CONFIG_NOTIFY);
             c->Body->RewardMissionConfigNotify()->MissionConfigCnt = 1;
             c->Body->RewardMissionConfigNotify()->MissionConfigList[0].MissionID = 501;
             Deliver(*c);
             auto d = Pkg(netMacros::CS_CMD_REWARD_MISSION_NOTIFY);
             d->Body->RewardMissionNotify()->FullList = 1;
             d->Body->RewardMissionNotify()->MissionCnt = 1;
             d->Body->RewardMissionNotify()->MissionList[0].MissionID = 501;
             d->Body->RewardMissionNotify()->MissionList[0].StartTime = 1;
             Deliver(*d);
         },
         [&] {
             return data.OfferRewardConfig() != nullptr || data.OfferRewardData() != nullptr || data.GetRewardMissionEntry(501) != nullptr ||
                    data.IsOfferRewardClickRedPointDirty;
         }},
    };
    LogoutCheck::ExpectNothingSurvives(centre, rows);
}

}  // namespace
}  // namespace KyvGame::MissionTest
