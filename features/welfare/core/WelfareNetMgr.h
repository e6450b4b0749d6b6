#pragma once

// The welfare door to the game server: the push handlers of the welfare notifications, each handing
// its record to the data module that keeps it, and one method per welfare request. Answers show a tip
// or the reward popup; the stores change only with the server's next notification.

#include <cstdint>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class WelfareNetMgr : public DataCenterModule<WelfareNetMgr>, public EventOwner {
public:
    void Init() override;

    // Requests.
    void SendFirstChargeGiftAwardReq(int32_t dangWei);
    void BuyTargetGiftReq(uint32_t giftID);
    void ReqFreeDailyTeHuiActAward(int32_t shopID);
    // Send only, without the waiting overlay: the answer reaches HandLevelLimitGiftBuyRes.
    void SendLevelLimitGiftBuyReq(uint32_t activityType, uint32_t dangwei, uint32_t giftType);
    void SendSecondWeekActTaskReq(uint32_t taskId);
    void SendSecondWeekActAwardReq(uint32_t taskDay);
    void SendBuyGift(uint32_t giftId);
    void FuncOpenBootyReq(int32_t funcOpenId);

    // Push handlers, registered in this order.
    void NotifyFirstChargeActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyFirstChargeActData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyTargetGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyDailyTeHuiActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyDailyChargeActData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyLevelLimitGiftCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyLevelLimitGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void HandLevelLimitGiftBuyRes(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySecondWeekActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySecondWeekActData(CSMsgResult result, const net::CSPkg* pkg);

    // Answer handlers.
    static void HandFirstChargeGiftAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void BuyTargetGiftRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ResFreeDailyTeHuiActAward(CSMsgResult result, const net::CSPkg* pkg);
    static void FuncOpenBootyRes(CSMsgResult result, const net::CSPkg* pkg);

    // The optional gift (features/welfare/optional) and the money tree (features/welfare/moneytree).
    void NotifyMoneyTreeCfgs(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyMoneyTreeData(CSMsgResult result, const net::CSPkg* pkg);
    void SendChangeCustomGiftReq(uint32_t giftId, uint32_t itemBoxId, int32_t ItemBoxType, uint32_t BootyId);
    void OnNotifyOptionalCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyOptionalData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyCustomBagBuySuccAward(CSMsgResult result, const net::CSPkg* pkg);
    static void OnChangeCustomGiftRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
