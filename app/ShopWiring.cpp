/*
 * Connects lower-layer screens, popups and login code to the shop's managers by assigning small
 * lambdas to their static hook slots. When a hook runs, its lambda looks up the manager's Instance
 * and forwards the arguments, so state stays in the managers and is read afresh on each call.
 * Install also registers modules, a window controller and named jump targets, which read numeric
 * parameters, show a window and then report through onOpened. It has to run before those hooks and
 * jumps are used, while the login step is installed by a separate call.
 */
#include "app/ShopWiring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/app/GameApp.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/BuyDialogs.h"
#include "features/shop/BuyPowerUI.h"
#include "features/shop/CommQuickBuyUI.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopModules.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/VIPDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/LoginHooks.h"
#include "session/player/ItemShopNet.h"
#include "session/player/PlayerDataHooks.h"
#include "session/wechat/WXShare.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// One plain function serves three hook tables below, so sharing, jumps and the main screen get the
// same answer for the same type.
bool ActivityOpen(int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(type); }

// A window keeps its own copy: the module replaces its records when the server pushes new ones.
template <class T>
std::shared_ptr<const T> Copied(const T* record) {
    // Null stays null, so a caller can tell a missing record from an empty one.
    if (record == nullptr) return nullptr;
    auto copy = std::make_shared<T>();
    record->CopyTo(*copy);
    return copy;
}

// The advert box, help box, supply box and limited-time windows over the advert module.
void FillAdvertHooks() {
    // Each call makes a new copy: two calls return two objects, and a later change in the module
    // does not show in either.
    AdvertHooks::getAdCfg = [](int32_t adType) { return Copied(AdDataMgr::Instance().GetAdCfg(adType)); };
    AdvertHooks::getLimitedTimeDataCfg = [] { return Copied(AdDataMgr::Instance().GetLimitedTimeDataCfg()); };
    AdvertHooks::isCanWatchAD = [](int32_t adType, bool checkCd) { return AdDataMgr::Instance().IsCanWatchAD(adType, checkCd); };
    AdvertHooks::showAd = [](int32_t adType, const std::string& extraParam, bool isShowTime) {
        AdDataMgr::Instance().ShowAd(adType, extraParam, isShowTime);
    };
    AdvertHooks::supplyGift = [] { return Copied(AdDataMgr::Instance().GetSupplyBoxData()); };
    AdvertHooks::reqBuySupplyBox = [](uint32_t giftId) { AdDataMgr::Instance().ReqBuySupplyBox(giftId); };
    AdvertHooks::helpBox = [] { return Copied(AdDataMgr::Instance().GetHelpBoxData()); };
    AdvertHooks::clearHelpBoxData = [] { AdDataMgr::Instance().ClearHelpBoxData(); };
    AdvertHooks::reqBuyHelpBox = [] { AdDataMgr::Instance().ReqBuyHelpBox(); };
    AdvertHooks::reqCancleHelpBox = [] { AdDataMgr::Instance().ReqCancleHelpBox(); };
}

}  // namespace

void ShopWiring::InstallLoginData() {
    LoginHooks::SetLoginData(LoginHooks::LoginDataStep::Shop, [] { ShopDataMgr::Instance().OnLoginData(); });
}

// The registries are guarded by name and the hooks are simply assigned again, but Run wraps
// whatever it finds, so a second call adds one more layer to that chain.
void ShopWiring::Install() {
    // After every pause and resume notice: the advert manager's readiness check, without preloading.
    GameApp::SetAdvertReadyCheck([](bool preload) { AdDataMgr::Instance().PreLoadOrCheckAdIsReady(preload); });
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    // ShopNetMgr stands for the whole set: if that one name is present, the entire registration is
    // skipped.
    if (!registry.ContainsModule("ShopNetMgr")) ShopModules::Register(registry);
    // The shared item popups sit below the shop: they use items and compose fragments through it.
    ItemShopNetHooks::itemUseReq = [](uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt, std::span<const int32_t> param) {
        // The span only views the caller's numbers, so they have to stay alive until this call
        // returns.
        ShopNetMgr::Instance().ItemUseReq(itemGid, itemNum, itemId, paramCnt, param);
    };
    ItemShopNetHooks::oneKeyComposeSuipiamReq = [] { ShopNetMgr::Instance().OneKeyComposeSuipiamReq(); };
    // They ask for a booty table the client lacks through it, and read the answers the shop data keeps.
    ItemShopNetHooks::getBootyCfgReq = [](uint32_t bootyId) { ShopNetMgr::Instance().GetBootyCfgReq(bootyId); };
    ItemShopNetHooks::getSvrBootyCfgEntryList = [](uint32_t bootyId) { return ShopDataMgr::Instance().GetSvrBootyCfgEntryList(bootyId); };
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("ShopUIController"))
        controllers.Register("ShopUIController", [] { return std::make_unique<ShopUIController>(); });

    // A jump may name the tab after its own id (the currency bar's goods entry asks for the shop tab).
    UIJumpTargets::Register("ShopPage", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // The first parameter is skipped: {12, 3} gives tab 3, while {12} or an empty list gives
        // 0, which means no tab was asked for.
        const int32_t tab = params.size() > 1 ? static_cast<int32_t>(params[1]) : 0;
        // The tab is read out and captured by value because the callback may run after the storage
        // behind params is gone.
        UIJumpTargets::ShowWindow<ShopPage>([tab, onOpened](ShopPage* w) {
            if (w == nullptr) return;
            // The tab is switched before onOpened runs, so the opener's follow-up finds the page
            // already on it.
            if (tab != 0) w->OpenTab(tab);
            if (onOpened) onOpened();
        });
    });
    UIJumpTargets::RegisterWindow<BuyPowerUI>("BuyPowerUI");
    // The currency bar's goods entry: parameter 1 is the item.
    UIJumpTargets::Register("BuyItemUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        // Without a UI manager the jump ends here and onOpened is not run.
        if (mgr == nullptr) return;
        // {12, 501} gives item 501; a list shorter than two gives 0, and Init still receives that
        // 0.
        const uint32_t itemId = params.size() > 1 ? params[1] : 0;
        mgr->ShowWindowAsync<BuyItemUI>([itemId, onOpened](BuyItemUI* w) {
            if (w == nullptr) return;
            w->Init(itemId);
            if (onOpened) onOpened();
        });
    });
    CommonUIWindows::showCommQuickBuy = [](net::ShopType shopType, ResDef::CurrencyType currencyType) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<CommQuickBuyUI>([shopType, currencyType](CommQuickBuyUI* w) {
                // A null window skips Init. The two enums are passed as plain integers, shop type
                // first; swapping them would still compile.
                if (w) w->Init(static_cast<int32_t>(shopType), static_cast<int32_t>(currencyType));
            });
    };
    // A gold shortage offers the gold quick buy; so does the currency bar's gold.
    PlayerDataHooks::OpenGoldQuickBuy = [] {
        // No callback is needed here, as this hook has no opener to notify. The two flags match
        // those of the jump below, so both routes show the window in the same way.
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GoldQuickBuyUI>(nullptr, false, true);
    };
    UIJumpTargets::Register("GoldQuickBuyUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<GoldQuickBuyUI>([onOpened](GoldQuickBuyUI* w) {
                if (w && onOpened) onOpened();
            }, false, true);
    });
    // Neither argument is tested here; telling a failed result from a good one is left to
    // OnActivityOpenConfig.
    LoginHooks::OnActivityOpenConfig = [](CSMsgResult result, const net::CSPkg* pkg) {
        ActivityDataMgr::Instance().OnActivityOpenConfig(result, pkg);
    };
    WXShareHooks::IsActivityOpen = &ActivityOpen;
    UIJumpHooks::IsActivityOpen = &ActivityOpen;
    MainScreenHooks::IsActivtyOpen = &ActivityOpen;
    MainScreenHooks::IsActivtyOpenAndDelay = [](int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(type); };
    // The return type is spelled out because the two returns, nullopt and an integer, would not
    // deduce to one type. An empty optional means the type has no entry, which differs from an
    // entry whose end time is 0.
    MainScreenHooks::GetActivityEndTime = [](int32_t type) -> std::optional<int64_t> {
        const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(type);
        if (entry == nullptr) return std::nullopt;
        return static_cast<int64_t>(entry->EndTime);
    };
    MainScreenHooks::IsCanWatchAD = [](int32_t type, bool checkCoolDown) { return AdDataMgr::Instance().IsCanWatchAD(type, checkCoolDown); };
    MainScreenHooks::RegisterCheck(MainCheck::HasPrivilegeCard, [] { return !PrivilegeCardDataMgr::Instance().GetPrivilegeCardList().empty(); });
    MainScreenHooks::RegisterCheck(MainCheck::CanOperateGrowFund, [] { return GrowfundDataMgr::Instance().CheckCanOperateGrowFund(); });
    // Done and shown are numbers, and just the value 1 counts as yes; the configuration check asks
    // only whether a record exists.
    MainScreenHooks::RegisterCheck(MainCheck::QuestionnaireDone, [] { return QuestionnaireDataMgr::Instance().IsDone() == 1; });
    MainScreenHooks::RegisterCheck(MainCheck::QuestionnaireCfg, [] { return QuestionnaireDataMgr::Instance().Cfg() != nullptr; });
    MainScreenHooks::RegisterCheck(MainCheck::QuestionnaireShow, [] { return QuestionnaireDataMgr::Instance().IsShow() == 1; });
    // The questionnaire button's click; other actions go to whoever answered them before.
    MainScreenHooks::Run = [previous = MainScreenHooks::Run](std::string_view action) {
        if (action == MainAction::QuestionnaireSeen) {
            QuestionnaireDataMgr::Instance().SetIsShow(0);
        } else if (previous) {
            // With no earlier handler, an action not matched above is dropped.
            previous(action);
        }
    };
    ShopHooks::HandPrivilegeCardShopData = [](const net::CSGoodsInfoEntry& goods) { PrivilegeCardDataMgr::Instance().HandPrivilegeCardShopData(goods); };
    FillAdvertHooks();
    // The level is read at each call and widened to the 64-bit type that counts use, so a change
    // in VIP level needs no new registration.
    MainScreenHooks::RegisterCount(MainCount::VipLevel, [] { return static_cast<int64_t>(VIPDataMgr::Instance().VipLevel); });
}

std::vector<std::string> ShopWiring::DefaultHooks() { return ShopHooks::DefaultHookNames(); }

}  // namespace KyvGame
