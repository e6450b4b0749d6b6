#include "app/StagesWiring.h"

#include <vector>

#include "core/app/LogicSysRegistry.h"
#include "features/guide/GuideHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/KeepSkillDataMgr.h"
#include "features/stages/StagesModules.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ItemWidgetHooks.h"

namespace KyvGame {

void StagesWiring::Install(LogicSysRegistry& registry) {
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    if (!dataCenter.ContainsModule("ChallengeNetMgr")) StagesModules::Register(dataCenter);
    if (!registry.Contains("ClimbTowerDataMgr"))
        registry.Register("ClimbTowerDataMgr", []() -> ILogicSys& { return ClimbTowerDataMgr::Instance(); });

    ItemWidgetHooks::keepSkillData = [] { return KeepSkillDataMgr::Instance().GetKeepSkillData(); };
    ItemWidgetHooks::clearKeepSkillData = [] { KeepSkillDataMgr::Instance().ClearKeepSkillData(); };
    GuideHooks::CheckKeepSkillOpen = [] { return KeepSkillDataMgr::Instance().CheckKeepSkillOpen(); };
    GuideHooks::ClearKeepSkillData = [] { KeepSkillDataMgr::Instance().ClearKeepSkillData(); };
    PlayerDataHooks::UpdateDailyChallengeRedDot = [] { DailyChallengeDataMgr::Instance().UpdateRedNoteState(); };
    // The main screen's challenge cards read the server's entries; it does not change them.
    MainScreenHooks::GetChallengeActivityEntries = [] {
        std::vector<net::CSChallengeActivityEntry*> entries;
        for (const net::CSChallengeActivityEntry* e : ChallengeDataMgr::Instance().GetChallengeData())
            entries.push_back(const_cast<net::CSChallengeActivityEntry*>(e));
        return entries;
    };
    MainScreenHooks::GetChallengeTimeDataByID = [](int32_t id) { return ChallengeDataMgr::Instance().GetChallengeTimeDataByID(id); };
}

}  // namespace KyvGame
