#pragma once

// The two seven-day sign-ins: the repeating seven-day cycle (the server names the current day and
// whether it is taken) and the novice seven days counted from the role's creation (the server lists
// the days taken; which are reachable follows from the calendar), with their red-dot trees.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/ChargeGiftSignExchange.h"

namespace KyvGame {

// The state of one day of either programme.
enum class SevenDaySignInDayState { Ahead, Claimable, Received };

class SevenDaySignInDataMgr : public BaseLogicSys<SevenDaySignInDataMgr> {
public:
    static constexpr std::string_view kSysName = "SevenDaySignInDataMgr";
    static constexpr int32_t kSevenFunc = 631;
    static constexpr int32_t kNoviceFunc = 632;
    static constexpr int32_t kSevenActivity = 83;
    static constexpr int32_t kNoviceActivity = 85;
    static constexpr int32_t SEVENT_SIGN_DAY_CNT = 7;

    SevenDaySignInDataMgr();
    void OnRoleLogout() override;
    // Every store back to construction (tests).
    void ResetForTests();

    int32_t SevenDayCurrSignDayIdx() const { return m_sevenDaySignActData ? m_sevenDaySignActData->CurrSignDayIdx : 0; }
    bool SevenDayTodayBootyIsReceived() const { return m_sevenDaySignActData && m_sevenDaySignActData->IsTodaySign != 0; }
    int32_t SevenDayCurrSignRound() const { return m_sevenDaySignActData ? m_sevenDaySignActData->CurrSignRound : 0; }
    const net::CSNotifySevenSignActData* SevenDaySignActData() const { return m_sevenDaySignActData.get(); }

    void UpdateSevenDaySignInCfg(const net::CSNotifySevenSignActCfg& cfg);
    void UpdateSevenDaySignInData(const net::CSNotifySevenSignActData& data);
    void UpdateNoviceSevenDaySignInCfg(const net::CSNotifyNewPlayerSignActCfg& cfg);
    void UpdateNoviceSevenDaySignInData(const net::CSNotifyNewPlayerSignActData& data);

    const std::vector<std::unique_ptr<net::CSBootyAwardList>>& GetSevenDaySignInCfg() const { return m_sevenDaySignInBootyCfgs; }
    const std::vector<std::unique_ptr<net::CSNewPlayerSignActCfgEntry>>& GetNoviceSevenDaySignInCfg() const {
        return m_noviceSevenDaySignInBootyCfgs;
    }
    bool GetNoviceSevenDaySignInDayIsReceive(int32_t day) const;

    SevenDaySignInDayState SevenDayState(int32_t day) const;
    // Calendar days from the role's creation to now in the local zone; 0 without a role.
    static int32_t NoviceSpanDays();
    SevenDaySignInDayState NoviceDayState(int32_t day) const;

    void RefreshSevenDaySignInRedNode();
    void RefreshNoviceSevenDaySignInRedNode();

private:
    std::vector<std::unique_ptr<net::CSBootyAwardList>> m_sevenDaySignInBootyCfgs;
    std::unique_ptr<net::CSNotifySevenSignActData> m_sevenDaySignActData;
    std::vector<std::unique_ptr<net::CSNewPlayerSignActCfgEntry>> m_noviceSevenDaySignInBootyCfgs;
    std::vector<int32_t> m_noviceSevenDaySignInActData;
};

}  // namespace KyvGame
