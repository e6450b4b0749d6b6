#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "platform/WukLibInterfaces.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/LoginAwardMonthCard.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Watch-log actions of 12707.
using WatchAdActionType = net::WatchAdActionType;

// Rewarded adverts: the server's per-type configuration and watch counts, showing an advert through the
// platform's advert library (or passing it with a ticket, the pass-advert privilege or on PC builds),
// and the finished watch reported to the server, which grants the reward. Also the help box, the
// supply box and the limited-time advert rewards the server pushes beside the adverts.
class AdDataMgr : public Singleton<AdDataMgr>, public EventOwner, public WukGame::ADCallbackInterface {
public:
    static constexpr uint32_t kWaitShowAdSeqId = 1000009;

    void Init();
    void InitEnvCondition();
    // The role's watch data, configs and start times go; so does a finish still unanswered, which
    // would otherwise be sent again for the next role.
    void OnRoleLogout();

    void ShowAd(int32_t adType, const std::string& extraParam, bool isShowTime);
    void LoadAdReadyEvent(int32_t adType);
    void PreLoadAfterGuide();
    void PreLoadOrCheckAdIsReady(bool isPreLoad);
    void OnConnectSuc();

    // The advert library's callbacks.
    void OnError(int32_t errCode, const std::string& error) override;
    void OnSuccess(const std::string& param) override;
    void OnClickAd() override {}
    void OnCloseAd() override;

    // Requests.
    void ReportBeginWatchAdLog(int32_t adType, WatchAdActionType action);
    void ReqFinWatchAD(int32_t adType);
    void ReqBuyHelpBox();
    void ReqCancleHelpBox();
    void ReqBuySupplyBox(uint32_t giftId);
    void HandleBuyHelpBoxRes(CSMsgResult result, const net::CSPkg* res);
    void HandleCancleHelpBoxRes(CSMsgResult result, const net::CSPkg* res);
    void HandleBuySupplyBoxRes(CSMsgResult result, const net::CSPkg* res);

    // Queries.
    const net::CSAdTypeDataEntry* GetAdData(int32_t adType) const;
    const net::CSAdConfigDataEntry* GetAdConfigDataEntry(int32_t adType) const;
    const net::CSAdConfigDataEntry* GetAdCfg(int32_t adType) const { return GetAdConfigDataEntry(adType); }
    int32_t GetLastPlayAdTime(int32_t adType) const;
    bool CanShowAd(int32_t adType) const;
    int32_t GetADRemainCnt(int32_t adType) const;
    int32_t GetAdMaxWatchNum(int32_t adType) const;
    bool GetHasWatchNum(int32_t adType) const;
    int32_t GetAdCanWatchNum(int32_t adType) const;
    bool IsCanWatchAD(int32_t adType, bool isNeedCheckCd) const;
    bool CheckRedPoint(int32_t adType) const;
    bool GetAdIsClose(int32_t adType) const;
    static bool CanPassAd(int32_t) { return false; }
    static std::string GetADParam(const net::CSAdConfigDataEntry* cfg);
    static int32_t GetAdFinTips(int32_t adType);
    const net::CSLimitTimeBootyEntry* GetLimitedTimeDataCfg() const;
    const net::CSNotifyHelpBoxData* GetHelpBoxData() const { return m_helpBoxData.get(); }
    void ClearHelpBoxData() { m_helpBoxData.reset(); }
    const net::CSNotifySupplyGiftData* GetSupplyBoxData() const { return m_supplyData.get(); }
    void ClearSupplyBoxData() { m_supplyData.reset(); }

    // Handlers.
    void HandleNotifyAdData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyAdConfigData(CSMsgResult result, const net::CSPkg* pkg);
    void OnADAwardShow(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifySupplyGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyHelpBoxData(CSMsgResult result, const net::CSPkg* pkg);
    void OnGetLimitedTimeAdDataNotity(CSMsgResult result, const net::CSPkg* pkg);
    void OnGetLimitedTimeAdCfgNotity(CSMsgResult result, const net::CSPkg* pkg);
    void HandleFinWatchADRes(CSMsgResult result, const net::CSPkg* pkg);

    bool IsMatchEnvCondition() const { return m_isMatchEnvCondition; }
    int32_t AdParamId() const { return m_adParamId; }
    const std::string& PreloadStr() const { return m_preloadStr; }
    const std::string& MainKeyCodeIdStr() const { return m_mainKeyCodeIdStr; }
    bool IsPlayAdSuc() const { return m_isPlayAdSuc; }
    uint8_t UseTicket() const { return m_useTicket; }
    bool ShowHelpBoxUI = false;
    bool ShowSupplyBoxUI = false;
    std::vector<std::unique_ptr<net::CSLimitTimeBootyEntry>> LimitTimeCfg;
    std::unique_ptr<net::CSAdBootyActDataNotify> LimitTimeData;

    // A fresh module (tests).
    void ResetForTests();
    // A fresh module started again, as at the start of a process (tests).
    void RestartForTests();

private:
    // Shows the overlay, then passes the advert (PC builds, or with `passed`) or plays it.
    void PlayOrPass(int32_t adType, const std::string& extraParam, bool privileged);
    void ShowTicketDialog(int32_t adType, int32_t tickets, const std::string& extraParam, int32_t now);
    void FinishWait();
    void RegisterHandlers();

    std::map<int32_t, std::unique_ptr<net::CSAdTypeDataEntry>> m_dictAdData;
    std::map<int32_t, std::unique_ptr<net::CSAdConfigDataEntry>> m_dictAdCfg;
    int32_t m_dailyTotalTeQuanNum = 0;
    uint8_t m_useTicket = 0;
    std::map<int32_t, int32_t> m_dictAdLastTime;
    bool m_isHasPreLoadLib = false;
    std::string m_preloadStr;
    std::string m_mainKeyCodeIdStr;
    bool m_isMatchEnvCondition = false;
    int32_t m_adParamId = -1;
    bool m_isPreLoaderAfterGuide = false;
    int32_t m_adType = 0;
    bool m_isPlayAdSuc = false;
    // The advert whose finish is unanswered, as its success message named it.
    int32_t m_pendingFinAdType = 0;
    std::unique_ptr<net::CSNotifyHelpBoxData> m_helpBoxData;
    std::unique_ptr<net::CSNotifySupplyGiftData> m_supplyData;
    bool m_inited = false;
    bool m_handlersRegistered = false;
};

}  // namespace KyvGame
