#include "app/HeroWiring.h"

#include <memory>

#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/CommonUIController.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void HeroWiring::Install(DataCenterRegistry& modules, UIControllerRegistry& controllers) {
    InstallHeroSessionHooks();
    if (!controllers.Contains("HeroUIControll"))
        controllers.Register("HeroUIControll", [] { return std::make_unique<HeroUIControll>(); });
    if (!modules.ContainsModule("HeroNetMgr"))
        modules.RegisterModule("HeroNetMgr", []() -> IDataCenterModule& { return HeroNetMgr::Instance(); });
    CommonUIController::heroOwned = [](uint32_t heroId) {
        HeroDataMgr* roster = HeroRoleData::MainRoster();
        return roster != nullptr && roster->HaveOwnerHero(heroId);
    };
}

}  // namespace KyvGame
