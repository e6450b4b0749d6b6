#pragma once

// The sign-ins' door to the game server: the pushes of the daily calendar, the festival days and both
// seven-day sign-ins, and their claim requests. Answers show a tip or the reward popup; the stores
// change only with the server's next push.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Its pushes are registered by WelfareNetMgr::Init.
class SignInNetMgr {
public:

    static void SignInDailyReq(int32_t signDay);
    static void SignInTotalReq(int32_t signDay);
    static void SendFestivalSignActSignReq(uint32_t day);

    static void SignInDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyFestivalSignActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyFestivalSignActData(CSMsgResult result, const net::CSPkg* pkg);
    static void SignInDailyRes(CSMsgResult result, const net::CSPkg* pkg);
    static void SignInTotalRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalSignActSignRes(CSMsgResult result, const net::CSPkg* pkg);
};

class SevenDaySignInNetMgr : public DataCenterModule<SevenDaySignInNetMgr> {
public:
    void Init() override;

    static void SevenDaySignInGetBootyReq(int32_t round, int32_t dayIdx);
    static void NoviceSevenDaySignInGetBootyReq(int32_t signDay);

    static void NotifySevenDaySignInActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifySevenDaySignInActData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyNoviceSevenDaySignInActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyNoviceSevenDaySignInActData(CSMsgResult result, const net::CSPkg* pkg);
    static void SevenDaySignInGetBootyRes(CSMsgResult result, const net::CSPkg* pkg);
    static void NoviceSevenDaySignInGetBootyRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
