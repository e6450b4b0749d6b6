/*
 * Hands the stage singletons to the data centre by name and puts the stages' data managers back to
 * a start state between tests. Registration passes a callable for each module, so Register itself
 * calls no Instance(). The singletons outlive a single test, so values left in them would reach
 * the next one unless ResetForTests runs.
 */
#include "features/stages/StagesModules.h"

#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/KeepSkillDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void StagesModules::Register(DataCenterRegistry& registry) {
    // The explicit return type matters: a deduced one would drop the reference and return the
    // module by value.
    registry.RegisterModule("ChallengeNetMgr", []() -> IDataCenterModule& { return ChallengeNetMgr::Instance(); });
    registry.RegisterModule("ChallengeDataMgr", []() -> IDataCenterModule& { return ChallengeDataMgr::Instance(); });
    registry.RegisterModule("KeepSkillNetMgr", []() -> IDataCenterModule& { return KeepSkillNetMgr::Instance(); });
    registry.RegisterModule("DailyChallengeDataMgr", []() -> IDataCenterModule& { return DailyChallengeDataMgr::Instance(); });
    registry.RegisterModule("DailyChallengeNetMgr", []() -> IDataCenterModule& { return DailyChallengeNetMgr::Instance(); });
    registry.RegisterModule("ClimbTowerNetMgr", []() -> IDataCenterModule& { return ClimbTowerNetMgr::Instance(); });
    registry.RegisterModule("EliteChallengeNetMgr", []() -> IDataCenterModule& { return EliteChallengeNetMgr::Instance(); });
    registry.RegisterModule("ResLevelNetMgr", []() -> IDataCenterModule& { return ResLevelNetMgr::Instance(); });
}

void StagesModules::ResetForTests() {
    ChallengeDataMgr::Instance().OnRoleLogout();
    KeepSkillDataMgr::Instance().ClearKeepSkillData();
    DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    daily.OnRoleLogout();
    // Assigned after the logout, so these end at 0 whatever the logout does with them; a best
    // score of 700 set by one test is gone for the next.
    daily.ChallengeID = 0;
    daily.BestBattlePoint = 0;
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    tower.OnRoleLogout();
    tower.DailyFreeChallengeNum = 0;
    tower.UnlockMaxLevelID = 0;
    tower.PassMaxLevelID = 0;
    tower.CurDay = 0;
    // Tests write this field directly, for example 3 for three open floors, so it is cleared by
    // hand too.
    tower.MaxOpenLvlNumber = 0;
    tower.CurChallengeLvlNumber = 0;
    tower.AwardCount = 0;
    EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    elite.OnRoleLogout();
    elite.UpStarChapterID = 0;
    ResLevelDataMgr& res = ResLevelDataMgr::Instance();
    res.OnRoleLogout();
    res.EnterResLevelPage = 0;
}

}  // namespace KyvGame
