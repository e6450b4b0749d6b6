/*
 * Stores what the server sends for two sign-in programmes and derives from it the state of each
 * day and the red dots. A configuration message replaces the stored list; a data message is stored
 * first, then announced to the welfare UI, then turned into red dots. Days count from one
 * throughout. The repeating cycle is judged by the current day and a taken flag, the novice one by
 * the list of taken days and the days since the role was created.
 */
#include "features/welfare/signin/SevenDaySignInDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {

constexpr const char* kDynamicItem = "RedNoteDynamicItem";

// Without a hook installed, every function counts as open.
bool SignFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

}  // namespace

SevenDaySignInDataMgr::SevenDaySignInDataMgr() : m_sevenDaySignActData(std::make_unique<net::CSNotifySevenSignActData>()) {}

void SevenDaySignInDataMgr::OnRoleLogout() {
    m_sevenDaySignInBootyCfgs.clear();
    m_noviceSevenDaySignInBootyCfgs.clear();
    // Leaves the pointer null, so the getters answer 0 or false until the next data message makes
    // a new object.
    m_sevenDaySignActData.reset();
    m_noviceSevenDaySignInActData.clear();
}

void SevenDaySignInDataMgr::ResetForTests() {
    OnRoleLogout();
}

void SevenDaySignInDataMgr::UpdateSevenDaySignInCfg(const net::CSNotifySevenSignActCfg& cfg) {
    m_sevenDaySignInBootyCfgs.clear();
    for (int32_t i = 0; i < cfg.DayCnt; ++i) {
        auto copy = std::make_unique<net::CSBootyAwardList>();
        // The entry is copied, so the message need not outlive the call.
        cfg.ArrBootyList[static_cast<size_t>(i)].CopyTo(*copy);
        m_sevenDaySignInBootyCfgs.push_back(std::move(copy));
    }
}

void SevenDaySignInDataMgr::UpdateSevenDaySignInData(const net::CSNotifySevenSignActData& data) {
    if (!m_sevenDaySignActData) m_sevenDaySignActData = std::make_unique<net::CSNotifySevenSignActData>();
    data.CopyTo(*m_sevenDaySignActData);
    // Raised after the copy, so a listener that reads back from this manager gets the new values.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateSevenDaySignInData();
    RefreshSevenDaySignInRedNode();
}

void SevenDaySignInDataMgr::UpdateNoviceSevenDaySignInCfg(const net::CSNotifyNewPlayerSignActCfg& cfg) {
    m_noviceSevenDaySignInBootyCfgs.clear();
    for (int32_t i = 0; i < cfg.ConfigCnt; ++i) {
        auto copy = std::make_unique<net::CSNewPlayerSignActCfgEntry>();
        cfg.ConfigList[static_cast<size_t>(i)].CopyTo(*copy);
        m_noviceSevenDaySignInBootyCfgs.push_back(std::move(copy));
    }
}

void SevenDaySignInDataMgr::UpdateNoviceSevenDaySignInData(const net::CSNotifyNewPlayerSignActData& data) {
    m_noviceSevenDaySignInActData.clear();
    for (int32_t i = 0; i < data.SignDayCnt; ++i) m_noviceSevenDaySignInActData.push_back(data.SignTimeList[static_cast<size_t>(i)]);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateNoviceSevenDaySignInData();
    RefreshNoviceSevenDaySignInRedNode();
}

// Entries of SignTimeList are compared with day numbers directly, so a stored 3 means that day 3
// is taken.
bool SevenDaySignInDataMgr::GetNoviceSevenDaySignInDayIsReceive(int32_t day) const {
    return std::find(m_noviceSevenDaySignInActData.begin(), m_noviceSevenDaySignInActData.end(), day) != m_noviceSevenDaySignInActData.end();
}

// With current day 3 not yet taken, days 1 and 2 are Received, 3 is Claimable and 4 is Ahead; once
// it is taken, 3 is Received too.
SevenDaySignInDayState SevenDaySignInDataMgr::SevenDayState(int32_t day) const {
    const int32_t idx = SevenDayCurrSignDayIdx();
    const bool taken = SevenDayTodayBootyIsReceived();
    if (day < idx || (taken && day == idx)) return SevenDaySignInDayState::Received;
    if (!taken && day == idx) return SevenDaySignInDayState::Claimable;
    return SevenDaySignInDayState::Ahead;
}

int32_t SevenDaySignInDataMgr::NoviceSpanDays() {
    const PlayerData* me = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    if (me == nullptr) return 0;
    return TimeUtil::GetSpanDay(static_cast<int32_t>(me->CreateTime), TimeUtil::GetServerSeconds(), 0);
}

SevenDaySignInDayState SevenDaySignInDataMgr::NoviceDayState(int32_t day) const {
    // Must come first, as a taken day also passes the calendar test below.
    if (GetNoviceSevenDaySignInDayIsReceive(day)) return SevenDaySignInDayState::Received;
    // On the day of creation the span is 0 and day 1 is open; with a span of 2, days 1 to 3 are. A
    // day missed earlier stays claimable.
    if (NoviceSpanDays() + 1 >= day) return SevenDaySignInDayState::Claimable;
    return SevenDaySignInDayState::Ahead;
}

void SevenDaySignInDataMgr::RefreshSevenDaySignInRedNode() {
    const bool open = SignFuncOpen(kSevenFunc) && ActivityDataMgr::Instance().IsActivtyOpen(kSevenActivity);
    for (size_t i = 1; i <= m_sevenDaySignInBootyCfgs.size(); ++i) {
        // At most one day gets the dot, but each configured day is set, so the dot of an earlier
        // day goes out.
        const bool note = open && m_sevenDaySignActData && m_sevenDaySignActData->IsTodaySign == 0 &&
                          static_cast<int32_t>(i) == m_sevenDaySignActData->CurrSignDayIdx;
        RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedSevenDaySignIn)->GetDynamicChild(i, kDynamicItem)->SelfNote(note);
    }
}

void SevenDaySignInDataMgr::RefreshNoviceSevenDaySignInRedNode() {
    const bool open = SignFuncOpen(kNoviceFunc) && ActivityDataMgr::Instance().IsActivtyOpen(kNoviceActivity);
    const PlayerData* me = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    // Without a role the dots keep their last state.
    if (me == nullptr) return;
    const int32_t span = NoviceSpanDays();
    // Several dots can be lit at once: with a span of 2 and only day 1 taken, days 2 and 3 light
    // up.
    for (int32_t d = 1; d <= SEVENT_SIGN_DAY_CNT; ++d)
        RedNoteMgr::Instance()
            .GetRedNoteItem(RedNoteNotify::RedNoviceSevenDaySignIn)
            ->GetDynamicChild(static_cast<uint64_t>(d), kDynamicItem)
            ->SelfNote(open && !GetNoviceSevenDaySignInDayIsReceive(d) && d <= span + 1);
}

}  // namespace KyvGame
