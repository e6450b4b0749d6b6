/*
 * Joins the equipment screens and data to the client's registries, and offers a tour of their
 * windows and a list of unanswered hooks. Install guards the module and controller registrations
 * by name, so those two are not repeated. TourStep is meant to be called again and again, with its
 * progress kept between calls; DefaultHooks just reads the hooks.
 */
#include "app/EquipmentWiring.h"

#include "app/WindowTour.h"
#include <functional>
#include <memory>
#include <span>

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
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void EquipmentWiring::Install() {
    // A rule tip opened by name: parameters 0 and 1 are its title and content texts.
    UIJumpTargets::Register("EquipRuleTipsUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // The window opens later, so the values are copied out of the span now. Missing parameters
        // count as 0: with {501} the title is 501 and the content 0.
        const int32_t title = params.size() > 0 ? static_cast<int32_t>(params[0]) : 0;
        const int32_t content = params.size() > 1 ? static_cast<int32_t>(params[1]) : 0;
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<EquipRuleTipsUI>([title, content, onOpened](EquipRuleTipsUI* w) {
                // When no window came, onOpened is not called either.
                if (w == nullptr) return;
                w->InitUI(0, 0, 0, title, content);
                if (onOpened) onOpened();
            });
    });
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // One module's name stands for the whole group: if EquipNetMgr is present, none of the
    // equipment modules is registered here.
    if (!registry.ContainsModule("EquipNetMgr")) EquipmentModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("EquipSystemUIController"))
        controllers.Register("EquipSystemUIController", [] { return std::make_unique<EquipSystemUIController>(); });
    EquipHookAnswers::Install();
    MainScreenHooks::RegisterCheck(MainCheck::DanYaoCanEat, [] { return DanYaoDataMgr::Instance().CheckCanEating(); });
}

bool EquipmentWiring::TourStep() {
    // Built on the first call and kept, so each call carries on where the last one stopped. The
    // openers are stored here and not run by building the list.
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
    // An empty function counts as still at its default; with both hooks set, the list is empty.
    if (!EquipHooks::ShowBadgeItem) names.emplace_back("EquipHooks::ShowBadgeItem");
    if (!EquipHooks::BindBadgeDecomposePage) names.emplace_back("EquipHooks::BindBadgeDecomposePage");
    return names;
}

}  // namespace KyvGame
