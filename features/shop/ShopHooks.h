#pragma once

// What the shop asks of features not built yet: the welfare data (target gifts, daily buys, privilege
// cards, click flags), the draw pools' server state, the idle tour's base reward, the hero roster and
// skins, the hero window and UI sounds. app/ fills each when its owner exists; an
// empty hook answers as if that feature had nothing: no target gift, no hero, no skin, nothing opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace net {
class CSBootyAwardItem;
class CSChouKaBootyPoolEntry;
class CSGoodsInfoEntry;
class CSNotifyDailyBuyActData;
class CSTargetGiftEntry;
}  // namespace net

namespace KyvGame {

class SwitchPageMgr;
class UIWindowBase;

// The target-gift feature's reward cell, as the shop's target-gift group shows it.
class ITargetGiftAwardCell {
public:
    virtual ~ITargetGiftAwardCell() = default;
    virtual void UpdateAward(const net::CSBootyAwardItem& award, bool showBoxEffect) = 0;
    // The cell's widget, a child of the owner it was made for; null once destroyed.
    virtual UIWindowBase* Widget() const = 0;
};

struct ShopHooks {
    // Welfare: privilege-card goods of the catalogue, the daily-buy notification, the newest reach
    // time of the target gifts (0 without any), the notified target gifts (empty before the first
    // notification), the validity test of one at a server second, the main-shop gift types, and the
    // welfare page click flags.
    static inline std::function<void(const net::CSGoodsInfoEntry& entry)> HandPrivilegeCardShopData;
    static inline std::function<void(const net::CSNotifyDailyBuyActData& data)> UpdateDailyBuyData;
    static inline std::function<uint32_t()> GetMaxReachTime;
    static inline std::function<std::vector<const net::CSTargetGiftEntry*>()> GetTargetGiftEntries;
    static inline std::function<bool(const net::CSTargetGiftEntry& entry, int64_t serverSeconds)> CheckTargetGiftValid;
    static inline std::function<bool(uint32_t giftType)> IsMainShopTargetGiftType;
    // The gift page's target gifts: the gifts of a type, one gift, its validity for the shop at a
    // server second, and a shop page's assembled gift types and separately shown gifts.
    static inline std::function<std::vector<const net::CSTargetGiftEntry*>(uint32_t giftType)> GetTargetGiftEntryListByType;
    static inline std::function<const net::CSTargetGiftEntry*(uint32_t giftId)> GetTargetGiftEntry;
    static inline std::function<bool(uint32_t giftId, int64_t serverSeconds)> CheckTargetGiftValidForShop;
    static inline std::function<std::vector<uint32_t>(int32_t shopType)> GetOverlayTargetGiftTypesForShop;
    static inline std::function<std::vector<uint32_t>(int32_t shopType)> GetSeparateTargetGiftsForShop;
    static inline std::function<bool(int32_t clickType)> GetWelfareIsClick;
    // The target gift's reward cell on a copy of `tmpl` under `parent`, a child widget of `owner`.
    static inline std::function<std::unique_ptr<ITargetGiftAwardCell>(UIWindowBase& owner, Engine::Transform* parent,
                                                                      Engine::SceneObject* tmpl)>
        MakeTargetGiftAwardCell;
    // Idle tour: the count of the first award of a type in the player's base tour reward.
    static inline std::function<int32_t(int32_t awardItemType)> GetBaseTourBootyValueByAwardItemType;
    // Heroes and skins: whether a roster exists, whether the player owns a hero or a skin, and the hero
    // window on a hero's skin page.
    static inline std::function<bool()> HasHeroRoster;
    static inline std::function<bool(uint32_t heroId)> HaveOwnerHero;
    static inline std::function<bool(uint32_t heroId, uint32_t skinId)> HaveOwnerSkin;
    static inline std::function<void(uint32_t heroId)> OpenHeroSkinPage;
    // The skin shop page, bound under its tab id by the owner of the skin cards.
    static inline std::function<void(SwitchPageMgr& switcher, int tabId, int32_t tabTextId)> BindSkinShopPage;
    // Draw pools: the server's state of a pool (null without one) and whether its free open is due.
    static inline std::function<const net::CSChouKaBootyPoolEntry*(uint32_t poolId)> GetBootyPoolData;
    static inline std::function<bool(uint32_t poolId)> IsBootyPoolFree;
    // The month card of the gift page.
    static inline std::function<bool()> IsYueKaOpen;
    static inline std::function<bool()> HaveBuyYueKa;
    // A UI sound.
    static inline std::function<void(uint32_t soundId)> PlayUISound;

    // The hooks at their default, for --verbose.
    static std::vector<std::string> DefaultHookNames();
    static void ResetAll();
};

}  // namespace KyvGame
