/*
 * Enters the missions feature into the client's shared registries and lists its hook that is still
 * unset. Install asks the data centre and controller registries before adding to them, while the
 * jump target and the four checks are entered on each call. The checks run later, when the main
 * screen asks: each works through MissionDataMgr and then RedNoteMgr.
 */
#include "app/MissionsWiring.h"

#include <memory>

#include "features/main/MainScreenHooks.h"
#include "features/missions/MissionAchievePage.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionModules.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void MissionsWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // The test is on the login module's key, so the mission modules are skipped whenever that
    // module is already in the registry.
    if (!registry.ContainsModule(DataCenterRegistry::kLoginModule)) MissionModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("MissionUIController"))
        controllers.Register("MissionUIController", [] { return std::make_unique<MissionUIController>(); });
    UIJumpTargets::RegisterWindow<MissionAchieveUI>("MissionAchieveUI");
    // The task button's refresh recomputes the four notes; each check answers its own note.
    MainScreenHooks::RegisterCheck(MainCheck::MissionDailyRed, [] {
        // Recompute first, then read: Note() alone would answer with whatever the previous
        // computation left.
        MissionDataMgr::Instance().CheckDailyMissionRedPoint();
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedMissionPage)->Note();
    });
    MainScreenHooks::RegisterCheck(MainCheck::MissionAchieveRed, [] {
        MissionDataMgr::Instance().CheckAchieveRedPoint();
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::MissionAchievePage)->Note();
    });
    MainScreenHooks::RegisterCheck(MainCheck::MissionRewardRed, [] {
        MissionDataMgr::Instance().CheckRewardMissionRed();
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::MissionOfferRewardPage)->Note();
    });
    MainScreenHooks::RegisterCheck(MainCheck::MissionChallengeRed, [] {
        MissionDataMgr::Instance().CheckChallengeRedPoint();
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::MissionChallengePage)->Note();
    });
}

std::vector<std::string> MissionsWiring::DefaultHooks() {
    std::vector<std::string> names;
    // An unset hook tests false and is listed by name; once it is set, the list comes back empty.
    if (!MissionHooks::HaveBuyYueKa) names.emplace_back("MissionHooks::HaveBuyYueKa");
    return names;
}

}  // namespace KyvGame
