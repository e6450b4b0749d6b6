/*
 * Expands one macro list of hook names twice, so the report of unset hooks and the reset to null
 * cover the same set in the same order.
 */
#include "features/shop/ShopHooks.h"

namespace KyvGame {

// A hook added to the header needs an entry here too: without one it still compiles, but
// DefaultHookNames never reports it and ResetAll leaves its callable in place.
#define GC_SHOP_HOOKS(X)                                                                                                \
    X(HandPrivilegeCardShopData) X(UpdateDailyBuyData) X(GetMaxReachTime) X(GetTargetGiftEntries)                      \
    X(CheckTargetGiftValid) X(IsMainShopTargetGiftType) X(GetWelfareIsClick) X(GetTargetGiftEntryListByType)          \
    X(GetTargetGiftEntry) X(CheckTargetGiftValidForShop) X(GetOverlayTargetGiftTypesForShop)                          \
    X(GetSeparateTargetGiftsForShop) X(MakeTargetGiftAwardCell)                                                       \
    X(GetBaseTourBootyValueByAwardItemType) X(HasHeroRoster) X(HaveOwnerHero) X(HaveOwnerSkin) X(OpenHeroSkinPage)    \
    X(BindSkinShopPage) X(GetBootyPoolData) X(IsBootyPoolFree)                                                       \
    X(IsYueKaOpen) X(HaveBuyYueKa) X(PlayUISound)

std::vector<std::string> ShopHooks::DefaultHookNames() {
    std::vector<std::string> names;
#define GC_SHOP_HOOK_NAME(h) \
    if (!h) names.emplace_back("ShopHooks::" #h);
    // An empty std::function tests false, so with just PlayUISound filled the result holds the
    // other names.
    GC_SHOP_HOOKS(GC_SHOP_HOOK_NAME)
#undef GC_SHOP_HOOK_NAME
    return names;
}

void ShopHooks::ResetAll() {
#define GC_SHOP_HOOK_RESET(h) h = nullptr;
    GC_SHOP_HOOKS(GC_SHOP_HOOK_RESET)
#undef GC_SHOP_HOOK_RESET
}

#undef GC_SHOP_HOOKS

}  // namespace KyvGame
