#include "app/EquipmentWiring.h"

#include <memory>

#include "features/equipment/EquipHookAnswers.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/EquipmentModules.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/main/MainScreenHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void EquipmentWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    if (!registry.ContainsModule("EquipNetMgr")) EquipmentModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("EquipSystemUIController"))
        controllers.Register("EquipSystemUIController", [] { return std::make_unique<EquipSystemUIController>(); });
    EquipHookAnswers::Install();
    MainScreenHooks::RegisterCheck(MainCheck::DanYaoCanEat, [] { return DanYaoDataMgr::Instance().CheckCanEating(); });
}

std::vector<std::string> EquipmentWiring::DefaultHooks() {
    std::vector<std::string> names;
    if (!EquipHooks::ShowBadgeItem) names.emplace_back("EquipHooks::ShowBadgeItem");
    if (!EquipHooks::BindBadgeDecomposePage) names.emplace_back("EquipHooks::BindBadgeDecomposePage");
    return names;
}

}  // namespace KyvGame
