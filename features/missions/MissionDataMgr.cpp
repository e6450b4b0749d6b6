/*
 * Keeps one role's mission state in memory: daily missions, achievements, challenge tasks and
 * reward offers. Server notifications are copied into entries the manager owns, then sorted or
 * regrouped, and most of them recompute a red point before an IMissionUI event tells the pages to
 * read again. Achievement infos are built from config first and the updates only fill those, so
 * RefreshInitData has to run before any achievement data arrives. Offers are held twice: the
 * stored notification says which missions are on offer, while m_rewardMissionEntries answers
 * whether each can be sent, is going or can be claimed.
 */
#include "features/missions/MissionDataMgr.h"

#include <algorithm>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Booty.h"
#include "core/app/DLogger.h"
#include "core/codec/ResBinReader.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/MonthCardTrack.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

bool FuncOpen(int32_t func) { return MissionFuncs::IsOpen(func); }

template <class E>
bool Claimable(const E& e) {
    // Any nonzero HaveDrawn blocks a claim here, while the sort below treats only the value 1 as
    // drawn.
    return e.CompleteTime != 0 && e.HaveDrawn == 0;
}

// Drawn first decides (exactly 1 counts), then done, then the id.
template <class E>
bool CanGetBefore(const E& a, uint32_t idA, const E& b, uint32_t idB) {
    // With id 1 drawn, id 3 unfinished and id 5 done but undrawn, the order comes out 5, 3, 1:
    // drawn entries sink, claimable ones rise, and the id settles the rest.
    const bool drawnA = a.HaveDrawn == 1, drawnB = b.HaveDrawn == 1;
    if (drawnA != drawnB) return drawnB;
    const bool doneA = a.CompleteTime != 0, doneB = b.CompleteTime != 0;
    if (doneA != doneB) return doneA;
    return idA < idB;
}

// Takes the event as a member pointer so the callers share one null test; when GameEvent has no
// IMissionUI to give, the event is dropped.
void RaiseMission(void (IMissionUI::*event)()) {
    if (auto* e = GameEvent::Get<IMissionUI>()) (e->*event)();
}

// Bounds a count that came with a message by the array it describes, so loops can index without a
// further check. For an array of 10, a count of -3 gives 0 and 40 gives 10. The wide signed
// parameter lets signed and unsigned 32-bit counts in without wrapping.
template <class T>
size_t Count(int64_t n, const T& array) {
    return static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(array.size())));
}

}  // namespace

// With no hook installed every function counts as open.
bool MissionFuncs::IsOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// ---- achievement info

MissionAchieveInfo::MissionAchieveInfo(uint32_t id) : m_id(id) {
    // The lookup can give null, which is why the methods below test m_baseConfig before using it.
    m_baseConfig = MissionAchieveConfigMgr::Instance().GetAchieveBaseConfig(id);
}

MissionAchieveInfo::~MissionAchieveInfo() = default;

std::vector<const ResDef::BootyConfig*> MissionAchieveInfo::Booties() const {
    // Only the first booty id is used, and 0 there means no award. The returned vector is the
    // caller's own, but the rows it points to are not.
    if (m_baseConfig == nullptr || m_baseConfig->BootyIDList[0] == 0) return {};
    auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(m_baseConfig->BootyIDList[0]));
    return rows ? *rows : std::vector<const ResDef::BootyConfig*>{};
}

// An achievement that has no entry yet counts as not drawn.
bool MissionAchieveInfo::HaveDrawn() const { return m_achieveEntry && m_achieveEntry->HaveDrawn != 0; }

// True only between completion and drawing: once the award is drawn this turns false again, so it
// does not answer whether the achievement was ever completed.
bool MissionAchieveInfo::IsDone() const { return m_achieveEntry && Claimable(*m_achieveEntry); }

// The entry is allocated once and overwritten afterwards, so its address stays the same from one
// update to the next.
void MissionAchieveInfo::Update(const net::CSAchieveEntry& entry) {
    if (!m_achieveEntry) m_achieveEntry = std::make_unique<net::CSAchieveEntry>();
    entry.CopyTo(*m_achieveEntry);
}

// Negative puts this one first: undrawn before drawn, then claimable before unfinished, then the
// lower SortNO. A missing config sorts as 0, and 0 is returned when all three agree.
int MissionAchieveInfo::CompareTo(const MissionAchieveInfo& other) const {
    if (HaveDrawn() != other.HaveDrawn()) return HaveDrawn() ? 1 : -1;
    if (IsDone() != other.IsDone()) return IsDone() ? -1 : 1;
    const int32_t a = m_baseConfig ? m_baseConfig->SortNO : 0, b = other.m_baseConfig ? other.m_baseConfig->SortNO : 0;
    return a < b ? -1 : a > b ? 1 : 0;
}

// ---- module

MissionDataMgr::MissionDataMgr() { RefreshInitData(); }

MissionDataMgr::~MissionDataMgr() = default;

// Destroys the old infos, so raw pointers to them, such as those in m_achievesDic, must be dropped
// before this runs. The new infos carry no entry until an update fills them.
void MissionDataMgr::RefreshInitData() {
    m_achieveInfos.clear();
    for (const auto& row : MissionAchieveConfigMgr::Instance().AchieveBaseConfigs().RawList())
        if (row) m_achieveInfos.push_back(std::make_unique<MissionAchieveInfo>(row->ID));
}

// m_achievesDic is cleared before RefreshInitData frees the infos it points to. Neither the red
// points nor the pages are told from here.
void MissionDataMgr::OnRoleLogout() {
    m_dailyMissionList.clear();
    m_dailyMissionActiceDegree = 0;
    m_dailyMissionActiveBoxList.clear();
    m_achievesDic.clear();
    m_rewardMissionEntries.clear();
    m_challengeMissionList.clear();
    m_offerRewardConfig.reset();
    m_offerRewardData.reset();
    IsOfferRewardClickRedPointDirty = false;
    RefreshInitData();
}

bool MissionDataMgr::HoldsRoleData() const {
    // The infos exist from config even with no role, so only an attached entry counts as role
    // data.
    const bool anyAchieve = std::any_of(m_achieveInfos.begin(), m_achieveInfos.end(), [](const auto& i) { return i->AchieveEntry() != nullptr; });
    return !m_dailyMissionList.empty() || m_dailyMissionActiceDegree != 0 || !m_dailyMissionActiveBoxList.empty() || anyAchieve ||
           !m_achievesDic.empty() || !m_rewardMissionEntries.empty() || !m_challengeMissionList.empty() || m_offerRewardConfig ||
           m_offerRewardData || IsOfferRewardClickRedPointDirty;
}

// FullList of 1 replaces the list, any other value merges by MissionID. Holding 1 and 2, a partial
// notification with 2 and 3 leaves 1 as it was, overwrites 2 and adds 3.
void MissionDataMgr::UpdateMissionData(const net::CSDailyMissionNotify& data) {
    const size_t n = Count(data.DailyMissionCnt, data.DailyMissionList);
    if (data.FullList == 1) m_dailyMissionList.clear();
    for (size_t i = 0; i < n; ++i) {
        const net::CSDailyMissionEntry& src = data.DailyMissionList[i];
        net::CSDailyMissionEntry* held = nullptr;
        // A full list has just been emptied, so there is nothing older to look for and each source
        // entry gets a slot of its own.
        if (data.FullList != 1)
            for (auto& e : m_dailyMissionList)
                if (e->MissionID == src.MissionID) {
                    held = e.get();
                    break;
                }
        if (held == nullptr) {
            m_dailyMissionList.push_back(std::make_unique<net::CSDailyMissionEntry>());
            held = m_dailyMissionList.back().get();
        }
        src.CopyTo(*held);
    }
    // Sorting comes after the merge because an overwritten entry may have become claimable or
    // drawn and has to move.
    SortByCanGet(m_dailyMissionList);
    CheckDailyMissionRedPoint();
    RaiseMission(&IMissionUI::RefreshMissionPage);
}

// The boxes are replaced as a whole on each notification. They share the daily red point with the
// missions, so that is recomputed here too.
void MissionDataMgr::UpdateMissionActiveData(const net::CSDailyMissionActiveDataNotify& data) {
    m_dailyMissionActiceDegree = data.ActiveDegree;
    m_dailyMissionActiveBoxList.clear();
    // Copied: the package is reused once its handlers return.
    for (size_t i = 0; i < Count(data.ActiveAwardNum, data.ActiveAwardList); ++i) {
        auto box = std::make_unique<net::CSDailyMissionActiveEntry>();
        data.ActiveAwardList[i].CopyTo(*box);
        m_dailyMissionActiveBoxList.push_back(std::move(box));
    }
    CheckDailyMissionRedPoint();
    RaiseMission(&IMissionUI::RefreshMissionPage);
}

// A full achievement update: each info ends up with an entry, either from the list or a blank one,
// and list entries whose id matches no info are ignored.
void MissionDataMgr::Update(std::span<const net::CSAchieveEntry> list, int count) {
    // Indexes stand in for the swaps of the notification's array, which is not ours to reorder.
    std::vector<size_t> order;
    // Takes the smaller of the span and the count; a negative count is raised to 0 before the
    // cast, which would otherwise turn it into a huge size.
    for (size_t i = 0; i < std::min(list.size(), static_cast<size_t>(std::max(count, 0))); ++i) order.push_back(i);
    size_t remaining = order.size();
    // Only AchieveID is ever written to it, so its other fields keep the values they were
    // constructed with.
    static net::CSAchieveEntry atelicAchieveTmp;
    for (auto& info : m_achieveInfos) {
        const net::CSAchieveEntry* taken = nullptr;
        // A match is moved behind remaining so later infos scan fewer indexes, and pos stays put
        // because an untested index has just moved into it. With ids 7, 4, 7 and info 7, index 0
        // is taken first, then index 2 arrives at pos 0 and replaces it, leaving only the 4 for
        // later infos.
        for (size_t pos = 0; pos < remaining;) {
            if (list[order[pos]].AchieveID == info->ID()) {
                taken = &list[order[pos]];
                --remaining;
                Swap(order, pos, remaining);
                continue;
            }
            ++pos;
        }
        if (taken != nullptr) {
            info->Update(*taken);
        } else {
            // An achievement missing from a full list is overwritten with the blank entry, so
            // progress from an earlier list does not linger.
            atelicAchieveTmp.AchieveID = info->ID();
            info->Update(atelicAchieveTmp);
        }
    }
    RefreshAchieve();
}

// Infos the list does not name keep their entries, and unknown ids are skipped. A count of 0 or
// less returns early, so the groups, red point and page are left alone.
void MissionDataMgr::UpdateIncrement(std::span<const net::CSAchieveEntry> list, int count) {
    if (count <= 0) return;
    for (size_t i = 0; i < std::min(list.size(), static_cast<size_t>(count)); ++i)
        if (MissionAchieveInfo* info = GetAchieveInfo(list[i].AchieveID)) info->Update(list[i]);
    RefreshAchieve();
}

// The pointer belongs to m_achieveInfos and dangles once RefreshInitData rebuilds that list.
MissionAchieveInfo* MissionDataMgr::GetAchieveInfo(uint32_t id) const {
    for (const auto& info : m_achieveInfos)
        if (info->ID() == id) return info.get();
    return nullptr;
}

// Picks one achievement to show for each pair of Classify and ClassifySubType: the first undrawn
// one in m_achieveInfos order, or the last one if all are drawn. It must run after entries change,
// since the choice depends on HaveDrawn.
void MissionDataMgr::RefreshAchieve() {
    m_achievesDic.clear();
    for (auto& info : m_achieveInfos) {
        if (info->AchieveEntry() == nullptr) continue;
        // Infos without a config all share key 0 and so compete for a single place.
        const uint64_t key = info->m_baseConfig ? ProtoBase::ResBinKeys::Make64Key(info->m_baseConfig->Classify, info->m_baseConfig->ClassifySubType) : 0;
        auto it = std::find_if(m_achievesDic.begin(), m_achievesDic.end(), [key](const auto& p) { return p.first == key; });
        if (it == m_achievesDic.end()) {
            m_achievesDic.emplace_back(key, info.get());
        } else if (it->second->HaveDrawn()) {
            it->second = info.get();
        }
    }
    CheckAchieveRedPoint();
    RaiseMission(&IMissionUI::RefreshAchievePage);
}

// There is no partial form here: the tasks are rebuilt from each notification, which frees the
// entries held before.
void MissionDataMgr::UpdateChallengeMissionData(const net::CSNotifyYueKaTaskData& data) {
    m_challengeMissionList.clear();
    for (size_t i = 0; i < Count(data.TaskCnt, data.TaskList); ++i) {
        auto e = std::make_unique<net::CSYueKaTaskEntry>();
        data.TaskList[i].CopyTo(*e);
        m_challengeMissionList.push_back(std::move(e));
    }
    SortByCanGet(m_challengeMissionList);
    CheckChallengeRedPoint();
    RaiseMission(&IMissionUI::RefreshChallengeMissionPage);
}

// The entry stays at its address through partial updates and sorting, but a full list or a logout
// frees it.
const net::CSDailyMissionEntry* MissionDataMgr::GetDailyMissionEntry(uint32_t missionID) const {
    for (const auto& e : m_dailyMissionList)
        if (e->MissionID == missionID) return e.get();
    return nullptr;
}

// The highest ActiveDegree among the boxes, whatever their order; 0 when there are none.
uint32_t MissionDataMgr::GetAllActiveDegree() const {
    uint32_t most = 0;
    for (const auto& b : m_dailyMissionActiveBoxList) most = std::max(most, b->ActiveDegree);
    return most;
}

// Sorts a copy, so m_achievesDic keeps its grouping order. The infos themselves are still owned by
// m_achieveInfos.
std::vector<MissionAchieveInfo*> MissionDataMgr::GetShowAchieveList() const {
    std::vector<MissionAchieveInfo*> list;
    for (const auto& p : m_achievesDic) list.push_back(p.second);
    SortByCanGet(list);
    return list;
}

bool MissionDataMgr::IsQuickGetDailyAward() const {
    return std::any_of(m_dailyMissionList.begin(), m_dailyMissionList.end(), [](const auto& e) { return Claimable(*e); });
}

// Looks only at the achievement shown for each group, so a claimable one standing behind an
// undrawn earlier one does not count yet.
bool MissionDataMgr::IsQuickGetAward() const {
    for (const MissionAchieveInfo* info : GetShowAchieveList())
        if (info->AchieveEntry() && Claimable(*info->AchieveEntry())) return true;
    return false;
}

bool MissionDataMgr::IsQuickGetChallengeAward() const {
    return std::any_of(m_challengeMissionList.begin(), m_challengeMissionList.end(), [](const auto& e) { return Claimable(*e); });
}

void MissionDataMgr::CheckDailyMissionRedPoint() const {
    const bool boxes = std::any_of(m_dailyMissionActiveBoxList.begin(), m_dailyMissionActiveBoxList.end(), [](const auto& b) { return Claimable(*b); });
    // The function's open state is part of the value, so a closed function turns the note off even
    // with awards waiting.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedMissionPage, FuncOpen(MissionFuncs::Task) && (IsQuickGetDailyAward() || boxes));
}

void MissionDataMgr::CheckAchieveRedPoint() const {
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::MissionAchievePage, FuncOpen(MissionFuncs::TaskAchieve) && IsQuickGetAward());
}

void MissionDataMgr::CheckChallengeRedPoint() const {
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::MissionChallengePage, FuncOpen(MissionFuncs::YueKaTask) && IsQuickGetChallengeAward());
}

void MissionDataMgr::SortByCanGet(std::vector<std::unique_ptr<net::CSDailyMissionEntry>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return CanGetBefore(*a, a->MissionID, *b, b->MissionID); });
}

void MissionDataMgr::SortByCanGet(std::vector<std::unique_ptr<net::CSYueKaTaskEntry>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return CanGetBefore(*a, a->MissionID, *b, b->MissionID); });
}

void MissionDataMgr::SortByCanGet(std::vector<MissionAchieveInfo*>& list) {
    // Stands in for infos without an entry, so they can be compared like the rest by their own id.
    static const net::CSAchieveEntry none;
    std::stable_sort(list.begin(), list.end(), [](const MissionAchieveInfo* a, const MissionAchieveInfo* b) {
        const net::CSAchieveEntry& ea = a->AchieveEntry() ? *a->AchieveEntry() : none;
        const net::CSAchieveEntry& eb = b->AchieveEntry() ? *b->AchieveEntry() : none;
        return CanGetBefore(ea, a->ID(), eb, b->ID());
    });
}

// ---- dispatch

void MissionDataMgr::UpdateOfferRewardConfig(const net::CSRewardMissionConfigNotify& data) {
    if (!m_offerRewardConfig) m_offerRewardConfig = std::make_unique<net::CSRewardMissionConfigNotify>();
    data.CopyTo(*m_offerRewardConfig);
    RaiseMission(&IMissionUI::UpdateOfferRewardConfig);
}

// Updates the held notification first and the per-mission entries second, because the red point
// and the pages read both.
void MissionDataMgr::UpdateOfferRewardData(const net::CSRewardMissionNotify* data) {
    if (data == nullptr) return;
    const size_t n = Count(data->MissionCnt, data->MissionList);
    // With no offer held there is nothing to merge into, so a first notification is taken whole
    // even when it is marked partial.
    if (data->FullList != 0 || !m_offerRewardData) {
        if (!m_offerRewardData) m_offerRewardData = std::make_unique<net::CSRewardMissionNotify>();
        data->CopyTo(*m_offerRewardData);
    } else {
        // A partial list changes its missions inside the offer held, so the offer keeps its others.
        net::CSRewardMissionNotify& held = *m_offerRewardData;
        held.LatestFreeRefreshTime = data->LatestFreeRefreshTime;
        held.IsCanFreeRefresh = data->IsCanFreeRefresh;
        held.PaidRefreshTimes = data->PaidRefreshTimes;
        held.RefreshCnt = data->RefreshCnt;
        for (size_t i = 0; i < n; ++i) {
            const net::CSRewardMissionEntry& src = data->MissionList[i];
            const size_t cnt = Count(held.MissionCnt, held.MissionList);
            // cnt marks not found. With 3 missions held, an unknown id leaves at on 3, MissionCnt
            // becomes 4 and the copy fills slot 3; a known id overwrites its own slot and the
            // count stays.
            size_t at = cnt;
            for (size_t j = 0; j < cnt; ++j)
                if (held.MissionList[j].MissionID == src.MissionID) at = j;
            if (at == cnt) {
                // The array has a fixed number of slots here, so a new mission is left out of a
                // full offer, though the loop below still records its entry.
                if (cnt >= held.MissionList.size()) continue;
                held.MissionCnt = static_cast<int32_t>(cnt + 1);
            }
            src.CopyTo(held.MissionList[at]);
        }
    }
    // Entries missing from a partial notification survive it, so their start times and reward
    // state can still be looked up.
    if (data->FullList != 0) m_rewardMissionEntries.clear();
    for (size_t i = 0; i < n; ++i) {
        const net::CSRewardMissionEntry& src = data->MissionList[i];
        net::CSRewardMissionEntry* held = nullptr;
        if (data->FullList == 0)
            for (auto& e : m_rewardMissionEntries)
                if (e->MissionID == src.MissionID) {
                    held = e.get();
                    break;
                }
        if (held == nullptr) {
            m_rewardMissionEntries.push_back(std::make_unique<net::CSRewardMissionEntry>());
            held = m_rewardMissionEntries.back().get();
        }
        src.CopyTo(*held);
    }
    CheckRewardMissionRed();
    RaiseMission(&IMissionUI::UpdateOfferRewardData);
}

// A view into the held notification, not a copy: a later update changes what it shows, and logout
// frees it. Empty when no offer is held.
std::span<const net::CSRewardMissionEntry> MissionDataMgr::OfferList() const {
    if (!m_offerRewardData) return {};
    return std::span<const net::CSRewardMissionEntry>(m_offerRewardData->MissionList.data(),
                                                      Count(m_offerRewardData->MissionCnt, m_offerRewardData->MissionList));
}

const net::CSRewardMissionEntry* MissionDataMgr::GetRewardMissionEntry(uint32_t missionId) const {
    for (const auto& e : m_rewardMissionEntries)
        if (e->MissionID == missionId) return e.get();
    return nullptr;
}

const net::CSRewardMissionConfigEntry* MissionDataMgr::GetConfigByMissionID(uint32_t missionID) const {
    if (!m_offerRewardConfig) return nullptr;
    for (size_t i = 0; i < Count(m_offerRewardConfig->MissionConfigCnt, m_offerRewardConfig->MissionConfigList); ++i)
        if (m_offerRewardConfig->MissionConfigList[i].MissionID == missionID) return &m_offerRewardConfig->MissionConfigList[i];
    return nullptr;
}

// Both times are widened to signed before subtracting, so a start ahead of the server clock gives
// a small negative number. Start 110 at time 100 gives -10, which counts as still going.
int64_t MissionDataMgr::Elapsed(const net::CSRewardMissionEntry& entry) {
    return static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(entry.StartTime);
}

// A StartTime of 0 means not sent, and so does having no entry at all.
bool MissionDataMgr::CheckRewardMissionCanSend(uint32_t missionId) const {
    const net::CSRewardMissionEntry* e = GetRewardMissionEntry(missionId);
    return e == nullptr || e->StartTime == 0;
}

// Splits a sent mission's life with CheckRewardMissionCanGet at RequiredTime: for 600 seconds, 599
// elapsed is still going and 600 can be claimed. Without a config row it is neither.
bool MissionDataMgr::CheckRewardMissionIsGoing(uint32_t missionId) const {
    const net::CSRewardMissionEntry* e = GetRewardMissionEntry(missionId);
    if (e == nullptr || e->StartTime == 0) return false;
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(missionId);
    return row != nullptr && Elapsed(*e) < static_cast<int64_t>(row->RequiredTime);
}

bool MissionDataMgr::CheckRewardMissionCanGet(uint32_t missionId) const {
    const net::CSRewardMissionEntry* e = GetRewardMissionEntry(missionId);
    if (e == nullptr || e->RewardReceived == 1 || e->StartTime == 0) return false;
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(missionId);
    return row != nullptr && Elapsed(*e) >= static_cast<int64_t>(row->RequiredTime);
}

bool MissionDataMgr::CheckRewardMissionGotReward(uint32_t missionId) const {
    const net::CSRewardMissionEntry* e = GetRewardMissionEntry(missionId);
    return e != nullptr && e->RewardReceived == 1;
}

// False with no offer held, but true for an offer with no missions, which then also keeps the free
// refresh red point off.
bool MissionDataMgr::IsAllTaskGoing() const {
    if (!m_offerRewardData) return false;
    for (const net::CSRewardMissionEntry& m : OfferList())
        if (!CheckRewardMissionIsGoing(m.MissionID)) return false;
    return true;
}

int MissionDataMgr::GetCanSendTaskNum() const {
    int n = 0;
    for (const net::CSRewardMissionEntry& m : OfferList())
        if (CheckRewardMissionCanSend(m.MissionID)) ++n;
    return n;
}

// Counts listed missions that are unsent or already rewarded as replaceable, then caps the result
// by RefreshMissionNum. With 6 listed, 2 of them occupied, a maximum of 6 and a refresh number of
// 5, free is 4 and the result is min(5, 6 + 4 - 6) = 4.
int64_t MissionDataMgr::GetCanRefreshTaskNum() const {
    if (!m_offerRewardData) return 0;
    int64_t free = 0;
    for (const net::CSRewardMissionEntry& m : OfferList()) {
        const net::CSRewardMissionEntry* e = GetRewardMissionEntry(m.MissionID);
        if (e == nullptr || e->StartTime == 0 || e->RewardReceived == 1) ++free;
    }
    const int64_t refreshNum = m_offerRewardConfig ? m_offerRewardConfig->RefreshMissionNum : 0;
    const int64_t numMax = m_offerRewardConfig ? m_offerRewardConfig->MissionNumMax : 0;
    return std::min(refreshNum, numMax + free - static_cast<int64_t>(OfferList().size()));
}

bool MissionDataMgr::IsOfferRewardCanFreeRefresh() const {
    return m_offerRewardData && m_offerRewardConfig && m_offerRewardData->IsCanFreeRefresh == 1;
}

bool MissionDataMgr::CheckOfferRewardFreeRefreshRedPoint() const { return !IsAllTaskGoing() && IsOfferRewardCanFreeRefresh(); }

bool MissionDataMgr::CheckHeroHasSend(uint32_t heroNO) const {
    for (const auto& e : m_rewardMissionEntries) {
        // A hero is released as soon as the mission's time is up, before the reward is collected,
        // so claimable and rewarded missions are passed over.
        if (CheckRewardMissionCanGet(e->MissionID) || CheckRewardMissionGotReward(e->MissionID)) continue;
        for (size_t i = 0; i < Count(e->HeroNoCount, e->HeroNoList); ++i)
            if (e->HeroNoList[i] == heroNO) return true;
    }
    return false;
}

// A roster set for tests takes precedence over the role's own.
HeroDataMgr& MissionDataMgr::Roster() { return s_rosterForTests ? *s_rosterForTests : HeroRoleData::RosterOrEmpty(); }

// Offers heroes that are not out on a mission and meet the mission's minimum quality; without a
// config row the minimum is 0.
std::vector<std::shared_ptr<HeroDataEntry>> MissionDataMgr::GetCanSendHeroList(uint32_t missionId) const {
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(missionId);
    const int32_t minQuality = row ? row->HeroQualityMin : 0;
    std::vector<std::shared_ptr<HeroDataEntry>> list;
    for (auto& hero : Roster().GetAllHeroList(true))
        if (hero && !CheckHeroHasSend(hero->HeroNO) && static_cast<int32_t>(hero->Quality) >= minQuality) list.push_back(hero);
    return list;
}

bool MissionDataMgr::CheckRewardMissionCanSendRed(uint32_t missionId) const {
    if (!CheckRewardMissionCanSend(missionId)) return false;
    const ResDef::RewardMissionConfig* row = MissionAchieveConfigMgr::Instance().GetRewardMissionCfg(missionId);
    // Compares head count alone: enough free heroes of the required quality makes the mission
    // sendable.
    return row != nullptr && GetCanSendHeroList(missionId).size() >= row->RequiredHeroNum;
}

// Applies the tests in turn, and the first one that tells the two apart decides: claimable,
// sendable, going, then the rest. Higher quality and then lower id break ties, so a claimable
// mission of quality 2 still comes before a sendable one of quality 5.
void MissionDataMgr::SortOfferReward(std::vector<const net::CSRewardMissionConfigEntry*>& list) const {
    std::stable_sort(list.begin(), list.end(), [this](const net::CSRewardMissionConfigEntry* a, const net::CSRewardMissionConfigEntry* b) {
        const uint32_t ia = a->MissionID, ib = b->MissionID;
        for (bool (MissionDataMgr::*test)(uint32_t) const :
             {&MissionDataMgr::CheckRewardMissionCanGet, &MissionDataMgr::CheckRewardMissionCanSend, &MissionDataMgr::CheckRewardMissionIsGoing}) {
            const bool ta = (this->*test)(ia), tb = (this->*test)(ib);
            if (ta != tb) return ta;
        }
        if (a->MissionQuality != b->MissionQuality) return a->MissionQuality > b->MissionQuality;
        return ia < ib;
    });
}

void MissionDataMgr::CheckRewardMissionRed() {
    // The lambda is called on the spot, so each return below is the value of the note. Free
    // refresh and claimable rewards return before the day check, which therefore silences only the
    // sendable reminder.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::MissionOfferRewardPage, [this] {
        if (!FuncOpen(MissionFuncs::RewardMission) || !m_offerRewardData) return false;
        if (CheckOfferRewardFreeRefreshRedPoint()) return true;
        if (OfferList().empty()) return false;
        bool sendable = false;
        for (const net::CSRewardMissionEntry& m : OfferList()) {
            // An offered mission that the server's offer config does not list has no say in the
            // note.
            if (GetConfigByMissionID(m.MissionID) == nullptr) continue;
            if (CheckRewardMissionCanGet(m.MissionID)) return true;
            if (CheckRewardMissionCanSend(m.MissionID)) sendable = true;
        }
        if (!sendable) return false;
        const auto& tips = ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>();
        // A day difference of 0 means the sendable tip was already shown today, so the note stays
        // off until the day changes.
        if (TimeUtil::CalcDiffDay(static_cast<uint32_t>(TimeUtil::GetSvrLocalSec()), static_cast<uint32_t>(tips.LastShowOfferRewardCanSendTipsTime), 0) == 0)
            return false;
        // Reached only when sendable missions alone light the note, not for a free refresh or a
        // claimable reward.
        IsOfferRewardClickRedPointDirty = true;
        return true;
    }());
}

}  // namespace KyvGame
