#pragma once

// The sign-in share of the welfare data centre: the daily and total sign-in calendar, the festival
// sign-in days and the seven-day login days, as the server last pushed them. Stores hold deep copies;
// claims change nothing here, only the server's next push does.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/SignSkinTalent.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

// States of a sign-in day or stage.
namespace SignInStateType {
inline constexpr uint32_t SIGNIN_STATE_DONE = 1;
inline constexpr uint32_t SIGNIN_STATE_CAN = 2;
inline constexpr uint32_t SIGNIN_STATE_CANNOT = 3;
}  // namespace SignInStateType

class SignInDataMgr : public DataCenterModule<SignInDataMgr> {
public:
    static constexpr int32_t kSignFunc = 307;
    static constexpr int32_t kSignActivity = 10;
    static constexpr int32_t kFestivalSignActivity = 5;
    static constexpr uint8_t kLoginCanRecv = 2;
    static constexpr uint8_t kLoginHadRecv = 3;

    SignInDataMgr();
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;
    // Every store back to construction (tests).
    void ResetForTests();

    // ---- daily and total sign-in
    void UpdateSignInData(const net::CSGetDailySignActDataRes& res);
    bool IsSignInEnd() const;
    bool IsCanSignIn(bool isdaily) const;
    const net::CSGetDailySignActDataRes& CurSignInResData() const { return *m_curSignInResData; }
    int32_t CurSignDayNum() const { return m_curSignDayNum; }
    using EntryList = std::vector<std::unique_ptr<net::CSSignActAwardDataEntry>>;
    const EntryList& DaySignInData() const { return m_daySignInData; }
    const EntryList& TotalSignInData() const { return m_totalSignInData; }

    // ---- festival sign-in
    using FestivalCfgList = std::vector<std::unique_ptr<net::CSFestivalSignActCfgEntry>>;
    FestivalCfgList& FestivalSignActCfgList() { return m_festivalSignActCfgs; }
    void UpdtaFestivalSignActCfg(const net::CSNotifyFestivalSignActCfg& res);
    void UpdtaFestivalSignActData(const net::CSNotifyFestivalSignActData& res);
    uint32_t GetFestivalSignStateByDay(uint32_t day) const;
    bool IsNeedFestivalSignRed() const;

    // ---- seven-day login
    void UpdateSevenDayLoginActCfg(const net::CSNotifyLoginActCfg& cfg);
    void UpdateSevenDayLoginActData(const net::CSNotifyLoginActData& data);
    const net::CSNotifyLoginActCfg* SevenDayLoginActCfg() const { return m_sevenDayLoginActCfg.get(); }
    uint8_t GetSevenDayloginStatu(int32_t day) const;
    bool CheckSevenDayLoginRedPoint() const;
    int32_t GetSevenDayLoginDayCnt() const;
    bool CheckSevenDayLoginActIsOver() const;

private:
    std::unique_ptr<net::CSGetDailySignActDataRes> m_curSignInResData;
    int32_t m_curSignDayNum = 0;
    EntryList m_daySignInData;
    EntryList m_totalSignInData;
    FestivalCfgList m_festivalSignActCfgs;
    std::map<uint32_t, uint32_t> m_festivalSignActDic;
    std::unique_ptr<net::CSNotifyLoginActCfg> m_sevenDayLoginActCfg;
    std::map<int32_t, uint8_t> m_sevenDayLoginActLoginStatuDict;
};

}  // namespace KyvGame
