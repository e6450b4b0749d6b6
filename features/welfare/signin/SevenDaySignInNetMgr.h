#pragma once

// The seven-day sign-ins' own door to the game server: the pushes of both editions and their claim
// requests. Answers show a tip or the reward popup; the stores change only with the server's next push.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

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
