// The daily buy and the daily special offers: the server's word on today's goods, the offer list and
// the buy counts, with the free offer's red dot and the buy-all rule.
#include <algorithm>
#include <memory>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/DailyChargeGrowFund.h"

namespace KyvGame {

namespace {

// A function id for the CheckFuncOpen hook, a different number space from the activity types
// below, which are looked up in ActivityDataMgr.
constexpr int32_t kFuncLibao = 308;
constexpr int32_t kActDailyBuy = 4;
constexpr int32_t kActDailyTeHui = 25;
// The configuration's ShopType is compared as int32_t, so the enumerators are converted once here
// and not at each comparison.
constexpr int32_t ShopType(net::DailyChargeShopType t) { return static_cast<int32_t>(t); }
constexpr int32_t kShopTypeFree = ShopType(net::DailyChargeShopType::DC_SHOP_TYPE_FREE);
constexpr int32_t kShopTypeNormal = ShopType(net::DailyChargeShopType::DC_SHOP_TYPE_NORMAL);
constexpr int32_t kShopTypeYiJian = ShopType(net::DailyChargeShopType::DC_SHOP_TYPE_YIJIAN);

}  // namespace

// The copy comes before the event so that a listener reading the data in its callback sees the new
// values.
void WelfareDataMgr::UpdateDailyBuyData(const net::CSNotifyDailyBuyActData& data) {
    data.CopyTo(*m_notifyDailyBuyActData);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->DailyBuyGiftDataChange();
}

const net::CSActivityOpenEntry* WelfareDataMgr::GetDailyActivityOpenEntry() const {
    return ActivityDataMgr::Instance().GetActivityEntry(kActDailyBuy);
}

// Without an installed hook the function counts as open; without an activity entry the offer
// counts as closed. The end second itself is outside: with EndTime 1000, 999 is open and 1000 is
// closed.
bool WelfareDataMgr::CheckDailyBuyGiftOpen() const {
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncLibao, false)) return false;
    const net::CSActivityOpenEntry* entry = GetDailyActivityOpenEntry();
    return entry != nullptr && static_cast<int64_t>(TimeUtil::GetServerSeconds()) < static_cast<int64_t>(entry->EndTime);
}

// Null means the server has sent no row for this shop, which the callers below treat as zero
// purchases. The list owns the entry, and a later push for the same shop destroys it, so don't
// keep the pointer.
const net::CSDailyChargeActDataEntry* WelfareDataMgr::GetDailyTeHuiActDataEntry(int32_t shopID) const {
    for (const auto& e : m_dailyTeHuiActDataList)
        if (e->ShopID == shopID) return e.get();
    return nullptr;
}

const net::CSDailyChargeActCfgEntry* WelfareDataMgr::GetDailyTeHuiActCfgEntry(int32_t shopID) const {
    for (const auto& e : m_dailyTeHuiActCfgList)
        if (e->ShopID == shopID) return e.get();
    return nullptr;
}

// Returns the first match in the order the server sent, so further offers of the same type are not
// reached.
const net::CSDailyChargeActCfgEntry* WelfareDataMgr::GetDailyTeHuiActCfgByType(int32_t type) const {
    for (const auto& e : m_dailyTeHuiActCfgList)
        if (e->ShopType == type) return e.get();
    return nullptr;
}

bool WelfareDataMgr::CheckDailyTeHuiActRed() const {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kActDailyTeHui)) return false;
    for (const auto& cfg : m_dailyTeHuiActCfgList) {
        if (cfg->ShopType != kShopTypeFree) continue;
        const net::CSDailyChargeActDataEntry* data = GetDailyTeHuiActDataEntry(cfg->ShopID);
        // A missing row counts as unclaimed. With a limit of 1, no row or a count of 0 lights the
        // dot and a count of 1 doesn't.
        if (data == nullptr || data->BuyCnt < cfg->LimitCnt) return true;
    }
    return false;
}

bool WelfareDataMgr::CheckHasBuyAnyNormalGift() const {
    // An entry the day reset left at 0 is no purchase.
    for (const auto& data : m_dailyTeHuiActDataList) {
        if (data->BuyCnt < 1) continue;
        const net::CSDailyChargeActCfgEntry* cfg = GetDailyTeHuiActCfgEntry(data->ShopID);
        // A purchase whose shop is no longer in the configuration has no known type and is passed
        // over.
        if (cfg != nullptr && cfg->ShopType == kShopTypeNormal) return true;
    }
    return false;
}

// One normal purchase rules the pack out, whatever its own count. Otherwise it must be configured
// and below its limit: with a limit of 1, 0 bought gives true and 1 bought gives false.
bool WelfareDataMgr::CheckDailyTeHuiActCanBuyAll() const {
    if (CheckHasBuyAnyNormalGift()) return false;
    const net::CSDailyChargeActCfgEntry* all = GetDailyTeHuiActCfgByType(kShopTypeYiJian);
    if (all == nullptr) return false;
    const net::CSDailyChargeActDataEntry* data = GetDailyTeHuiActDataEntry(all->ShopID);
    return (data ? data->BuyCnt : 0) < all->LimitCnt;
}

void WelfareDataMgr::NotifyDailyTeHuiActCfg(const net::CSNotifyDailyChargeActConfig& cfg) {
    m_dailyTeHuiActCfgList.clear();
    // Bounded by both the announced count and the real list size, so a count larger than the list
    // can't read past its end.
    for (int32_t i = 0; i < cfg.DailyChargeCfgCnt && i < static_cast<int32_t>(cfg.DailyChargeCfgList.size()); ++i) {
        auto copy = std::make_unique<net::CSDailyChargeActCfgEntry>();
        cfg.DailyChargeCfgList[i].CopyTo(*copy);
        m_dailyTeHuiActCfgList.push_back(std::move(copy));
    }
    // Computed after the list is rebuilt, because the check walks that list, and before the event,
    // so listeners find the note up to date.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedDailyTeHui, CheckDailyTeHuiActRed());
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnDailyTeHuiActDataChange();
}

void WelfareDataMgr::NotifyDailyTeHuiActData(const net::CSNotifyDailyChargeActData& data) {
    for (int32_t i = 0; i < data.DailyChargeDataCnt && i < static_cast<int32_t>(data.DailyChargeDataList.size()); ++i) {
        const net::CSDailyChargeActDataEntry& entry = data.DailyChargeDataList[i];
        // Removing the old row first keeps one row per shop, which the lookup by ShopID relies on.
        // Shops absent from the push keep their counts, and updated ones move to the end: 7, 8
        // followed by a push for 7 gives 8, 7. If a push repeats a shop, its last row wins.
        std::erase_if(m_dailyTeHuiActDataList, [&](const auto& e) { return e->ShopID == entry.ShopID; });
        auto copy = std::make_unique<net::CSDailyChargeActDataEntry>();
        entry.CopyTo(*copy);
        m_dailyTeHuiActDataList.push_back(std::move(copy));
    }
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedDailyTeHui, CheckDailyTeHuiActRed());
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnDailyTeHuiActDataChange();
}

}  // namespace KyvGame
