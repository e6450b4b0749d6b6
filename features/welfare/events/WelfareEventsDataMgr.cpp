// The welfare data centre's continuous charge, hero recruit, novice online and store-review stores.

#include "features/welfare/core/WelfareDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukPlatform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

namespace {

// Looked up on each use and may be null, so callers test it before raising an event.
IWelfareUI* EventsUI() { return GameEvent::Get<IWelfareUI>(); }

// Merge by id: the stored entry of the id is removed and the new copy appended.
template <class L, class E, class K>
void MergeMovingToEnd(L& list, const E& e, K key) {
    // Merging id 2 into 1, 2, 3 gives 1, 3, 2. The new entry must not refer into the list, because
    // it is copied only after the old one is erased.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& x) { return key(*x) == key(e); }), list.end());
    list.push_back(WelfareNet::CopyOf(e));
}

}  // namespace

// Resets only the collect activity's config, progress and round state; the stores further down are
// left alone.
void WelfareDataMgr::ClearCollectActData() {
    m_collectActBaseCfgEntryList.clear();
    m_collectActCfgEntryList.clear();
    m_collectActTaskDataList.clear();
    m_activityType = m_activitySubId = 0;
    m_nowActRound = 0;
    m_nowActAwardReceivedRoundList.clear();
}

// ---- continuous charge

void WelfareDataMgr::UpdateLianXuChargeCfg(const net::CSNotifyLianXuChargeActCfg& cfg) {
    // A new config replaces the old one whole, so entry and list pointers handed out earlier are
    // invalid from here on.
    m_lianXuChargeCfgDIc.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const LianXuEntry& e = cfg.LianXuChargeActCfgList[static_cast<size_t>(i)];
        // The tiers sit in a sequence of pairs rather than a sorted map, which keeps them in the
        // order the server first names them. Entries at tiers 6, 30, 6 give two groups, with the
        // first holding two days.
        auto it = std::find_if(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(), [&](const auto& kv) { return kv.first == e.RMBDangWei; });
        if (it == m_lianXuChargeCfgDIc.end()) it = m_lianXuChargeCfgDIc.insert(m_lianXuChargeCfgDIc.end(), {e.RMBDangWei, LianXuList{}});
        it->second.push_back(WelfareNet::CopyOf(e));
    }
    LianxuChargeOpenTime = cfg.OpenTime;
    LianxuChargeEndTime = cfg.EndTime;
    LianxuChargeDelayTime = cfg.DelayTime;
    // The red mark is worked out from the stored config, so it is set after the store is filled
    // and before the windows are told to redraw.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedLianXuGift, CheckLianXuRedNode());
    if (IWelfareUI* e = EventsUI()) e->RefreshLianXuCharge();
}

void WelfareDataMgr::UpdateLianXuChargeData(const net::CSNotifyLianXuChargeActData& data) {
    // The whole record set is replaced, not merged, so each push must carry every charged day.
    m_lianXuChargeActData = WelfareNet::CopyOf(data);
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedLianXuGift, CheckLianXuRedNode());
    if (IWelfareUI* e = EventsUI()) e->RefreshLianXuCharge();
}

void WelfareDataMgr::UpdateLianXuChargeAwardData(const net::CSNotifyLianXuChargeAwardData& data) {
    m_lianXuChargeAwardData = WelfareNet::CopyOf(data);
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedLianXuGift, CheckLianXuRedNode());
    if (IWelfareUI* e = EventsUI()) e->RefreshLianXuCharge();
}

// Null for an unknown tier. The pointer is good only until the next config push.
const WelfareDataMgr::LianXuList* WelfareDataMgr::GetLianXuChargeListByDangWei(int32_t tier) const {
    auto it = std::find_if(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(), [&](const auto& kv) { return kv.first == tier; });
    return it == m_lianXuChargeCfgDIc.end() ? nullptr : &it->second;
}

const WelfareDataMgr::LianXuEntry* WelfareDataMgr::GetLianXuChargeActCfgEntry(int32_t day, int32_t tier) const {
    const LianXuList* list = GetLianXuChargeListByDangWei(tier);
    if (list == nullptr) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e->DayIdx == day; });
    return it == list->end() ? nullptr : it->get();
}

// Any charge of at least the tier's amount counts: 30 on day 2 satisfies that day's entries at
// tiers 6 and 30, but not at 98. Until charge data arrives the answer is no.
bool WelfareDataMgr::CheckDayHasCharge(const LianXuEntry* entry) const {
    if (entry == nullptr || !m_lianXuChargeActData) return false;
    const auto& d = *m_lianXuChargeActData;
    for (int32_t i = 0; i < d.DailyChargeRecordCnt; ++i)
        if (d.DailyChargeRecordList[static_cast<size_t>(i)].Day == entry->DayIdx && d.DailyChargeRecordList[static_cast<size_t>(i)].RMB >= entry->RMBDangWei)
            return true;
    return false;
}

// Returns the amount recorded for the entry's day whatever its tier, so it can be short of the
// tier; 0 when the day has no record.
int32_t WelfareDataMgr::CheckDayHasChargeValue(const LianXuEntry* entry) const {
    if (entry == nullptr || !m_lianXuChargeActData) return 0;
    const auto& d = *m_lianXuChargeActData;
    for (int32_t i = 0; i < d.DailyChargeRecordCnt; ++i)
        if (d.DailyChargeRecordList[static_cast<size_t>(i)].Day == entry->DayIdx) return d.DailyChargeRecordList[static_cast<size_t>(i)].RMB;
    return 0;
}

// Awards are recorded per day and tier, so taking day 2 at tier 6 leaves day 2 at tier 30
// unclaimed.
bool WelfareDataMgr::CheckDailyHasAward(const LianXuEntry* entry) const {
    if (entry == nullptr || !m_lianXuChargeAwardData) return false;
    const auto& a = *m_lianXuChargeAwardData;
    for (int32_t i = 0; i < a.DailyAwardRecordCnt; ++i) {
        const auto& r = a.DailyChargeAwardRecordList[static_cast<size_t>(i)];
        if (r.Day == entry->DayIdx && r.RMBDangWei == entry->RMBDangWei) return true;
    }
    return false;
}

// Award data must have arrived, because CheckDailyHasAward also answers false without it and a
// taken award would look claimable.
bool WelfareDataMgr::CheckDayCanAward(const LianXuEntry* entry) const {
    return entry != nullptr && m_lianXuChargeAwardData && CheckDayHasCharge(entry) && !CheckDailyHasAward(entry);
}

namespace {
// The latest day open for charging: one record per charged day, plus one once the next day has
// opened. Two records with IsOpenNextCharge set give day 3; without it, day 2.
int32_t ChargingDay(const net::CSNotifyLianXuChargeActData& d) { return d.DailyChargeRecordCnt + (d.IsOpenNextCharge != 0 ? 1 : 0); }
}  // namespace

// Days are open up to and including the charging day, so earlier days count as open too.
bool WelfareDataMgr::CheckDayIsOpen(const LianXuEntry* entry) const {
    return entry != nullptr && m_lianXuChargeActData && entry->DayIdx <= ChargingDay(*m_lianXuChargeActData);
}

// A day is lost when it lies before the charging day with no award taken or claimable. With
// charging day 3, a day 1 charge of 6 leaves tier 30 dead for day 1, while day 3 can still be
// charged.
bool WelfareDataMgr::CheckDayIsDied(const LianXuEntry* entry) const {
    return entry != nullptr && m_lianXuChargeActData && !CheckDayCanAward(entry) && !CheckDailyHasAward(entry) &&
           entry->DayIdx < ChargingDay(*m_lianXuChargeActData);
}

// Counts the days that reached the tier, without asking that they follow each other: charges of 6,
// 1 and 30 make two days at tier 6.
int32_t WelfareDataMgr::CheckDaysByDangWei(int32_t tier) const {
    if (!m_lianXuChargeActData) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < m_lianXuChargeActData->DailyChargeRecordCnt; ++i)
        if (m_lianXuChargeActData->DailyChargeRecordList[static_cast<size_t>(i)].RMB >= tier) ++n;
    return n;
}

// In the total records Day holds the number of days the award asks for, and it is matched together
// with the tier.
bool WelfareDataMgr::CheckTotalHasAward(int32_t tier, int32_t days) const {
    if (!m_lianXuChargeAwardData) return false;
    const auto& a = *m_lianXuChargeAwardData;
    for (int32_t i = 0; i < a.TotalAwardRecordCnt; ++i) {
        const auto& r = a.TotalChargeAwardRecordList[static_cast<size_t>(i)];
        if (r.Day == days && r.RMBDangWei == tier) return true;
    }
    return false;
}

// Needs at least that many qualifying days and no earlier claim: with three days charged at the
// tier, the awards for 2 and 3 days are both open until taken.
bool WelfareDataMgr::CheckCanGetTotalAward(int32_t tier, int32_t days) const {
    return m_lianXuChargeActData && CheckDaysByDangWei(tier) >= days && !CheckTotalHasAward(tier, days);
}

// Finds the last day of the tier that carries a total award, or 0 when the tier is unknown or has
// none.
int32_t WelfareDataMgr::GetFinalDay(int32_t tier) const {
    const LianXuList* list = GetLianXuChargeListByDangWei(tier);
    if (list == nullptr) return 0;
    // The scan runs from the back and trusts the order in which the server sent the days; the list
    // is not sorted here.
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->DaysBootyAwardList.AwardItemCnt > 0) return (*it)->DayIdx;
    return 0;
}

bool WelfareDataMgr::CheckFinalHasAward(int32_t tier) const { return CheckTotalHasAward(tier, GetFinalDay(tier)); }

bool WelfareDataMgr::CheckCanGetFinalAward(int32_t tier) const {
    return m_lianXuChargeActData && CheckDaysByDangWei(tier) >= GetFinalDay(tier) && !CheckFinalHasAward(tier);
}

// True when any day of the tier has something to claim, either its daily award or a total award
// attached to that day.
bool WelfareDataMgr::CheckCanAwardByDangWei(int32_t tier) const {
    const LianXuList* list = GetLianXuChargeListByDangWei(tier);
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [&](const auto& e) {
        return (e->DaysBootyAwardList.AwardItemCnt > 0 && CheckCanGetTotalAward(e->RMBDangWei, e->DayIdx)) || CheckDayCanAward(e.get());
    });
}

// Drives the red mark: one claimable award in any configured tier is enough, and an empty config
// gives none.
bool WelfareDataMgr::CheckLianXuRedNode() const {
    return std::any_of(m_lianXuChargeCfgDIc.begin(), m_lianXuChargeCfgDIc.end(), [&](const auto& kv) { return CheckCanAwardByDangWei(kv.first); });
}

// ---- hero recruit

void WelfareDataMgr::NotifyHeroRecruitActCfg(const net::CSNotifyHeroRecruitActCfg& cfg) {
    // The config is replaced whole, while the progress kept in m_heroRecruitActDataList stays and
    // is matched again by task id.
    m_heroRecruitActCfgList.clear();
    for (uint32_t i = 0; i < cfg.ActCfgCnt; ++i) m_heroRecruitActCfgList.push_back(WelfareNet::CopyOf(cfg.ActCfgList[i]));
    if (IWelfareUI* e = EventsUI()) e->OnHeroRecruitActDataChange();
}

void WelfareDataMgr::NotifyHeroRecruitActData(const net::CSNotifyHeroRecruitActData& data) {
    // A push may carry only the tasks that changed; entries for other ids are kept.
    for (uint32_t i = 0; i < data.TaskCnt; ++i)
        MergeMovingToEnd(m_heroRecruitActDataList, data.TaskList[i], [](const net::CSHeroRecruitActTaskEntry& x) { return x.TaskID; });
    if (IWelfareUI* e = EventsUI()) e->OnHeroRecruitActDataChange();
}

const net::CSHeroRecruitActTaskEntry* WelfareDataMgr::GetHeroRecruitActDataEntry(uint32_t taskID) const {
    auto it = std::find_if(m_heroRecruitActDataList.begin(), m_heroRecruitActDataList.end(), [&](const auto& e) { return e->TaskID == taskID; });
    return it == m_heroRecruitActDataList.end() ? nullptr : it->get();
}

// Walks the config rather than the progress, so leftover progress for a task no longer configured
// cannot light the mark. A task counts once its progress reaches HeroCnt and it is not yet taken.
bool WelfareDataMgr::CheckHeroRecruitRed() const {
    return std::any_of(m_heroRecruitActCfgList.begin(), m_heroRecruitActCfgList.end(), [&](const auto& cfg) {
        const net::CSHeroRecruitActTaskEntry* d = GetHeroRecruitActDataEntry(cfg->ActivityTaskID);
        return d != nullptr && d->IsGet == 0 && d->ProgressValue >= cfg->HeroCnt;
    });
}

// ---- novice online rewards

void WelfareDataMgr::NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActCfg& cfg) {
    m_noviceOnlineRewardActCfgList.clear();
    for (uint32_t i = 0; i < cfg.TaskCfgCnt; ++i) m_noviceOnlineRewardActCfgList.push_back(WelfareNet::CopyOf(cfg.TaskCfgList[i]));
    // Sorted by task id because the window shows its rows in list order, whatever order the server
    // sent.
    std::stable_sort(m_noviceOnlineRewardActCfgList.begin(), m_noviceOnlineRewardActCfgList.end(),
                     [](const auto& a, const auto& b) { return a->ActivityTaskID < b->ActivityTaskID; });
    if (IWelfareUI* e = EventsUI()) e->OnNoviceOnlineDataChange();
}

void WelfareDataMgr::NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActData& data) {
    // The online time, the highest unlocked task and the receive time form one snapshot;
    // NoviceNextUnlockSeconds extrapolates from them, so they must change together.
    m_noviceLastestOnlineTime = static_cast<float>(data.LastestOnlineTime);
    m_noviceOnlineMaxUnlockTaskID = data.MaxUnlockTaskID;
    NoviceDataRecvTime = TimeUtil::GetServerSeconds();
    // With TaskCnt 0 only the clock figures change and the earlier task states stay.
    for (uint32_t i = 0; i < data.TaskCnt; ++i)
        MergeMovingToEnd(m_noviceOnlineRewardActDataList, data.TaskList[i], [](const net::CSNoviceOnlineRewardDataEntry& x) { return x.ActivityTaskID; });
    if (IWelfareUI* e = EventsUI()) e->OnNoviceOnlineDataChange();
}

const net::CSNoviceOnlineRewardDataEntry* WelfareDataMgr::GetNoviceOnlineRewardActDataEntry(uint32_t taskID) const {
    auto it = std::find_if(m_noviceOnlineRewardActDataList.begin(), m_noviceOnlineRewardActDataList.end(),
                           [&](const auto& e) { return e->ActivityTaskID == taskID; });
    return it == m_noviceOnlineRewardActDataList.end() ? nullptr : it->get();
}

const net::CSNoviceOnlineRewardActCfgEntry* WelfareDataMgr::GetNoviceOnlineRewardActCfgEntry(uint32_t taskID) const {
    auto it = std::find_if(m_noviceOnlineRewardActCfgList.begin(), m_noviceOnlineRewardActCfgList.end(),
                           [&](const auto& e) { return e->ActivityTaskID == taskID; });
    return it == m_noviceOnlineRewardActCfgList.end() ? nullptr : it->get();
}

// Only configured tasks with a received state can light the mark; a task without data counts as
// not claimable.
bool WelfareDataMgr::CheckNoviceOnlineRewardActRed() const {
    return std::any_of(m_noviceOnlineRewardActCfgList.begin(), m_noviceOnlineRewardActCfgList.end(), [&](const auto& cfg) {
        const net::CSNoviceOnlineRewardDataEntry* d = GetNoviceOnlineRewardActDataEntry(cfg->ActivityTaskID);
        return d != nullptr && d->IsCan == 1;
    });
}

// A configured task without data counts as not received. With no tasks configured the result is
// true, as all_of gives for an empty range.
bool WelfareDataMgr::CheckNoviceOnlineRewardAllRecved() const {
    return std::all_of(m_noviceOnlineRewardActCfgList.begin(), m_noviceOnlineRewardActCfgList.end(), [&](const auto& cfg) {
        const net::CSNoviceOnlineRewardDataEntry* d = GetNoviceOnlineRewardActDataEntry(cfg->ActivityTaskID);
        return d != nullptr && d->IsGet == 1;
    });
}

std::optional<float> WelfareDataMgr::NoviceNextUnlockSeconds() const {
    // Unlocking follows task ids without gaps: with task 1 unlocked the next is 2, and after the
    // last task the lookup fails and there is no countdown.
    const net::CSNoviceOnlineRewardActCfgEntry* next = GetNoviceOnlineRewardActCfgEntry(m_noviceOnlineMaxUnlockTaskID + 1);
    if (next == nullptr) return std::nullopt;
    // Subtracted as integers first, because a float cannot hold every whole second of a large
    // clock value.
    const float since = static_cast<float>(static_cast<int64_t>(TimeUtil::GetServerSeconds()) - NoviceDataRecvTime);
    // A task at 600 s, with 500 s reported 30 s ago, opens in 600 - (500 + 30) = 70 s. The result
    // is negative when the task is already due, and callers must handle that.
    return static_cast<float>(next->Time) - (m_noviceLastestOnlineTime + since);
}

// ---- store review

void WelfareDataMgr::UpdateStoreCommentCfg(const net::CSStoreCommentGuideConfigNotify& cfg) {
    m_storeCommentCfg = WelfareNet::CopyOf(cfg);
    if (IWelfareUI* e = EventsUI()) e->UpdateStoreCommentConfig();
}

void WelfareDataMgr::UpdateStoreCommentData(const net::CSStoreCommentGuideDataNotify& data) {
    m_storeCommentData = WelfareNet::CopyOf(data);
    if (IWelfareUI* e = EventsUI()) e->UpdateStoreCommentData();
}

// Both the config and the data must have arrived, so the page does not show a reviewed state
// before its reward list is known.
bool WelfareDataMgr::IsCommented() const { return m_storeCommentCfg && m_storeCommentData && m_storeCommentData->IsCommented != 0; }

// IsCommented has already checked that the data exists, so it must stay the first operand.
bool WelfareDataMgr::HaveStoreCommentAwardToGet() const { return IsCommented() && m_storeCommentData->IsGetAward == 0; }

bool WelfareDataMgr::IsGetAward() const { return m_storeCommentCfg && m_storeCommentData && m_storeCommentData->IsGetAward != 0; }

// Builds without the SDK pass on every platform, and so does iOS; what remains is an SDK build,
// which passes only on Android in the TW area.
bool WelfareDataMgr::StoreReviewPlatformAllowed() {
    if (!WukPlatform::IsSDKVersion() || WukPlatform::IsIosPlatform()) return true;
    return WukPlatform::IsAndroidPlatform() && WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::TW;
}

bool WelfareDataMgr::CheckStoreCommentFuncOpen() const {
    // With no hook installed the function counts as open, leaving the decision to the checks
    // below.
    const bool func = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kStoreCommentFunc, false);
    // The entry also needs review data from the server, and it closes for good once that data says
    // the reward was taken.
    return func && ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kStoreCommentActivity) && m_storeCommentData &&
           m_storeCommentData->IsGetAward == 0 && StoreReviewPlatformAllowed();
}

}  // namespace KyvGame
