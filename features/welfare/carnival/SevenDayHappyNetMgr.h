#pragma once

// The carnival's door to the game server: the configuration and progress pushes of both editions,
// the real-money gift's reward push, and the goal, count-box and currency-gift requests. Answers show
// a tip or the reward popup; progress changes only with the next push.

#include <cstdint>

#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Its pushes are registered by WelfareNetMgr::Init.
class SevenDayHappyNetMgr {
public:
    static void ReqDrawnCarnivalTaskAward(uint32_t taskID, uint32_t taskSubID, uint32_t ActivityID);
    static void ReqDrawnCarnivalTaskCntAward(int32_t taskCnt, uint32_t ActivityID);
    static void ReqBuyCarnivalGift(uint32_t taskID, uint32_t taskSubID, int32_t giftID, uint32_t ActivityID);

    static void NotifyCarnivalTaskData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalSubTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalTaskCntAwardCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalIconCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyChargeCarnivalGift(CSMsgResult result, const net::CSPkg* pkg);
    static void ResDrawnCarnivalTaskAward(CSMsgResult result, const net::CSPkg* pkg);
    static void ResDrawnCarnivalTaskCntAward(CSMsgResult result, const net::CSPkg* pkg);
    static void ResBuyCarnivalGift(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
