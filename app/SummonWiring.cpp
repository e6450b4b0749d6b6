/*
 * Connects the draw pools to the other layers by storing callbacks in hook variables and
 * registries. Most callbacks fetch their data singleton when they run, not when they are
 * installed, so they answer with the state at the moment of the question. Modules and the window
 * controller are guarded by a name check against a second registration, while a repeated install
 * simply assigns the plain hooks again. The face hook differs: it wraps the handler that was there
 * before it.
 */
#include "app/SummonWiring.h"

#include <memory>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/DrawPool.h"
#include "features/main/MainScreenHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/SummonModules.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "features/summon/uppool/UpPoolEntryBtns.h"
#include "features/summon/uppool/UpPoolUIController.h"
#include "features/welfare/core/WelfareUIController.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/ItemShopNet.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void SummonWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // One module name stands for the whole set: when DrawCardDataMgr is already known, the entire
    // Register call is skipped.
    if (!registry.ContainsModule("DrawCardDataMgr")) SummonModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("DrawCardUIController"))
        controllers.Register("DrawCardUIController", [] { return std::make_unique<DrawCardUIController>(); });
    // The welfare controller opens the rate-up event windows on its events.
    WelfareWindowHooks::ShowUpPoolUI = &UpPoolUIController::ShowUpPoolUI;
    WelfareWindowHooks::ShowUpPoolUpToParUI = &UpPoolUIController::ShowUpPoolUpToParUI;
    RegisterUpPoolEntryBtns();
    UIJumpTargets::RegisterWindow<DrawCardMainUI>("DrawCardMainUI");
    ConfigHooks::IsBootyPoolOpen = [](uint32_t poolID) { return DrawCardDataMgr::Instance().isPoolOpen(poolID); };
    // The shop's boxes read the pools' server state from the draw-card data.
    ShopHooks::GetBootyPoolData = [](uint32_t poolID) { return DrawCardDataMgr::Instance().GetBootyPoolData(poolID); };
    ShopHooks::IsBootyPoolFree = [](uint32_t poolID) { return DrawCardDataMgr::Instance().IsBootyPoolFree(poolID); };
    CommonUIController::showDrawCardDisplayHero = [](const DrawCardDisplayHeroParam& param) {
        // Without a UI manager the request is dropped. The parameter is captured by value because
        // the window callback may run after the caller's reference has ended.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<DrawCardDisplayHeroUI>([param](DrawCardDisplayHeroUI* w) {
                if (w) w->InitUI(param);
            }, true, false);
    };
    SummonHooks::CanShowShareBtn = [] { return GameClubDataMgr::CanShowShareBtn(); };
    // The whole screen goes to the game club, one text for both failures.
    SummonHooks::ShareScreenToGameCenter = [](int32_t failTextId) {
        // The size is read at each share, so it follows a resized screen. A 1080 by 1920 screen
        // passes 0, 0, 1080, 1920, 1080, 1920.
        const int32_t width = Engine::Screen::width();
        const int32_t height = Engine::Screen::height();
        const std::string fail = TextConfigMgr::Instance().GetText(failTextId);
        GameClubDataMgr::ShareCanvasToGameCenter(0, 0, width, height, width, height, fail, fail);
    };
    ItemShopNetHooks::showHeroFullTips = [] { DrawCardNetMgr::ShowHeroFullTips(); };
    MainScreenHooks::RegisterCheck(MainCheck::DrawCardRed, [] { return DrawCardDataMgr::Instance().IsDrawCardRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::UpPoolOpen, [] { return DrawCardDataMgr::Instance().isUpPoolOpen(); });
    // The summon button wears the entry art of the rate-up pool that opens; without its config it stays.
    MainScreenHooks::GetFace = [face = MainScreenHooks::GetFace](std::string_view name) -> std::optional<std::string> {
        // The capture copied the earlier handler before this assignment replaced it, so faces of
        // other names still reach that handler. With no earlier handler they give nullopt.
        if (name != MainFace::UpPoolEnterImage) return face ? face(name) : std::nullopt;
        const ResDef::BootyPoolConfig* cfg = DrawCardDataMgr::Instance().GetOpeningUpPoolCfg();
        // The earlier handler is not asked here: for this name, no opening pool means no face.
        if (cfg == nullptr) return std::nullopt;
        return std::string(cfg->EnterImage);
    };
}

std::vector<std::string> SummonWiring::DefaultHooks() { return SummonHooks::DefaultHookNames(); }

}  // namespace KyvGame
