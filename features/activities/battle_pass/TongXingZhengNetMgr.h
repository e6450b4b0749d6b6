#pragma once

// The pass tracks' door to the game server: the push handlers of the level passes, the month card
// and the timed passes, which hand copies to their data modules, and the claim and level-purchase
// requests. Answers show a tip or the reward display; the records change only with the next
// notifications.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class TongXingZhengNetMgr : public DataCenterModule<TongXingZhengNetMgr> {
public:
    void Init() override;

    void ZhanLingGainPrizeReq(int32_t activityType, int32_t zhanLingLevel, bool isFree);
    void ZhanLingOneKeyReq(int32_t activityType, int32_t stage);
    void YueKaAwardReq(uint8_t getAllAward, int32_t yueKaLevel, int32_t awardType);
    void ReqGetAward(int32_t yueKaLevel, int32_t awardType) { YueKaAwardReq(0, yueKaLevel, awardType); }
    void ReqGetAllAward() { YueKaAwardReq(1, 0, 0); }
    void YueKaForceUpLvReq();
    void ZhanLingTimeGainPrizeReq(int32_t activityType, int32_t zhanLingLevel, int32_t type, uint8_t isAll);
    void ZhanLingTimeUpdateLvReq(int32_t activityType);

    void OnNotifyYueKaCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyYueKaData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyZhanLingCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyZhanLingStageCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyZhanLingData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySpecData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySpecCfg(CSMsgResult result, const net::CSPkg* pkg);

    static void ZhanLingGainPrizeRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ZhanLingOneKeyRes(CSMsgResult result, const net::CSPkg* pkg);
    static void YueKaAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void YueKaForceUpLvRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ZhanLingTimeGainPrizeRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ZhanLingTimeUpdateLvRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
