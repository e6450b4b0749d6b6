#pragma once

// The mini-game build's game club tasks: the server's task configuration and progress, the player's
// authorisation of the club data, the club data fetched from the host and forwarded to the game web
// service (which reports it to the server), the claim request and two club shares. Outside the
// mini-game build every host call does nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "engine/Routine.h"
#include "protocol/schema/WeChat.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class GameClubDataMgr : public BaseLogicSys<GameClubDataMgr>, public EventOwner {
public:
    static constexpr const char* kScope = "scope.gameClubData";
    static constexpr int32_t kFuncGameCircle = 623;
    static constexpr int32_t kActivityGameCircle = 67;
    static constexpr int32_t kRedNodeGameCircle = 4;
    static constexpr int32_t kTextUploadFailed = 20930007;
    static constexpr const char* kUploadRoutine = "UploadWXGameClubData";
    static constexpr const char* kUploadContentType = "application/octet-stream";
    static constexpr const char* kMinSdkVersion = "2.25.4";

    bool OnInit() override { return true; }
    void OnDestroy() override {}
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}
    void OnApplicationPause(bool) override {}
    // The arrays and both maps go; the authorisation stays for the rest of the run.
    void OnRoleLogout() override;
    bool HoldsRoleData() const { return !m_wxGameClubTaskCfgDic.empty() || !m_wxGameClubTaskDataDic.empty() || m_typeArray.has_value(); }

    void NotifyWXGameClubCfg(const net::CSNotifyWXGameCircleCfg& cfg);
    void NotifyWXGameClubData(const net::CSNotifyWXGameCircleData& data);
    void DownloadWXGameClubData(bool doAuthorize);
    // The go button's longer road: privacy consent, then the scope, then the host's settings page;
    // cb gets 1 authorised, 0 still not, 2 privacy refused.
    void Authorize(std::function<void(int32_t)> cb);

    const net::CSWXGameCircleTaskCfg* GetGameClubTaskCfgById(uint32_t taskId) const;
    const net::CSWXGameCircleTaskData* GetGameClubTaskDataById(uint32_t taskId) const;
    std::vector<const net::CSWXGameCircleTaskCfg*> GetGameClubTaskCfgSortLst() const;
    bool CheckHaveTaskIsComplete() const;
    bool CheckHaveRedPoint() const;

    static void DoWXOpenPage(const std::string& link);
    static void ShareImageToGameCenter(const std::string& url, const std::string& loadingTip, const std::string& errTip);
    static void ShareCanvasToGameCenter(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth, int32_t destHeight,
                                        const std::string& shareErrTip, const std::string& deriveErrTip);
    static bool CanShowShareBtn();
    // Dot-separated parts compared as numbers, a missing part counting 0.
    static bool CheckWXSDKVersion(std::string_view version, std::string_view minimum);

    bool AuthorizeState() const { return m_authorizeState; }
    // The uploads of club data the web service accepted, this run.
    int64_t UploadsAnswered() const { return m_uploadsAnswered; }
    void ResetAuthorizeForTests() { m_authorizeState = false; }
    const std::optional<std::vector<int32_t>>& TypeArray() const { return m_typeArray; }
    const std::optional<std::vector<std::string>>& SubKeyArray() const { return m_subKeyArray; }
    // The web service's address with its query for the club data just fetched; none when it may not
    // be sent (no player, no address, or an address a secret may not go to).
    std::optional<std::string> UploadUrl(const std::string& signature, const std::string& iv) const;

private:
    void WXAuthorize(bool doAuthorize, std::function<void(int32_t)> cb);
    void Download();
    void Upload(const std::string& encryptedData, const std::string& iv, const std::string& signature);
    // Sends the fetched club data to the web service and waits for its answer.
    static Engine::Routine UploadWXGameClubData(std::string encryptedData, std::string iv, std::string signature);

    std::map<uint32_t, std::unique_ptr<net::CSWXGameCircleTaskCfg>> m_wxGameClubTaskCfgDic;
    std::map<uint32_t, std::unique_ptr<net::CSWXGameCircleTaskData>> m_wxGameClubTaskDataDic;
    std::optional<std::vector<int32_t>> m_typeArray;
    std::optional<std::vector<std::string>> m_subKeyArray;
    bool m_authorizeState = false;
    int64_t m_uploadsAnswered = 0;
};

// The club notifications and the claim.
class GameClubNetMgr : public DataCenterModule<GameClubNetMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override { GameClubDataMgr::Instance().OnRoleLogout(); }
    bool HoldsRoleData() const override { return GameClubDataMgr::Instance().HoldsRoleData(); }

    void NotifyWXGameClubCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyWXGameClubData(CSMsgResult result, const net::CSPkg* pkg);
    void WXGameClubTaskAwardReq(uint32_t taskId);
};

}  // namespace KyvGame
