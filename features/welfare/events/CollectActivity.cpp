// The collect activity of WelfareDataMgr: rounds of collection tasks of the sub-activity in
// force, each task with its award and each round with a round award once its tasks are complete.
#include <algorithm>
#include <cstddef>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

// Replaces the stored task rows as a whole, so pointers to earlier rows end here. It raises no
// event and touches no red note.
void WelfareDataMgr::NotifyCollectActCfg(const net::CSNotifyCollectActCfg& cfg) {
    m_collectActCfgEntryList.clear();
    for (uint32_t i = 0; i < cfg.ActCfgCnt; ++i) m_collectActCfgEntryList.push_back(WelfareNet::CopyOf(cfg.ActCfgList[i]));
}

// These rows describe rounds, not tasks: GetCollectActAllRoundNum counts them and
// GetCollectActRoundCfg picks one of them.
void WelfareDataMgr::NotifyCollectActBaseCfg(const net::CSNotifyCollectActBaseCfg& cfg) {
    m_collectActBaseCfgEntryList.clear();
    for (uint32_t i = 0; i < cfg.ActCfgCnt; ++i) m_collectActBaseCfgEntryList.push_back(WelfareNet::CopyOf(cfg.ActCfgList[i]));
}

void WelfareDataMgr::NotifyCollectActData(const net::CSNotifyCollectActData& data) {
    m_collectActTaskDataList.clear();
    for (uint32_t i = 0; i < data.TaskCnt; ++i) m_collectActTaskDataList.push_back(WelfareNet::CopyOf(data.TaskList[i]));
    m_activityType = data.ActivityType;
    m_activitySubId = data.ActivitySubID;
    m_nowActRound = data.ActRound;
    // Keeps the copied range inside the list: with a list of 10, a count of 12 becomes 10 and a
    // count of -1 becomes 0. Without it the end iterator could leave the list.
    const auto taken = std::clamp<std::ptrdiff_t>(data.ActAwardRoundCount, 0, static_cast<std::ptrdiff_t>(data.ActAwardRoundList.size()));
    m_nowActAwardReceivedRoundList.assign(data.ActAwardRoundList.begin(), data.ActAwardRoundList.begin() + taken);
    // Raised after all fields are stored, so listeners read the new round together with its tasks.
    // The red notes are recomputed only after the listeners have run.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnCollectActDataChange();
    RefreshCollectActRedNode();
}

// Null means the task has no progress record. The pointer belongs to the list and lasts until the
// next NotifyCollectActData.
const net::CSCollectActTaskEntry* WelfareDataMgr::GetCollectActData(uint32_t taskID) const {
    auto it = std::find_if(m_collectActTaskDataList.begin(), m_collectActTaskDataList.end(), [&](const auto& e) { return e->TaskID == taskID; });
    return it == m_collectActTaskDataList.end() ? nullptr : it->get();
}

// Depends on m_activitySubId from the data push; rows of other sub-activities are not counted. The
// callers treat the result n as rounds numbered 1 to n.
int32_t WelfareDataMgr::GetCollectActAllRoundNum() const {
    return static_cast<int32_t>(std::count_if(m_collectActBaseCfgEntryList.begin(), m_collectActBaseCfgEntryList.end(),
                                              [&](const auto& e) { return e->ActivitySubID == m_activitySubId; }));
}

bool WelfareDataMgr::CollectActRoundAwardIsReceived(int32_t round) const {
    return std::find(m_nowActAwardReceivedRoundList.begin(), m_nowActAwardReceivedRoundList.end(), round) != m_nowActAwardReceivedRoundList.end();
}

// A task without progress does not hold the round back: only the sub-activity in force has progress.
bool WelfareDataMgr::GetAllTaskIsComplete() const {
    // Also true when there are no task rows at all. A task needing 5 with progress 3 makes it
    // false, with progress 5 it no longer does.
    return std::none_of(m_collectActCfgEntryList.begin(), m_collectActCfgEntryList.end(), [&](const auto& cfg) {
        const net::CSCollectActTaskEntry* d = GetCollectActData(cfg->ActivityTaskID);
        return d != nullptr && d->ProgressValue < cfg->CollectCnt;
    });
}

// Past rounds count as complete, the current one needs all its tasks, later ones do not count.
// With 3 rounds, round 2 current and round 1 taken, the answer rests on round 2's tasks alone;
// were round 1 not taken, it would be true at once.
bool WelfareDataMgr::IsCanGetRoundAward() const {
    const int32_t n = GetCollectActAllRoundNum();
    // A sub-activity with a single round, or with none configured, offers no round award.
    if (n <= 1) return false;
    for (int32_t r = 1; r <= n; ++r)
        if (!CollectActRoundAwardIsReceived(r) && (r < m_nowActRound || (r == m_nowActRound && GetAllTaskIsComplete()))) return true;
    return false;
}

// Only rounds 1 to n are looked up, so a repeated or foreign round in the received list adds
// nothing. With n at 0 the result is true.
bool WelfareDataMgr::IsGetAllRoundAward() const {
    const int32_t n = GetCollectActAllRoundNum();
    int32_t taken = 0;
    for (int32_t r = 1; r <= n; ++r) taken += CollectActRoundAwardIsReceived(r) ? 1 : 0;
    return taken >= n;
}

// Returns a zero-based index, not a round number: with 3 rounds and only round 1 taken it gives 1,
// which is round 2. When all are taken it gives n, one past the last index, which callers must
// handle.
int32_t WelfareDataMgr::GetShowAwardRound() const {
    const int32_t n = GetCollectActAllRoundNum();
    for (int32_t i = 0; i < n; ++i)
        if (!CollectActRoundAwardIsReceived(i + 1)) return i;
    return n;
}

const net::CSCollectActBaseEntry* WelfareDataMgr::GetCollectActRoundCfg() const {
    auto it = std::find_if(m_collectActBaseCfgEntryList.begin(), m_collectActBaseCfgEntryList.end(), [&](const auto& e) {
        // A row with ActRound 0 fits every round. The first match in list order wins, so such a
        // row placed ahead of an exact one is the one returned.
        return e->ActivitySubID == m_activitySubId && (e->ActRound == 0 || e->ActRound == m_nowActRound);
    });
    return it == m_collectActBaseCfgEntryList.end() ? nullptr : it->get();
}

void WelfareDataMgr::RefreshCollectActRedNode() {
    RedNoteMgr& red = RedNoteMgr::Instance();
    for (const auto& cfg : m_collectActCfgEntryList) {
        const net::CSCollectActTaskEntry* d = GetCollectActData(cfg->ActivityTaskID);
        // Each task has its own child note, keyed by task id. It is lit when the count is reached
        // and the award time is still 0; a task without a record is set to unlit.
        red.GetRedNoteItem(RedNoteNotify::RedCollectAct)
            ->GetDynamicChild(cfg->ActivityTaskID, "RedNoteDynamicItem")
            ->SelfNote(d != nullptr && d->ProgressValue >= cfg->CollectCnt && d->AwardTime == 0);
    }
    // The round award has a note of its own, so it can be lit while no single task award is
    // waiting.
    red.SetNotifyValue(RedNoteNotify::RedCollectActRoundAward, IsCanGetRoundAward());
}

}  // namespace KyvGame
