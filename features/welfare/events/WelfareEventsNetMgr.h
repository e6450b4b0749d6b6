/*
 * Declares a stateless set of static functions, used without an instance: senders that take plain
 * values and return nothing, and handlers that receive a result code and a package. Since a sender
 * returns void, its caller can't learn the outcome from the call; whatever the server decides
 * comes in later through one of the handlers. Code that needs fresh values must therefore wait for
 * a handler to have run, not read them straight after sending.
 */
#pragma once

// The charge and event programmes' door to the game server: the pushes of continuous charge, the
// cumulative charge and consumption answers, hero recruit, novice online rewards and the store review, and their claim requests. Answers show a tip
// or the reward popup; the stores change only with the next push.

#include <cstdint>

#include "core/util/CSMsgResult.h"

namespace net {
// A forward declaration is enough here because the handlers take the package by pointer; code that
// reads its fields needs the full definition.
class CSPkg;
}

namespace KyvGame {

// Its pushes are registered by WelfareNetMgr::Init.
class WelfareEventsNetMgr {
public:

    // day and tier are neighbouring int32_t parameters, so a call with the two swapped still
    // compiles.
    static void LianXuAwardReq(uint32_t activityType, bool isDaily, int32_t day, int32_t tier);
    // Sent only: the answers reach the push handlers below.
    static void SendGetCumuChargeConfReq();
    static void SendGetCumuChargeDataReq();
    static void GetCumuConsumeConfReq();
    static void GetCumuConsumeDataReq();
    // Takes an amount of money, while the consumption claim below takes a level; both are int32_t,
    // so the compiler won't catch one passed for the other.
    static void SendGetCumuChargeAwardReq(int32_t money);
    static void GetCumuConsumeAward(int32_t cumuMoneyLv);
    // The sub-activity comes second here but first in the round claim below. All four parameters
    // are uint32_t, so arguments copied from one call to the other compile in the wrong order.
    static void GetCollectActAwardReq(uint32_t taskID, uint32_t activitySubID);
    static void GetCollectActRoundAwardReq(uint32_t activitySubID, uint32_t actRound);
    static void GetOpenRankTaskRewardReq(uint32_t taskID);
    static void SendGetHeroRecruitAwardReq(uint32_t taskID);
    static void SendGetNoviceRewardReq(uint32_t taskID);
    static void StoreCommentFinishReq();
    static void StoreCommentGetRewardReq();

    // The handlers from here down share one signature and, being static, have no hidden object
    // argument, so they all fit the same plain function pointer type. The package is const: a
    // handler can read it but not change it.
    static void NotifyLianXuChargeActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyLianXuChargeActData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyLianXuChargeAwardData(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnGetCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnGetCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnGetCumuConsumeAward(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCollectActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void CSNotifyCollectActBaseCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCollectActData(CSMsgResult result, const net::CSPkg* pkg);
    static void GetCollectActAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void GetCollectActRoundAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyActRankCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyActRankBootyCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyOpenRankTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyOpenRankTaskData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyOpenRankUICfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyActResourceCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetOpenRankTaskRewardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyHeroRecruitActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyHeroRecruitActData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyNoviceRewardActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyNoviceRewardActData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyStoreCommentActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyStoreCommentActData(CSMsgResult result, const net::CSPkg* pkg);
    static void LianXuAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetHeroRecruitAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetNoviceRewardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void StoreCommentFinishRes(CSMsgResult result, const net::CSPkg* pkg);
    static void StoreCommentGetRewardRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
