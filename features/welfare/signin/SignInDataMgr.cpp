// The welfare data centre's sign-in and seven-day login stores.

#include "features/welfare/core/WelfareDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

namespace {

// Keeps the server's sign-in and seven-day login pushes and answers what can be claimed from them.
// The update methods change their store first and raise the welfare event through RaiseWelfare
// last, so handlers that read the store back see the new values. Without an IWelfareUI the event
// is skipped, but the store is still updated.
template <class F>
void RaiseWelfare(F&& f) {
    if (auto* e = GameEvent::Get<IWelfareUI>()) f(*e);
}

}  // namespace

// ---- daily and total sign-in

void WelfareDataMgr::UpdateSignInData(const net::CSGetDailySignActDataRes& res) {
    // The whole answer is kept beside the split lists because IsSignInEnd weighs its SignDay and
    // RefreshTime against the number of stored days.
    m_curSignInResData = WelfareNet::CopyOf(res);
    m_daySignInData.clear();
    m_totalSignInData.clear();
    m_curSignDayNum = res.SignDay;
    for (int32_t i = 0; i < res.SignCnt; ++i) m_daySignInData.push_back(WelfareNet::CopyOf(res.SignAwardBootyList[static_cast<size_t>(i)]));
    for (int32_t i = 0; i < res.TotalSignAwardCnt; ++i)
        m_totalSignInData.push_back(WelfareNet::CopyOf(res.TotalSignAwardBootyList[static_cast<size_t>(i)]));
    RaiseWelfare([](IWelfareUI& e) { e.SignInSucc(); });
}

// Needs both the last day signed and the refresh time reached. With ten days stored, SignDay 10
// and a refresh 30 seconds ahead, left is 30 and the calendar still runs; at the refresh second
// left is 0 and it is over.
bool WelfareDataMgr::IsSignInEnd() const {
    const int64_t left = static_cast<int64_t>(m_curSignInResData->RefreshTime) - TimeUtil::GetServerSeconds();
    return m_curSignInResData->SignDay >= static_cast<int64_t>(m_daySignInData.size()) && left < 1;
}

// A finished calendar offers nothing, whatever states its entries still hold. True asks about the
// days alone; false also accepts a claimable total stage.
bool WelfareDataMgr::IsCanSignIn(bool isdaily) const {
    if (IsSignInEnd()) return false;
    auto can = [](const EntryList& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& e) { return e->State == SignInStateType::SIGNIN_STATE_CAN; });
    };
    return can(m_daySignInData) || (!isdaily && can(m_totalSignInData));
}

// ---- festival sign-in

void WelfareDataMgr::UpdtaFestivalSignActCfg(const net::CSNotifyFestivalSignActCfg& res) {
    m_festivalSignActCfgs.clear();
    for (int32_t i = 0; i < res.ConfigCnt; ++i) m_festivalSignActCfgs.push_back(WelfareNet::CopyOf(res.ConfigList[static_cast<size_t>(i)]));
    RaiseWelfare([](IWelfareUI& e) { e.UpdataFestivalSignData(); });
}

void WelfareDataMgr::UpdtaFestivalSignActData(const net::CSNotifyFestivalSignActData& res) {
    // Clearing first makes a day absent from this push read as SIGNIN_STATE_CANNOT again.
    m_festivalSignActDic.clear();
    for (int32_t i = 0; i < res.GiftCnt; ++i) {
        const net::CSFestivalSignActGiftEntry& e = res.FestivalSignActGiftList[static_cast<size_t>(i)];
        m_festivalSignActDic[e.Days] = e.State;
    }
    RaiseWelfare([](IWelfareUI& e) { e.UpdataFestivalSignData(); });
}

uint32_t WelfareDataMgr::GetFestivalSignStateByDay(uint32_t day) const {
    auto it = m_festivalSignActDic.find(day);
    return it == m_festivalSignActDic.end() ? SignInStateType::SIGNIN_STATE_CANNOT : it->second;
}

bool WelfareDataMgr::IsNeedFestivalSignRed() const {
    // A claimable day can still be in the store while the activity is closed, so the activity is
    // checked first.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kFestivalSignActivity)) return false;
    return std::any_of(m_festivalSignActDic.begin(), m_festivalSignActDic.end(),
                       [](const auto& kv) { return kv.second == SignInStateType::SIGNIN_STATE_CAN; });
}

// ---- seven-day login

void WelfareDataMgr::UpdateSevenDayLoginActCfg(const net::CSNotifyLoginActCfg& cfg) {
    m_sevenDayLoginActCfg = WelfareNet::CopyOf(cfg);
    RaiseWelfare([](IWelfareUI& e) { e.OnSevenDayLoginConfigUpdate(); });
}

void WelfareDataMgr::UpdateSevenDayLoginActData(const net::CSNotifyLoginActData& data) {
    for (uint32_t i = 0; i < data.LoginActCnt; ++i) {
        const net::CSLoginActEntry& e = data.LoginActList[i];
        m_sevenDayLoginActLoginStatuDict[e.LoginDay] = e.LoginStatus;
    }
    RaiseWelfare([](IWelfareUI& e) { e.OnSevenDayLoginDataUpdata(); });
}

// An unknown day gives 0, which is neither kLoginCanRecv nor kLoginHadRecv.
uint8_t WelfareDataMgr::GetSevenDayloginStatu(int32_t day) const {
    auto it = m_sevenDayLoginActLoginStatuDict.find(day);
    return it == m_sevenDayLoginActLoginStatuDict.end() ? 0 : it->second;
}

bool WelfareDataMgr::CheckSevenDayLoginRedPoint() const {
    return std::any_of(m_sevenDayLoginActLoginStatuDict.begin(), m_sevenDayLoginActLoginStatuDict.end(),
                       [](const auto& kv) { return kv.second == kLoginCanRecv; });
}

// Counts claimable and taken days alike: statuses 1, 2, 3 and 3 give 3.
int32_t WelfareDataMgr::GetSevenDayLoginDayCnt() const {
    return static_cast<int32_t>(std::count_if(m_sevenDayLoginActLoginStatuDict.begin(), m_sevenDayLoginActLoginStatuDict.end(),
                                              [](const auto& kv) { return kv.second == kLoginCanRecv || kv.second == kLoginHadRecv; }));
}

// Walks the configured days, not the stored statuses, so a day without a status keeps the activity
// running: with days 1 and 2 configured and only day 1 at status 3, day 2 reads 0 and the answer
// is false.
bool WelfareDataMgr::CheckSevenDayLoginActIsOver() const {
    if (!m_sevenDayLoginActCfg) return false;
    for (int32_t i = 0; i < m_sevenDayLoginActCfg->LoginActCnt; ++i)
        if (GetSevenDayloginStatu(m_sevenDayLoginActCfg->LoginActList[static_cast<size_t>(i)].LoginDay) != kLoginHadRecv) return false;
    return true;
}

}  // namespace KyvGame
