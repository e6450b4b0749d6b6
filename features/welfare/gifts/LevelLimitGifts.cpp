// The level-limited gift families: one pair of notifications split by activity type into the daily,
// weekly and monthly store, the festival, super-welfare, new-welfare and rate-up pool stores, with
// their buy counts and red dots.
#include <memory>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/EventActivity.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame {

namespace {

constexpr uint32_t kGoodTypeFree = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_FREE);
// Returned for a gift type that belongs to no activity.
constexpr int32_t kActMax = 93;
constexpr int32_t kActNewGift = 43;

// An uninstalled hook means open, so the gates below pass when no hook is set.
bool FuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// Replaces the whole list and keeps the server's order, from which the super-welfare positions are
// derived.
void ReplaceList(WelfareDataMgr::GiftCfgList& list, const net::CSNotifyLevelLimitGiftCfg& res) {
    list.clear();
    for (int32_t i = 0; i < res.GiftCnt && i < static_cast<int32_t>(res.GiftDataList.size()); ++i) {
        auto copy = std::make_unique<net::CSLevelLimitGiftCfgEntry>();
        res.GiftDataList[i].CopyTo(*copy);
        list.push_back(std::move(copy));
    }
}

// A tier missing from the push loses its old count, and a repeated tier keeps the last one. The
// key is the tier alone, which works because each of these stores has its own map.
void ReplaceCounts(std::map<uint32_t, uint32_t>& counts, const net::CSNotifyLevelLimitGiftData& data) {
    counts.clear();
    for (int32_t i = 0; i < data.GiftCnt && i < static_cast<int32_t>(data.LevelLimitGiftList.size()); ++i)
        counts[data.LevelLimitGiftList[i].DangWei] = data.LevelLimitGiftList[i].BuyCnt;
}

}  // namespace

// 0 stands for an activity outside the daily, weekly and monthly stores.
int32_t WelfareDataMgr::GetGiftTypeByActivityType(int32_t activityType) {
    switch (activityType) {
        case 8: return 1;
        case 41: return 2;
        case 42: return 3;
        default: return 0;
    }
}

// The inverse for gift types 1 to 3 only. The fallbacks don't mirror each other: activity 43 maps
// to 0, and 0 maps back to kActMax, not to 43.
int32_t WelfareDataMgr::GetActivityTypeByGiftType(int32_t giftType) {
    switch (giftType) {
        case 1: return 8;
        case 2: return 41;
        case 3: return 42;
        default: return kActMax;
    }
}

// Positions start at 1, so 0 can mean that the tier is not configured.
int32_t WelfareDataMgr::GetSuperWelfareGiftSortIndex(uint32_t dangwei) const {
    auto it = m_superWelfarecfgSortIndexDic.find(dangwei);
    return it == m_superWelfarecfgSortIndexDic.end() ? 0 : it->second;
}

// Both keys are needed: the daily, weekly and monthly entries share one list, and the same tier
// number can occur in more than one store.
const net::CSLevelLimitGiftCfgEntry* WelfareDataMgr::GetLimitGiftCfgEntry(uint32_t giftType, uint32_t dangwei) const {
    for (const auto& e : m_limitGiftAllCfgs)
        if (e->GiftType == giftType && e->DangWei == dangwei) return e.get();
    return nullptr;
}

// The limit is strict: with a maximum of 2, one taken still leaves something and two taken don't.
bool WelfareDataMgr::FreeAndLeft(const GiftCfgList& list, const std::map<uint32_t, uint32_t>& counts) {
    for (const auto& e : list)
        if (e->GoodType == kGoodTypeFree && CountOf(counts, e->DangWei) < e->MaxBuyCnt) return true;
    return false;
}

// Counts for these three stores are kept by goods id, not by tier, matching how
// HandLevelLimitGiftData files them.
bool WelfareDataMgr::CheckLevelLimitGiftRed(uint32_t giftType) const {
    for (const auto& e : m_limitGiftAllCfgs)
        if (e->GoodType == kGoodTypeFree && e->GiftType == giftType && GetBuyCntByGoodsID(e->GoodID) < e->MaxBuyCnt) return true;
    return false;
}

// Each note needs both a free gift left and its function open. The gate is read at this moment, so
// after a function opens or closes the notes stay as they were until this runs again.
void WelfareDataMgr::RefreshGiftRedDot() {
    RedNoteMgr& red = RedNoteMgr::Instance();
    red.SetNotifyValue(RedNoteNotify::RedDailyGift, CheckLevelLimitGiftRed(1) && FuncOpen(357));
    red.SetNotifyValue(RedNoteNotify::RedWeeklyGift, CheckLevelLimitGiftRed(2) && FuncOpen(371));
    red.SetNotifyValue(RedNoteNotify::RedMonthlyGift, CheckLevelLimitGiftRed(3) && FuncOpen(372));
}

bool WelfareDataMgr::CheckNewWelfareDailyGiftRed() const {
    return FuncOpen(378) && ActivityDataMgr::Instance().IsActivtyOpen(kActNewGift) && FreeAndLeft(m_newGiftCfgs, m_newGiftDatas);
}

void WelfareDataMgr::RefreshNewWelfareRed() { RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedNewGift, CheckNewWelfareDailyGiftRed()); }

// No function or activity gate here, unlike the new-welfare check. The push branches for this
// store and the rate-up pool set no note, so whoever shows a dot has to ask.
bool WelfareDataMgr::CheckSuperWelfareDailyGiftRed() const { return FreeAndLeft(m_superWelfareGiftCfgs, m_superWelfareGiftDatas); }

bool WelfareDataMgr::CheckUpPoolDailyGiftRed() const { return FreeAndLeft(m_upPoolSaleGiftCfgs, m_upPoolSaleGiftDatas); }

// Being of the free type is not enough when a currency is set: the price must also be 0. With a
// maximum of 2, currency type 3 at price 10 never lights, while price 0 with one taken does.
bool WelfareDataMgr::CheckLevelLimitRedPoint(const net::CSLevelLimitGiftCfgEntry& entry) const {
    if (entry.GoodType != kGoodTypeFree) return false;
    const bool left = GetFestLimitBuyCntByDangwei(entry.DangWei) < entry.MaxBuyCnt;
    return entry.CurrencyType == 0 ? left : left && entry.CurrencyCnt == 0;
}

bool WelfareDataMgr::CheckFestLevelLimitHasRedPoint() const {
    for (const auto& e : m_festLimitGiftAllCfgs)
        if (CheckLevelLimitRedPoint(*e)) return true;
    return false;
}

void WelfareDataMgr::UpdataLevelLimitGiftRes(const net::CSNotifyLevelLimitGiftCfg* res) {
    if (res == nullptr) return;
    IWelfareUI* ui = GameEvent::Get<IWelfareUI>();
    switch (res->ActivityType) {
        case 8:
        case 41:
        case 42: {
            const auto g = static_cast<uint32_t>(GetGiftTypeByActivityType(static_cast<int32_t>(res->ActivityType)));
            // Clears just the store this push belongs to, since the other two live in the same
            // list. The new entries go to the end: gift types 1, 1, 3, 2 followed by a weekly push
            // of two become 1, 1, 3, 2, 2.
            std::erase_if(m_limitGiftAllCfgs, [g](const auto& e) { return e->GiftType == g; });
            // Every received entry is appended whatever its own gift type.
            for (int32_t i = 0; i < res->GiftCnt && i < static_cast<int32_t>(res->GiftDataList.size()); ++i) {
                auto copy = std::make_unique<net::CSLevelLimitGiftCfgEntry>();
                res->GiftDataList[i].CopyTo(*copy);
                m_limitGiftAllCfgs.push_back(std::move(copy));
            }
            RefreshGiftRedDot();
            if (ui) ui->UpdataLevelLimitGift();
            break;
        }
        case 28:
            ReplaceList(m_superWelfareGiftCfgs, *res);
            m_superWelfarecfgSortIndexDic.clear();
            // try_emplace keeps the first position of a repeated tier: tiers 5, 3, 5 give 5 the
            // position 1 and 3 the position 2. The map is cleared beforehand because old positions
            // would otherwise win.
            for (size_t i = 0; i < m_superWelfareGiftCfgs.size(); ++i)
                m_superWelfarecfgSortIndexDic.try_emplace(m_superWelfareGiftCfgs[i]->DangWei, static_cast<int32_t>(i + 1));
            if (ui) ui->UpdateSuperWelfareGift();
            break;
        case 34:
            ReplaceList(m_upPoolSaleGiftCfgs, *res);
            if (ui) ui->UpdateUpPoolGiftCfg();
            break;
        case 43:
            ReplaceList(m_newGiftCfgs, *res);
            if (ui) ui->UpdateNewWelfareGift();
            RefreshNewWelfareRed();
            break;
        case 50: ReplaceList(m_festLimitGiftAllCfgs, *res); break;
        default: break;
    }
}

// The daily, weekly and monthly counts need their configuration to have arrived first, as they are
// filed under its goods id. The other stores key their counts by tier and accept them in either
// order.
void WelfareDataMgr::HandLevelLimitGiftData(const net::CSNotifyLevelLimitGiftData* data) {
    if (data == nullptr) return;
    IWelfareUI* ui = GameEvent::Get<IWelfareUI>();
    switch (data->ActivityType) {
        case 8:
        case 41:
        case 42:
            // Counts whose tier has no configuration yet are dropped.
            for (int32_t i = 0; i < data->GiftCnt && i < static_cast<int32_t>(data->LevelLimitGiftList.size()); ++i) {
                // Merged into the existing counts, where the other branches replace theirs. For
                // example, gift type 1, tier 1, configured with goods id 101, stores its count
                // under 101. Configuration pushes don't touch this map, so the counts outlive a
                // replaced list.
                const net::CSLevelLimitGiftEntry& e = data->LevelLimitGiftList[i];
                if (const net::CSLevelLimitGiftCfgEntry* cfg = GetLimitGiftCfgEntry(e.GiftType, e.DangWei))
                    m_limitGiftAllDatas[cfg->GoodID] = e.BuyCnt;
            }
            RefreshGiftRedDot();
            if (ui) ui->UpdataLevelLimitGift();
            break;
        case 28:
            ReplaceCounts(m_superWelfareGiftDatas, *data);
            if (ui) ui->UpdateSuperWelfareGift();
            break;
        case 34:
            ReplaceCounts(m_upPoolSaleGiftDatas, *data);
            if (ui) ui->UpdateUpPoolGiftData();
            break;
        case 43:
            ReplaceCounts(m_newGiftDatas, *data);
            RefreshNewWelfareRed();
            if (ui) ui->UpdateNewWelfareGift();
            break;
        case 50:
            ReplaceCounts(m_festLimitGiftDatas, *data);
            RefreshGiftRedDot();
            // The festival store is shown through a different event interface, so the welfare one
            // fetched above is not used here.
            if (auto* holiday = GameEvent::Get<IHolidayActUI>()) {
                holiday->UpdataLevelLimitGift();
                holiday->UpdataLimitChargeData();
            }
            break;
        default: break;
    }
}

}  // namespace KyvGame
