#pragma once

// The rate-up event bundle's door to the game server: the push handlers of its notifications, each
// handing a copy to UpPoolDataMgr, and its six claim requests. Answers show a tip or the reward
// display; the claimed state always comes back with the data notifications.

#include <cstdint>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class UpPoolNetMgr : public DataCenterModule<UpPoolNetMgr>, public EventOwner {
public:
    void Init() override;

    void BuQiLianChongGetAwardReq(uint32_t activityType, int32_t day);
    void LoginActSignReq(uint32_t activityType, int32_t loginDay);
    void OneKeyLoginActSignReq(uint32_t activityType);
    // Awaits nothing and shows no overlay: the answer 10183 reaches OnHeroUpStarActRecvRes as a push.
    void SendHeroUpStarActRecvReq(uint32_t activityType, uint32_t activityId, uint32_t starLevel);
    void SendGodGiftAwardReq();
    void SendTaskStandardAwardReq(uint32_t activityType, uint32_t taskId);

    void NotifyBuQiLianChongCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyBuQiLianChongActData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyBuQiLianChongAwardData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyBuQiLianChongParamCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyLoginActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyLoginActData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyHeroUpStarActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyHeroUpStarActData(CSMsgResult result, const net::CSPkg* pkg);
    void OnHeroUpStarActRecvRes(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyGodGiftCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyGodGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyTaskStandardCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyTaskStandardData(CSMsgResult result, const net::CSPkg* pkg);

    static void BuQiLianChongGetAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void LoginActSignRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OneKeyLoginActSignRes(CSMsgResult result, const net::CSPkg* pkg);
    static void GodGiftAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void TaskStandardAwardRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
