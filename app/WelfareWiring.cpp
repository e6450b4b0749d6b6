/*
 * Links the welfare data manager to the shop, the main screen and the guide, and registers the
 * modules, controller and jump targets of the welfare windows. Calls arrive through static hook
 * slots and are forwarded to the manager singleton, with small conversions on the way, such as
 * missing data turning into an empty list or an empty optional. Two main-screen slots may already
 * be answered by other features, so they are chained instead of replaced, which makes the order of
 * installs matter. The guide's first-charge check also changes state, since it uses up a one-time
 * flag.
 */
#include "app/WelfareWiring.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/app/LogicSysRegistry.h"
#include "features/guide/GuideHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/ShopHooks.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

WelfareDataMgr& Welfare() { return WelfareDataMgr::Instance(); }

void InstallShopHooks() {
    ShopHooks::UpdateDailyBuyData = [](const net::CSNotifyDailyBuyActData& data) { Welfare().UpdateDailyBuyData(data); };
    ShopHooks::GetMaxReachTime = [] { return Welfare().GetMaxReachTime(); };
    ShopHooks::GetTargetGiftEntries = [] {
        std::vector<const net::CSTargetGiftEntry*> out;
        // The loop stops at the smaller of the announced count and the real list size: a count of
        // 5 over a list of 3 yields 3 entries. No data yields an empty vector. The result holds
        // pointers into the manager's own data, so callers must not keep them beyond the next
        // change to that list.
        if (const net::CSNotifyTargetGiftData* data = Welfare().GetTargetGiftData())
            for (uint32_t i = 0; i < data->TypeCnt && i < data->TargetGiftList.size(); ++i) out.push_back(&data->TargetGiftList[i]);
        return out;
    };
    // The shop passes a reference while the manager's static check takes a pointer; this adapter
    // bridges the two, so the pointer handed on is never null.
    ShopHooks::CheckTargetGiftValid = [](const net::CSTargetGiftEntry& entry, int64_t serverSeconds) {
        return WelfareDataMgr::CheckTargetGiftValid(&entry, serverSeconds);
    };
    ShopHooks::IsMainShopTargetGiftType = [](uint32_t type) { return WelfareDataMgr::IsMainShopTargetGiftType(static_cast<int32_t>(type)); };
    ShopHooks::GetWelfareIsClick = [](int32_t type) { return Welfare().GetWelfareIsClick(type); };
    ShopHooks::GetTargetGiftEntryListByType = [](uint32_t type) { return Welfare().GetTargetGiftEntryListByType(type); };
    ShopHooks::GetTargetGiftEntry = [](uint32_t giftId) { return Welfare().GetTargetGiftEntry(giftId); };
    ShopHooks::CheckTargetGiftValidForShop = [](uint32_t giftId, int64_t now) { return Welfare().CheckTargetGiftValidForShop(giftId, now); };
    ShopHooks::GetOverlayTargetGiftTypesForShop = [](int32_t shopType) { return Welfare().GetAllOverlayShowTargetGiftTypeForSpecificShop(shopType); };
    ShopHooks::GetSeparateTargetGiftsForShop = [](int32_t shopType) { return Welfare().GetAllSeparateShowTargetGiftTypeForSpecialShop(shopType); };
}

void InstallMainScreenHooks() {
    MainScreenHooks::GetTargetGiftList = [] {
        // No list and an empty list look the same to the main screen. The vector is copied out,
        // but the entries in it are still pointers to data owned elsewhere.
        auto list = Welfare().GetLastestValidTargetGiftUIEntryList(false);
        return list ? *list : std::vector<const net::CSTargetGiftEntry*>{};
    };
    MainScreenHooks::SetWelfareClick = [](int32_t type) { Welfare().SetWelfareClick(type); };
    MainScreenHooks::GetWelfareIsClick = [](int32_t type) { return Welfare().GetWelfareIsClick(type); };
    MainScreenHooks::RegisterCheck(MainCheck::FirstChargeDone, [] { return Welfare().CheckFirstChargeDone(); });
    MainScreenHooks::RegisterCheck(MainCheck::NewServerHasRed, [] { return NewServerRevelryDataMgr::Instance().GetNewServerHasRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::SuperWelfareDailyGiftRed, [] { return Welfare().CheckSuperWelfareDailyGiftRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::FestLevelLimit, [] { return Welfare().CheckFestLevelLimitHasRedPoint(); });
    MainScreenHooks::RegisterCheck(MainCheck::TargetGiftRed, [] { return Welfare().CheckTargetGiftRedPoint(); });
    // Faces and actions of other owners go on to whoever answered them before.
    auto face = MainScreenHooks::GetFace;
    // The previous handler is copied into the lambda before the slot is overwritten; reading the
    // slot from inside would find this same lambda and recurse without end. A feature that sets
    // GetFace later has to chain in the same way, or the first-charge icon is lost.
    MainScreenHooks::GetFace = [face](std::string_view name) -> std::optional<std::string> {
        if (name == MainFace::FirstChargeIcon) return Welfare().FirstChargeIconImage();
        // With no earlier handler in place, an unknown name has no face.
        return face ? face(name) : std::nullopt;
    };
    auto run = MainScreenHooks::Run;
    // Chained like GetFace, with the earlier handler captured by value.
    MainScreenHooks::Run = [run](std::string_view action) {
        // Returning here keeps the action from also reaching the earlier handler.
        if (action == MainAction::RefreshFirstChargeData) return Welfare().RefreshFirstChargeData();
        if (run) run(action);
    };
}

void InstallGuideHooks() {
    GuideHooks::HaveDrawFirCharge = [] { return Welfare().HaveDrawFirCharge(); };
    // The forced hide skips one check and is cleared by it.
    GuideHooks::IsNeedShowFirstCharge = [] {
        // The flag is read before it is cleared, so the order of these two lines matters. With the
        // flag set, the first call answers false without consulting the manager's own check; the
        // second finds it cleared and returns what that check says.
        const bool hide = Welfare().ForceHideFirstTime;
        Welfare().ForceHideFirstTime = false;
        return !hide && WelfareDataMgr::IsNeedShowFirstCharge();
    };
    GuideHooks::SetNeedShowFirstCharge = [](bool show) { WelfareDataMgr::SetNeedShowFirstCharge(show); };
    GuideHooks::HasToBeShowTargetGiftUI = [] { return Welfare().HasToBeShowTargetGiftUI(); };
    GuideHooks::TryDequeueToBeShowTargetGift = []() -> std::optional<uint32_t> {
        const net::CSTargetGiftEntry* entry = Welfare().TryDequeueToBeShowTargetGiftEntry();
        // Only the gift's id leaves this hook, not the entry pointer. Nullopt marks that there was
        // nothing to take, which keeps that case apart from an id of 0.
        if (entry == nullptr) return std::nullopt;
        return entry->GiftID;
    };
}

}  // namespace

// Systems, modules and the controller are registered only if their name is still free, while jump
// targets and hooks are set on each call. It should run after any feature that assigns GetFace or
// Run outright, because the main-screen hooks wrap whatever is in those slots at this moment.
void WelfareWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("WelfareDataMgr"))
        registry.Register("WelfareDataMgr", []() -> ILogicSys& { return WelfareDataMgr::Instance(); });
    DataCenterRegistry& modules = DataCenterRegistry::Global();
    if (!modules.ContainsModule("WelfareNetMgr")) {
        // Both modules depend on the check for the first name, so they have to be registered as a
        // pair.
        modules.RegisterModule("WelfareNetMgr", []() -> IDataCenterModule& { return WelfareNetMgr::Instance(); });
        modules.RegisterModule("NewServerRevelryDataMgr", []() -> IDataCenterModule& { return NewServerRevelryDataMgr::Instance(); });
    }
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("WelfareUIController"))
        controllers.Register("WelfareUIController", [] { return std::make_unique<WelfareUIController>(); });
    // The main screen's entry opens it full, without the pop tween.
    UIJumpTargets::Register("NewServerRevelryUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        // Does nothing, and leaves onOpened uncalled, while there is no UI manager.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<NewServerRevelryUI>([onOpened](NewServerRevelryUI* w) {
                // onOpened was copied into this callback because loading may outlast the jump
                // call; it runs only if the window was created and a function was given.
                if (w != nullptr && onOpened) onOpened();
            });
    });
    UIJumpTargets::RegisterWindow<FirstChargeUI>("FirstChargeUI");
    InstallShopHooks();
    InstallMainScreenHooks();
    InstallGuideHooks();
}

}  // namespace KyvGame
