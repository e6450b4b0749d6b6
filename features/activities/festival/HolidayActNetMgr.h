/*
 * Declares the one module that talks to the server for the festival. Pages call the request
 * methods; pushes enter through the member handlers that Init registers, and claim answers through
 * the static functions at the end. It keeps no festival data of its own, so callers read results
 * from HolidayActDataMgr.
 */
#pragma once

// The festival's door to the game server: the push handlers, which hand copies to HolidayActDataMgr,
// and the claim, exchange and purchase requests. Answers show a tip or the reward display, or close
// the buy-level window; the records change only with the next notifications.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class HolidayActNetMgr : public DataCenterModule<HolidayActNetMgr> {
public:
    // Has to run before the configuration and data requests are sent, since their answers are
    // delivered only to the handlers registered here.
    void Init() override;

    void CumuConsumeAwardReq(int32_t costLevel);
    // Returns at once. The tiers are not available to the caller on the next line but only after
    // HandGetCumuChargeConfRes has run.
    void SendGetCumuChargeConfReq();
    void SendGetCumuChargeDataReq();
    void SendGetCumuChargeAwardReq(int32_t money);
    void SendGetRmbCumuChargeConfReq();
    void SendGetRmbCumuChargeDataReq();
    void SendGetRmbCumuChargeAwardReq(int32_t money);
    void SendFestivalExchangeExchangeReq(uint32_t dangwei, uint32_t exchangeCnt);
    void ReqFestivalZlGetAward(uint8_t isGetAll, int32_t level, int32_t awardType);
    // The flag 1 asks for everything, so level and track are sent as 0 and name no reward.
    void ReqZlGetAllAward() { ReqFestivalZlGetAward(1, 0, 0); }
    // Claims one reward: level 5 on the free track is sent as flag 0, level 5 and FZLLAT_FREE.
    void ReqZlGetAward(int32_t level, int32_t awardType) { ReqFestivalZlGetAward(0, level, awardType); }
    void FestivalZhanLingBuyLevelReq(int32_t TargetLevel);
    void SendFestivalDrawnAwardReq(uint32_t missionId);
    void SendFestivalDrawnDegreeAwardReq(uint32_t activeDegree);
    void SendFestivalAllDrawnAwardReq();

    // These handlers are members because Init binds them to this object through
    // CSMsgDelegate::Method. A new one needs its line in Init, or its push is not handled here.
    void HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandGetRmbCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandGetRmbCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandNotifyFestActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyFestivalExchangeCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyFestivalExchangeData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyFestivalZlLevelConfig(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyFestivalZlData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyFestivalMissionData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyFestivalMissionDegree(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyFestivalMissionCfg(CSMsgResult result, const net::CSPkg* pkg);

    // Static because SendPassReq is given their plain addresses and they use no member. Each is
    // tied to its request at the moment of sending, not in Init.
    static void CumuConsumeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetRmbCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalExchangeExchangeRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnFestivalZlGetRewardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void FestivalZhanLingBuyLevelRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalDrawnAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalDrawnDegreeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalAllDrawnAwardRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
