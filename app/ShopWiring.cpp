#include "app/ShopWiring.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "features/main/MainScreenHooks.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/BuyPowerUI.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopModules.h"
#include "features/shop/VIPDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/LoginHooks.h"
#include "session/player/PlayerDataHooks.h"
#include "session/wechat/WXShare.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

bool ActivityOpen(int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(type); }

}  // namespace

void ShopWiring::Install() {
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    if (!registry.ContainsModule("ShopNetMgr")) ShopModules::Register(registry);
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("ShopUIController"))
        controllers.Register("ShopUIController", [] { return std::make_unique<ShopUIController>(); });

    UIJumpTargets::RegisterWindow<ShopPage>("ShopPage");
    UIJumpTargets::RegisterWindow<BuyPowerUI>("BuyPowerUI");
    // A gold shortage offers the gold quick buy.
    PlayerDataHooks::OpenGoldQuickBuy = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GoldQuickBuyUI>(nullptr, false, true);
    };
    LoginHooks::OnActivityOpenConfig = [](CSMsgResult result, const net::CSPkg* pkg) {
        ActivityDataMgr::Instance().OnActivityOpenConfig(result, pkg);
    };
    WXShareHooks::IsActivityOpen = &ActivityOpen;
    UIJumpHooks::IsActivityOpen = &ActivityOpen;
    MainScreenHooks::IsActivtyOpen = &ActivityOpen;
    MainScreenHooks::IsActivtyOpenAndDelay = [](int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(type); };
    MainScreenHooks::GetActivityEndTime = [](int32_t type) -> std::optional<int64_t> {
        const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(type);
        if (entry == nullptr) return std::nullopt;
        return static_cast<int64_t>(entry->EndTime);
    };
    MainScreenHooks::IsCanWatchAD = [](int32_t type, bool checkCoolDown) { return AdDataMgr::Instance().IsCanWatchAD(type, checkCoolDown); };
    MainScreenHooks::RegisterCheck(MainCheck::HasPrivilegeCard, [] { return !PrivilegeCardDataMgr::Instance().GetPrivilegeCardList().empty(); });
    MainScreenHooks::RegisterCheck(MainCheck::CanOperateGrowFund, [] { return GrowfundDataMgr::Instance().CheckCanOperateGrowFund(); });
    ShopHooks::HandPrivilegeCardShopData = [](const net::CSGoodsInfoEntry& goods) { PrivilegeCardDataMgr::Instance().HandPrivilegeCardShopData(goods); };
    MainScreenHooks::RegisterCount(MainCount::VipLevel, [] { return static_cast<int64_t>(VIPDataMgr::Instance().VipLevel); });
}

std::vector<std::string> ShopWiring::DefaultHooks() { return ShopHooks::DefaultHookNames(); }

}  // namespace KyvGame
