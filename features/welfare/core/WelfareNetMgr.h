/*
 * Declares one singleton that carries both directions of the welfare traffic, with a shared
 * handler signature so that any handler can be given to the network client. Handlers come in two
 * kinds: those registered once in Init, which can fire at any time, and those handed over together
 * with a single request. Non-static handlers are bound to the instance, static ones work from the
 * package alone. The class declares no data fields, so what a handler learns lives in the stores
 * or goes straight to the screen.
 */
#pragma once

// The welfare door to the game server: the push handlers of the welfare notifications, each handing
// its record to the data module that keeps it, and one method per welfare request. Answers show a tip
// or the reward popup; the stores change only with the server's next notification.

#include <cstdint>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
// The handlers take the package by pointer, so this declaration is enough and users of the header
// are spared the protocol headers.
class CSPkg;
}

namespace KyvGame {

// Reached through Instance(), which the module base provides. Requests can be made from any screen
// without passing the manager around, and the static ones do not even need the instance.
class WelfareNetMgr : public DataCenterModule<WelfareNetMgr>, public EventOwner {
public:
    // Must run before the server's notifications are expected. A repeated call is allowed and
    // leaves a single handler on each command.
    void Init() override;

    // Requests.
    void SendFirstChargeGiftAwardReq(int32_t dangWei);
    void BuyTargetGiftReq(uint32_t giftID);
    // The shop ID goes to the server only; the popup for the answer is chosen by shop type from
    // the stored daily configuration.
    void ReqFreeDailyTeHuiActAward(int32_t shopID);
    // Awaits nothing, no waiting overlay: the answer reaches HandLevelLimitGiftBuyRes as a push.
    void SendLevelLimitGiftBuyReq(uint32_t activityType, uint32_t dangwei, uint32_t giftType);
    void SendSecondWeekActTaskReq(uint32_t taskId);
    void SendSecondWeekActAwardReq(uint32_t taskDay);
    // Buys a gift of the second-week activity, like the two requests above it, and not a gift in
    // general.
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
    // Grouped with the pushes because Init registers it, though it handles the answer to a
    // purchase: it shows a tip or popup and updates no store.
    void HandLevelLimitGiftBuyRes(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySecondWeekActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifySecondWeekActData(CSMsgResult result, const net::CSPkg* pkg);

    // Answer handlers.
    static void HandFirstChargeGiftAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    // Static because it is handed to the send call as a plain function pointer. It is not
    // registered in Init, so it runs only for an answer that a request has asked for.
    static void BuyTargetGiftRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ResFreeDailyTeHuiActAward(CSMsgResult result, const net::CSPkg* pkg);
    static void FuncOpenBootyRes(CSMsgResult result, const net::CSPkg* pkg);

    // The optional gift (features/welfare/optional) and the money tree (features/welfare/moneytree).
    void NotifyMoneyTreeCfgs(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyMoneyTreeData(CSMsgResult result, const net::CSPkg* pkg);
    // The third parameter is signed and the others are unsigned, but integers convert silently, so
    // mixing up the order of the four gives no compile error.
    void SendChangeCustomGiftReq(uint32_t giftId, uint32_t itemBoxId, int32_t ItemBoxType, uint32_t BootyId);
    void OnNotifyOptionalCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyOptionalData(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyCustomBagBuySuccAward(CSMsgResult result, const net::CSPkg* pkg);
    // Not registered in Init, unlike the three optional gift handlers above, hence static and
    // apart from them.
    static void OnChangeCustomGiftRes(CSMsgResult result, const net::CSPkg* pkg);

    // ---- sign-ins (daily, total and festival)

    static void SignInDailyReq(int32_t signDay);
    static void SignInTotalReq(int32_t signDay);
    static void SendFestivalSignActSignReq(uint32_t day);

    // Carries the name of an answer, but Init registers it as a push, as it does the two festival
    // handlers below. The remaining three sign-in handlers are not registered there.
    static void SignInDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyFestivalSignActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyFestivalSignActData(CSMsgResult result, const net::CSPkg* pkg);
    static void SignInDailyRes(CSMsgResult result, const net::CSPkg* pkg);
    static void SignInTotalRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandFestivalSignActSignRes(CSMsgResult result, const net::CSPkg* pkg);

    // ---- carnival: both editions' configuration and progress, the real-money gift's reward push
    static void ReqDrawnCarnivalTaskAward(uint32_t taskID, uint32_t taskSubID, uint32_t ActivityID);
    static void ReqDrawnCarnivalTaskCntAward(int32_t taskCnt, uint32_t ActivityID);
    static void ReqBuyCarnivalGift(uint32_t taskID, uint32_t taskSubID, int32_t giftID, uint32_t ActivityID);

    static void NotifyCarnivalTaskData(CSMsgResult result, const net::CSPkg* pkg);
    // Serves both editions and chooses by the ActivityID in the record: 21002 lands in the
    // fourteen-day store, while 30001 belongs to neither, so it is dropped and no change event is
    // raised.
    static void NotifyCarnivalSubTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalTaskCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalTaskCntAwardCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyCarnivalIconCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyChargeCarnivalGift(CSMsgResult result, const net::CSPkg* pkg);
    // This and the next two are left out of Init; the six carnival handlers above are registered
    // there.
    static void ResDrawnCarnivalTaskAward(CSMsgResult result, const net::CSPkg* pkg);
    static void ResDrawnCarnivalTaskCntAward(CSMsgResult result, const net::CSPkg* pkg);
    static void ResBuyCarnivalGift(CSMsgResult result, const net::CSPkg* pkg);

    // ---- continuous and cumulative charge, consumption, collect, ranking, hero recruit, novice online, store review

    static void LianXuAwardReq(uint32_t activityType, bool isDaily, int32_t day, int32_t tier);
    // Await nothing: the answers reach the push handlers below.
    static void SendGetCumuChargeConfReq();
    static void SendGetCumuChargeDataReq();
    static void GetCumuConsumeConfReq();
    static void GetCumuConsumeDataReq();
    static void SendGetCumuChargeAwardReq(int32_t money);
    static void GetCumuConsumeAward(int32_t cumuMoneyLv);
    static void GetCollectActAwardReq(uint32_t taskID, uint32_t activitySubID);
    static void GetCollectActRoundAwardReq(uint32_t activitySubID, uint32_t actRound);
    static void GetOpenRankTaskRewardReq(uint32_t taskID);
    static void SendGetHeroRecruitAwardReq(uint32_t taskID);
    static void SendGetNoviceRewardReq(uint32_t taskID);
    static void StoreCommentFinishReq();
    static void StoreCommentGetRewardReq();

    static void NotifyLianXuChargeActCfg(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyLianXuChargeActData(CSMsgResult result, const net::CSPkg* pkg);
    static void NotifyLianXuChargeAwardData(CSMsgResult result, const net::CSPkg* pkg);
    // This and the next three are the receiving ends of the four requests that await nothing. They
    // depend on Init, as those requests name no handler.
    static void HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnGetCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnGetCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    // The two award answers are not in Init, in contrast to the configuration and data answers
    // just above.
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
    // From here to the end the handlers are answers that Init does not register. For this one, a
    // non-zero Ret gives a tip and no popup, even if the record lists an item.
    static void LianXuAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetHeroRecruitAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandGetNoviceRewardRes(CSMsgResult result, const net::CSPkg* pkg);
    static void StoreCommentFinishRes(CSMsgResult result, const net::CSPkg* pkg);
    static void StoreCommentGetRewardRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
