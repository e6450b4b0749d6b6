/*
 * Keeps the latest messages of several activities and answers what can be claimed from them. The
 * Update methods copy a message in, and some of them then raise a UI event; the queries combine
 * the stored configuration with the stored progress and treat a missing message as nothing to
 * offer. Lists in the messages are fixed arrays with a separate count, so they are read through
 * Filled. OnRoleLogout empties the whole store, and HoldsRoleData reports whether anything is left
 * in it.
 */
#include "features/summon/uppool/UpPoolDataMgr.h"

#include <algorithm>
#include <array>

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/EventActivity.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {

namespace {

// The entries' status fields are compared as uint8_t, so the enum values are brought to that type
// once here.
constexpr uint8_t Status(net::LoginActSignStatus s) { return static_cast<uint8_t>(s); }
constexpr uint8_t kStatusMakeUp = Status(net::LoginActSignStatus::LOGIN_ACT_SUPP_SIGNIN_STATUS);
constexpr uint8_t kStatusCanRecv = Status(net::LoginActSignStatus::LOGIN_ACT_CAN_RECV_STATUS);
constexpr uint8_t kStatusHadRecv = Status(net::LoginActSignStatus::LOGIN_ACT_HAD_RECV_STATUS);
constexpr uint8_t kStatusLocked = Status(net::LoginActSignStatus::LOGIN_ACT_UN_RECV_STATUS);
constexpr uint8_t kUpStarByJieJi = static_cast<uint8_t>(ResDef::HeroUpStarActType::HERO_UP_STAR_ACT_JIEJI);
constexpr int32_t kParamUpPoolJumpPool = 201;

// A deep copy into the stored object, made when none is stored.
template <class M>
void StoreCopy(std::unique_ptr<M>& slot, const M& msg) {
    // An existing object is overwritten in place, so a pointer from a getter keeps its address
    // across updates while the contents under it change.
    if (!slot) slot = std::make_unique<M>();
    msg.CopyTo(*slot);
}

// A day that can be made up counts as claimable just like an ordinary one.
bool Claimable(uint8_t status) { return status == kStatusMakeUp || status == kStatusCanRecv; }
// Claimable or already received. The locked status and any value outside these three do not count
// as reached.
bool Reached(uint8_t status) { return Claimable(status) || status == kStatusHadRecv; }

// The message's entries up to its count, bounded by the array.
template <class A>
size_t Filled(const A& array, int64_t count) {
    // For an array of 7, a count of 9 gives 7 and a count of -1 gives 0, so loops over the result
    // stay inside the array.
    return static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(array.size())));
}

// Gives the filled entries as a range for a range-based for. Null data gives an empty range, so
// the callers below need no null check of their own.
template <class M>
auto LoginEntries(const M* data) {
    struct Range {
        const net::CSLoginActEntry* b;
        const net::CSLoginActEntry* e;
        const net::CSLoginActEntry* begin() const { return b; }
        const net::CSLoginActEntry* end() const { return e; }
    };
    if (data == nullptr) return Range{nullptr, nullptr};
    return Range{data->LoginActList.data(), data->LoginActList.data() + Filled(data->LoginActList, data->LoginActCnt)};
}

// Swaps in the whole task list of a message; nothing is merged with the old one. A null message or
// one of another activity type leaves the map untouched.
template <class Entry, class List, class Msg>
void ReplaceTaskList(std::map<uint32_t, List>& dic, const Msg* msg) {
    if (msg == nullptr || msg->ActivityType != UpPoolAct::kSummonTask) return;
    List list;
    if (auto it = dic.find(UpPoolAct::kSummonTask); it != dic.end()) {
        // Moving the old list out and clearing it lets its storage be used again. The old entries
        // are released here, though a holder of a shared_ptr copy keeps its entry alive.
        list = std::move(it->second);
        list.clear();
        dic.erase(it);
    }
    for (size_t i = 0; i < Filled(msg->TaskList, msg->TaskCnt); ++i) {
        auto copy = std::make_shared<Entry>();
        msg->TaskList[i].CopyTo(*copy);
        list.push_back(std::move(copy));
    }
    // Stored even when the message had no tasks, so an empty list means one arrived and a missing
    // key means none did.
    dic[UpPoolAct::kSummonTask] = std::move(list);
}

// Returns a raw pointer into the stored list, or null when the type or the task is unknown. The
// next ReplaceTaskList on the same map releases the entry, so look it up again after an update.
template <class List>
auto FindTask(const std::map<uint32_t, List>& dic, uint32_t activityType, uint32_t taskId) -> decltype(dic.begin()->second.front().get()) {
    auto it = dic.find(activityType);
    if (it == dic.end()) return nullptr;
    for (const auto& e : it->second)
        if (e && e->TaskID == taskId) return e.get();
    return nullptr;
}

}  // namespace

// Defined here, where the message types are complete: the header only declares them, and
// destroying a unique_ptr needs the full type.
UpPoolDataMgr::UpPoolDataMgr() = default;
UpPoolDataMgr::~UpPoolDataMgr() = default;

// Resets the same members that HoldsRoleData tests. A new member with role data has to be added to
// both, or it would pass to the next role or go unreported.
void UpPoolDataMgr::OnRoleLogout() {
    m_buQiLianChongRecordList.clear();
    m_heroUpStarActCfgs.clear();
    m_heroUpStarActDatas.clear();
    m_taskStandardCfgDic.clear();
    m_taskStandardDataDic.clear();
    m_buQiLianChongCfg.reset();
    m_buqiLianChongAwardData.reset();
    m_buQiLianChongParamCfg.reset();
    m_loginActCfg.reset();
    m_loginActData.reset();
    m_godBlessGiftCfg.reset();
    m_isGodBlessGiftGot = false;
}

bool UpPoolDataMgr::HoldsRoleData() const {
    return !m_buQiLianChongRecordList.empty() || !m_heroUpStarActCfgs.empty() || !m_heroUpStarActDatas.empty() ||
           !m_taskStandardCfgDic.empty() || !m_taskStandardDataDic.empty() || m_buQiLianChongCfg || m_buqiLianChongAwardData ||
           m_buQiLianChongParamCfg || m_loginActCfg || m_loginActData || m_godBlessGiftCfg || m_isGodBlessGiftGot;
}

void UpPoolDataMgr::JumpToDrawCardSpecUI() const {
    // The window id comes first and the pool, read from the parameter table, second.
    const std::array<uint32_t, 2> params = {kDrawCardWindowId, static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(kParamUpPoolJumpPool))};
    UIJumpMgr::Instance().JumpWithoutID(params);
}

// ---- make-up charge

void UpPoolDataMgr::UpdateBuQiLianChongCfg(const net::CSNotifyBuQiLianXuChargeActCfg& msg) { StoreCopy(m_buQiLianChongCfg, msg); }

void UpPoolDataMgr::UpdateBuQiLianChongParamCfg(const net::CSNotifyLianXuChargeParamCfg& msg) { StoreCopy(m_buQiLianChongParamCfg, msg); }

void UpPoolDataMgr::UpdateBuQiLianChongAwardData(const net::CSNotifyBQLianXuChargeAwardData& msg) { StoreCopy(m_buqiLianChongAwardData, msg); }

void UpPoolDataMgr::UpdateBuQiLianChongActData(const net::CSNotifyBuQiLianXuChargeActData& msg) {
    // The message replaces the records as a whole, so days missing from it disappear.
    m_buQiLianChongRecordList.clear();
    for (size_t i = 0; i < Filled(msg.DailyChargeRecordList, msg.DailyChargeRecordCnt); ++i) {
        auto copy = std::make_unique<net::CSBuQiDailyChargeRecordEntry>();
        msg.DailyChargeRecordList[i].CopyTo(*copy);
        m_buQiLianChongRecordList.push_back(std::move(copy));
    }
}

namespace {

// The tier claimed on a day: the first award record of that day decides; -1 when none.
int64_t ClaimedTier(const net::CSNotifyBQLianXuChargeAwardData& award, int32_t day) {
    for (size_t i = 0; i < Filled(award.DailyChargeAwardRecordList, award.DailyAwardRecordCnt); ++i)
        if (award.DailyChargeAwardRecordList[i].Day == day) return award.DailyChargeAwardRecordList[i].RMBDangWei;
    return -1;
}

}  // namespace

// True when some configured tier is paid for but not yet claimed. With tier 30 configured for day
// 2, a claimed tier of 6 and a record of 30 for that day, the tier is open and the answer is true;
// with 20 recorded it is not.
bool UpPoolDataMgr::IsCurBuQiLianChongHaveCanGet() const {
    if (!m_buQiLianChongCfg || !m_buqiLianChongAwardData) return false;
    const auto& cfg = *m_buQiLianChongCfg;
    for (size_t i = 0; i < Filled(cfg.LianXuChargeActCfgList, cfg.CfgCnt); ++i) {
        const net::CSBuQiLianXuChargeActCfgEntry& e = cfg.LianXuChargeActCfgList[i];
        const int64_t claimed = ClaimedTier(*m_buqiLianChongAwardData, e.DayIdx);
        // A claimed tier covers the lower ones of its day: having claimed 30 also skips the row
        // for 6. The -1 for no claim does not skip.
        if (claimed >= 0 && claimed >= e.RMBDangWei) continue;
        for (const auto& record : m_buQiLianChongRecordList) {
            if (record->Day != e.DayIdx) continue;
            if (record->RMB >= e.RMBDangWei) return true;
            // The first record of the day decides; later records of the same day are not added to
            // it.
            break;
        }
    }
    return false;
}

// Asks whether each configured row is covered by the tier claimed on its day, whatever was
// charged. Missing messages and an empty configuration give true, which keeps the daily hint off.
bool UpPoolDataMgr::IsBuQiLianChongAllGet() const {
    if (!m_buQiLianChongCfg || !m_buqiLianChongAwardData) return true;
    const auto& cfg = *m_buQiLianChongCfg;
    const size_t count = Filled(cfg.LianXuChargeActCfgList, cfg.CfgCnt);
    for (size_t i = 0; i < count; ++i) {
        const net::CSBuQiLianXuChargeActCfgEntry& e = cfg.LianXuChargeActCfgList[i];
        const int64_t claimed = ClaimedTier(*m_buqiLianChongAwardData, e.DayIdx);
        if (claimed < 0 || claimed < e.RMBDangWei) return false;
    }
    return true;
}

// The first row with this activity id wins, whatever its FuncID. A result of 0 can mean a stored
// zero or no row; TryGetInt32BuQiLianXuChargeParamCfg tells the two apart.
int32_t UpPoolDataMgr::GetLianXuChargeFuncValue(int32_t activityId) const {
    if (!m_buQiLianChongParamCfg) return 0;
    const auto& p = *m_buQiLianChongParamCfg;
    for (size_t i = 0; i < Filled(p.LianXuChargeParamCfgList, p.CfgCnt); ++i)
        if (p.LianXuChargeParamCfgList[i].ActivityID == activityId) return p.LianXuChargeParamCfgList[i].FuncVal;
    return 0;
}

bool UpPoolDataMgr::TryGetInt32BuQiLianXuChargeParamCfg(int32_t activityType, int32_t funcId, int32_t& value) const {
    // Set before any return, so the caller reads 0 whenever the result is false.
    value = 0;
    if (!m_buQiLianChongParamCfg) return false;
    const auto& p = *m_buQiLianChongParamCfg;
    for (size_t i = 0; i < Filled(p.LianXuChargeParamCfgList, p.CfgCnt); ++i) {
        const net::CSLianXuChargeParamConfig& e = p.LianXuChargeParamCfgList[i];
        if (e.ActivityType == activityType && e.FuncID == funcId) {
            value = e.FuncVal;
            return true;
        }
    }
    return false;
}

bool UpPoolDataMgr::CheckBuQiLianXuChargeTipsActive(bool save) const {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(UpPoolAct::kLianXuCharge)) || IsBuQiLianChongAllGet()) return false;
    ActivityPageTipsSaveData& record = ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>();
    const int32_t now = TimeUtil::GetSvrLocalSec();
    // Taken before the record is overwritten; afterwards now would be compared with itself and the
    // hint would not show. A first call with save on a new day returns true, and the next one that
    // day returns false.
    const uint32_t days = TimeUtil::CalcDiffDay(static_cast<uint32_t>(now), static_cast<uint32_t>(record.LastShowBuQiLianXuChargeTipsTime), 0);
    if (save) {
        record.LastShowBuQiLianXuChargeTipsTime = now;
        record.Save();
    }
    return days != 0;
}

// ---- login activity

void UpPoolDataMgr::UpdateLoginActCfg(const net::CSNotifyLoginActCfg& msg) {
    // Stored before the event, so a handler that asks back through the getters reads the new
    // message.
    StoreCopy(m_loginActCfg, msg);
    if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnLoginWelfareConfigUpdate();
}

void UpPoolDataMgr::UpdateLoginActData(const net::CSNotifyLoginActData& msg) {
    StoreCopy(m_loginActData, msg);
    if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnLoginWelfareDataUpdata();
}

bool UpPoolDataMgr::IsPayLoginWelfareGoods() const { return m_loginActData && m_loginActData->IsPay == 1; }

// Either track is enough: a day whose free reward is received still counts when its PayStatus is
// claimable. IsPay is not looked at here.
bool UpPoolDataMgr::CanGetReward(const net::CSLoginActEntry* entry) {
    return entry != nullptr && (Claimable(entry->LoginStatus) || Claimable(entry->PayStatus));
}

// Looks at the login track alone. A null entry gives false here and in IsUnlock as well, so the
// two are not exact opposites.
bool UpPoolDataMgr::IsCannotGetReward(const net::CSLoginActEntry* entry) { return entry != nullptr && entry->LoginStatus == kStatusLocked; }

bool UpPoolDataMgr::IsUnlock(const net::CSLoginActEntry* entry) { return entry != nullptr && Reached(entry->LoginStatus); }

bool UpPoolDataMgr::CheckHadGetAward(int32_t loginDay, UpPoolLoginWelfareRewardItemType type) const {
    for (const net::CSLoginActEntry& e : LoginEntries(m_loginActData.get())) {
        // The search goes on past a matching day that is not received, so one received entry among
        // several of the same day is enough.
        if (e.LoginDay != loginDay) continue;
        const uint8_t status = type == UpPoolLoginWelfareRewardItemType::PayBooty ? e.PayStatus : e.LoginStatus;
        if (status == kStatusHadRecv) return true;
    }
    return false;
}

// The index counts filled entries in message order, not login days; -1 means that nothing can be
// claimed.
int32_t UpPoolDataMgr::GetFirstCanGet(const net::CSNotifyLoginActData* data) {
    int32_t i = 0;
    for (const net::CSLoginActEntry& e : LoginEntries(data)) {
        if (CanGetReward(&e)) return i;
        ++i;
    }
    return -1;
}

// Position of the first locked entry. For the statuses received, claimable, locked it returns 2.
// With no locked entry it falls back to 0, so 0 alone does not show that the first entry is
// locked.
int32_t UpPoolDataMgr::GetUnlockIndex(const net::CSNotifyLoginActData* data) {
    int32_t i = 0;
    for (const net::CSLoginActEntry& e : LoginEntries(data)) {
        if (IsCannotGetReward(&e)) return i;
        ++i;
    }
    return 0;
}

// Counts the reached entries wherever they stand: received, claimable, locked gives 2.
int32_t UpPoolDataMgr::GetUnlockDayCount(const net::CSNotifyLoginActData* data) {
    int32_t n = 0;
    for (const net::CSLoginActEntry& e : LoginEntries(data))
        if (IsUnlock(&e)) ++n;
    return n;
}

// A claimable day counts only if the configuration has a row for it, so data that arrives ahead of
// its configuration reports nothing.
bool UpPoolDataMgr::HaveLoginWelfareRewardToGet() const {
    for (const net::CSLoginActEntry& e : LoginEntries(m_loginActData.get()))
        if (CanGetReward(&e) && GetLoginActEntryConfigByDay(e.LoginDay) != nullptr) return true;
    return false;
}

// The result points into the stored configuration, whose contents the next UpdateLoginActCfg
// overwrites.
const net::CSLoginActCfgEntry* UpPoolDataMgr::GetLoginActEntryConfigByDay(int32_t day) const {
    if (!m_loginActCfg) return nullptr;
    for (size_t i = 0; i < Filled(m_loginActCfg->LoginActList, m_loginActCfg->LoginActCnt); ++i)
        if (m_loginActCfg->LoginActList[i].LoginDay == day) return &m_loginActCfg->LoginActList[i];
    return nullptr;
}

// ---- hero star-up

void UpPoolDataMgr::UpdateHeroUpStarActCfg(const net::CSNotifyHeroUpStarActCfg& msg) {
    // The index operator creates an empty slot for a new activity type and StoreCopy fills it, so
    // each type keeps a configuration of its own.
    StoreCopy(m_heroUpStarActCfgs[msg.ActivityType], msg);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateHeroUpStarData();
}

void UpPoolDataMgr::UpdateHeroUpStarActData(const net::CSNotifyHeroUpStarActData& msg) {
    StoreCopy(m_heroUpStarActDatas[msg.ActivityType], msg);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateHeroUpStarData();
}

const net::CSNotifyHeroUpStarActCfg* UpPoolDataMgr::GetHeroUpStarActCfgByType(uint32_t activityType) const {
    auto it = m_heroUpStarActCfgs.find(activityType);
    return it == m_heroUpStarActCfgs.end() ? nullptr : it->second.get();
}

const net::CSNotifyHeroUpStarActData* UpPoolDataMgr::GetHeroUpStarActDataByType(uint32_t activityType) const {
    auto it = m_heroUpStarActDatas.find(activityType);
    return it == m_heroUpStarActDatas.end() ? nullptr : it->second.get();
}

bool UpPoolDataMgr::IsCurUpStarHaveCanGet(uint32_t activityType) const {
    const net::CSNotifyHeroUpStarActCfg* cfg = GetHeroUpStarActCfgByType(activityType);
    const net::CSNotifyHeroUpStarActData* data = GetHeroUpStarActDataByType(activityType);
    if (cfg == nullptr || data == nullptr || cfg->BootyCnt == 0) return false;
    // Configuration and data rows are matched by position, so only the part both have is compared:
    // 5 configured rows and 3 data rows give 3 checks.
    const size_t n = std::min(Filled(cfg->BootyList, cfg->BootyCnt), Filled(data->BootyList, data->BootyCnt));
    for (size_t i = 0; i < n; ++i) {
        const net::CSHeroUpStarActAwardCfgEntry& c = cfg->BootyList[i];
        // CheckType picks which field of the row holds the required level. A row asking for 4 is
        // open at Level 4 or above while its free reward is not received.
        const uint32_t threshold = c.CheckType == kUpStarByJieJi ? c.HeroJieJi : c.StarLevel;
        if (data->Level >= threshold && data->BootyList[i].FreeBootyReceived == 0) return true;
    }
    return false;
}

// ---- god-bless gift

void UpPoolDataMgr::UpdateGodGiftCfg(const net::CSNotifyGodGiftConfig& msg) {
    // Cleared first, so a message for another activity type leaves no configuration instead of the
    // previous one.
    m_godBlessGiftCfg.reset();
    if (msg.ActivityType == UpPoolAct::kGodGift) StoreCopy(m_godBlessGiftCfg, msg);
}

void UpPoolDataMgr::UpdateGodGiftData(const net::CSNotifyGodGiftData& msg) {
    // Only the value 1 counts as received, and the event is raised even if the flag did not
    // change.
    m_isGodBlessGiftGot = msg.IsGetAward == 1;
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateGodGiftData();
}

// ---- summon tasks

void UpPoolDataMgr::UpdateTaskStandardCfg(const net::CSNotifyTaskStandardConfig* msg) {
    ReplaceTaskList<net::CSTaskStandardCfgEntry>(m_taskStandardCfgDic, msg);
}

void UpPoolDataMgr::UpdateTaskStandardData(const net::CSNotifyTaskStandardData* msg) {
    // ReplaceTaskList makes the same test, but it is needed here too so that a message it ignores
    // raises no event.
    if (msg == nullptr || msg->ActivityType != UpPoolAct::kSummonTask) return;
    ReplaceTaskList<net::CSTaskStandardDataEntry>(m_taskStandardDataDic, msg);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateUpToParTaskData();
}

// The pointer leads into the map, and ReplaceTaskList erases that map entry, so it must not be
// kept across a configuration update.
UpPoolDataMgr::TaskCfgList* UpPoolDataMgr::GetTaskStandardCfgsByType(uint32_t activityType) {
    auto it = m_taskStandardCfgDic.find(activityType);
    return it == m_taskStandardCfgDic.end() ? nullptr : &it->second;
}

const UpPoolDataMgr::TaskDataList* UpPoolDataMgr::GetTaskStandardDatasByType(uint32_t activityType) const {
    auto it = m_taskStandardDataDic.find(activityType);
    return it == m_taskStandardDataDic.end() ? nullptr : &it->second;
}

const net::CSTaskStandardCfgEntry* UpPoolDataMgr::GetTaskStandardCfg(uint32_t activityType, uint32_t taskId) const {
    return FindTask(m_taskStandardCfgDic, activityType, taskId);
}

const net::CSTaskStandardDataEntry* UpPoolDataMgr::GetTaskStandardData(uint32_t activityType, uint32_t taskId) const {
    return FindTask(m_taskStandardDataDic, activityType, taskId);
}

bool UpPoolDataMgr::CheckIsHaveTaskStandardCanGet(uint32_t activityType) const {
    const TaskDataList* list = GetTaskStandardDatasByType(activityType);
    if (list == nullptr) return false;
    for (const auto& e : *list) {
        // An empty entry ends the search, so tasks after it are not looked at.
        if (!e) break;
        // Claimable means finished and not yet drawn: a CompleteTime of 0 stands for an unfinished
        // task.
        if (e->CompleteTime != 0 && e->HaveDrawn == 0) return true;
    }
    return false;
}

}  // namespace KyvGame
