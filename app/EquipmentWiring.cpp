#include "app/EquipmentWiring.h"

#include "app/WindowTour.h"
#include <memory>

#include "features/equipment/EquipHookAnswers.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/EquipmentModules.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipTipsUi.h"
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

bool EquipmentWiring::TourStep() {
    static WindowTour tour({
        {"equipment window", "EquipBagUi", [] { EquipBagUi::Open(1, EquipTabType::Enhance, 1); }},
        {"equipment masters", "EquipMasterUI", [] { EquipMasterUI::Open(1, EquipMasterType::Quality); }},
        {"equipment decompose", "EquipDecomposeUI", [] { EquipDecomposeUI::Open(DecomposeTabType::Equip); }},
        {"equipment tips", "EquipTipsUi", [] { EquipTipsUi::Open(1101u); }},
    });
    return tour.Step();
}

std::vector<std::string> EquipmentWiring::DefaultHooks() {
    std::vector<std::string> names;
    if (!EquipHooks::ShowBadgeItem) names.emplace_back("EquipHooks::ShowBadgeItem");
    if (!EquipHooks::BindBadgeDecomposePage) names.emplace_back("EquipHooks::BindBadgeDecomposePage");
    return names;
}

}  // namespace KyvGame
