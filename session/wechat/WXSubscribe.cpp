/*
 * Decides on a touch whether to ask the player for message subscriptions, shows the platform's
 * request and reports the choices to a web endpoint. The server's push supplies the wait time and
 * the template ids by channel; the actor save holds the time of the last request. A touch leads to
 * the platform request, whose callback refreshes the main switch, restarts the wait and sends the
 * report. The main switch learned there lets later touches skip the wait.
 */
#include "session/wechat/WXSubscribe.h"

#include <algorithm>
#include <cctype>

#include "core/app/BLogger.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/CSMsgResultName.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

// m_cfg holds an empty configuration from the start, so the getters can dereference it before a
// push has arrived.
WXSubscribeDataMgr::WXSubscribeDataMgr() : m_cfg(std::make_unique<net::CSNotifyWechatSubscribeCfg>()) {}
WXSubscribeDataMgr::~WXSubscribeDataMgr() = default;

void WXSubscribeDataMgr::ResetForTests() {
    m_subscribeType = 1;
    m_url.clear();
    m_cfg = std::make_unique<net::CSNotifyWechatSubscribeCfg>();
    m_wxSubscribeChannelCfgDic.clear();
    m_mainSwitch = false;
}

// The channel map holds raw pointers into m_cfg's own list. Both must therefore be replaced
// together, and the list must not be resized while the map is in use. A null cfg keeps the old
// state; a repeated ChannelID resolves to its last entry.
void WXSubscribeDataMgr::UpdateWXSubscribeCfg(const net::CSNotifyWechatSubscribeCfg* cfg) {
    if (cfg == nullptr) return;
    auto copy = std::make_unique<net::CSNotifyWechatSubscribeCfg>();
    cfg->CopyTo(*copy);
    m_cfg = std::move(copy);
    m_wxSubscribeChannelCfgDic.clear();
    const size_t count = std::min<size_t>(m_cfg->ChannelCnt, m_cfg->ChannelList.size());
    for (size_t i = 0; i < count; ++i) m_wxSubscribeChannelCfgDic[m_cfg->ChannelList[i].ChannelID] = &m_cfg->ChannelList[i];
}

uint32_t WXSubscribeDataMgr::GetAllowSubscribeTime() const { return m_cfg->AllowAuthTimeRange; }
uint32_t WXSubscribeDataMgr::GetRejectSubscribeTime() const { return m_cfg->RejectAuthTimeRange; }

bool WXSubscribeDataMgr::GetIsSubscribeClose() const { return !WorldDirMgr::Instance().IsOpenSubscribe; }

// With a range of 600 and a last request at 1000, the answer turns true at 1600. The signed 64-bit
// casts keep the subtraction from wrapping when the range exceeds the current time. Without the
// actor's save key the last time is unknown, so the answer is false.
bool WXSubscribeDataMgr::CheckCanSubscribe() const {
    if (!ClientSaveData::Instance().GetDataKey<ActorSaveData>()) return false;
    const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    const int64_t now = TimeUtil::GetServerSeconds();
    return now - static_cast<int64_t>(m_cfg->AllowAuthTimeRange) >= static_cast<int64_t>(save.LastSubscribeTime);
}

// The first non-empty result is kept, so a later change of the auth url isn't picked up; while it
// is empty, each call reads the url again.
std::string WXSubscribeDataMgr::GetUrl() {
    if (m_url.empty()) m_url = BaseOfAuthPath(PlatformConfigMgr::Instance().AuthUrl().value_or(""));
    return m_url;
}

// Searched after the host only, so a host named "auth..." keeps its name.
std::string WXSubscribeDataMgr::BaseOfAuthPath(const std::string& auth) {
    // The path "/v1/Auth/login" is cut to "/v1/", with the slash kept for the caller to append to.
    // A url with no slash after its host is searched from its end, finds nothing and comes back
    // whole.
    size_t from = 0;
    if (size_t scheme = auth.find("://"); scheme != std::string::npos) {
        const size_t slash = auth.find('/', scheme + 3);
        from = slash == std::string::npos ? auth.size() : slash;
    }
    // Lowering byte by byte keeps the length, so a position found in the copy fits the original.
    // The unsigned char parameter matters because std::tolower is undefined for negative values
    // other than EOF.
    std::string lower = auth;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t at = lower.find("auth", from);
    return at == std::string::npos ? auth : auth.substr(0, at);
}

std::vector<std::string> WXSubscribeDataMgr::GetSubscripeIDs(const std::string& channelName, int32_t subscribeType) const {
    std::vector<std::string> ids;
    auto it = m_wxSubscribeChannelCfgDic.find(channelName);
    if (it == m_wxSubscribeChannelCfgDic.end()) return ids;
    const net::CSWXSubscribeChannelCfg& channel = *it->second;
    const size_t count = std::min<size_t>(channel.TemplateCnt, channel.TemplateIDList.size());
    for (size_t i = 0; i < count; ++i) {
        if (channel.TemplateIDList[i].Type == subscribeType) ids.push_back(channel.TemplateIDList[i].TemplateID);
    }
    return ids;
}

// The type is stored before the early return because OnGetWXSubscribeSetting reads it later.
// timeStamp is only compared with 0; the wait is measured on server time. With m_mainSwitch on,
// the request goes out even if the touch isn't due or subscribing is closed.
void WXSubscribeDataMgr::OnWXTouch(int64_t timeStamp, int32_t subscribeType) {
    m_subscribeType = subscribeType;
    const bool due = timeStamp != 0 && CheckCanSubscribe() && !GetIsSubscribeClose();
    if (!due && !m_mainSwitch) return;
    const std::string& channel = WukGame::BaseConfigInfo::PlatformName;
    std::vector<std::string> ids = GetSubscripeIDs(channel, subscribeType);
    if (ids.empty()) {
        WukGame::BLogger::Warning("[WX Log] OnWXTouch Error: subscripeIDs.Length is 0, subscribeType:" +
                                  std::to_string(subscribeType) + "   channelName:" + channel);
        return;
    }
    WebGLMiniGame::MiniGameLib::RequestSubscribeMessage(
        ids, [](const std::string& errCode, const std::map<std::string, std::string>& results) {
            WXSubscribeDataMgr::Instance().OnWXSubscripe(errCode, results);
        });
}

// An error is logged and ends here, before the save is updated, so the wait isn't restarted and
// the next touch can ask again.
void WXSubscribeDataMgr::OnWXSubscripe(const std::string& errCode, const std::map<std::string, std::string>& results) {
    if (!errCode.empty()) {
        std::string line = "[WX Log] OnWXSubscripe Error:";
        for (const auto& [key, value] : results) line += " code:" + key + "  msg:" + value + "\n";
        WukGame::BLogger::Warning(line);
        return;
    }
    OnGetWXSubscribeSetting();
    // Template ids are joined by choice: two accepted ids "a" and "b" give "a,b". A choice outside
    // these four is dropped, and a group without ids is still sent as an empty parameter.
    std::map<std::string, std::string> joined{{"accept", ""}, {"reject", ""}, {"ban", ""}, {"filter", ""}};
    for (const auto& [id, choice] : results) {
        auto it = joined.find(choice);
        if (it == joined.end()) continue;
        if (!it->second.empty()) it->second += ",";
        it->second += id;
    }
    WukGame::HttpRequestUrl url(GetUrl() + "subscribeMessage/subscribeMessage.php");
    url.AddParam("isNotSubscripe", "1");
    url.AddParam("channalName", WukGame::BaseConfigInfo::PlatformName);
    const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
    url.AddParam("uin", std::to_string(account ? account->uin : 0));
    url.AddParam("openID", AccountAuthMgr::Instance().OpenID);
    for (const char* key : {"accept", "reject", "ban", "filter"}) url.AddParam(key, joined[key]);
    // The time is saved before the report is sent, so the wait restarts whatever the player chose
    // and even if the report fails.
    if (ClientSaveData::Instance().GetDataKey<ActorSaveData>()) {
        auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
        save.LastSubscribeTime = TimeUtil::GetServerSeconds();
        save.Save();
    }
    WukGame::DHttpRequest::Request(url.UrlFullPath(), [](int32_t result, const std::optional<std::string>& text) {
        if (result == 0) return;
        const char* name = CSMsgResultName(static_cast<CSMsgResult>(result));
        WukGame::BLogger::Warning("ErrCode:" + (name != nullptr ? std::string(name) : std::to_string(result)) + "ErrMsg:" +
                                  text.value_or(""));
    });
}

// An empty id list is only logged; the setting is asked for anyway. The answer comes through a
// callback, so a touch sees the new switch only once that has run.
void WXSubscribeDataMgr::OnGetWXSubscribeSetting() {
    if (GetSubscripeIDs(WukGame::BaseConfigInfo::PlatformName, m_subscribeType).empty()) {
        WukGame::BLogger::Warning("the number of subscripeIDs is zero");
    }
    WebGLMiniGame::MiniGameLib::GetSubscribeSetting([](bool mainSwitch) { WXSubscribeDataMgr::Instance().m_mainSwitch = mainSwitch; });
}

void WXSubscribeNetMgr::Init() {
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_WECHAT_SUBSCRIBE_CFG,
                                        CSMsgDelegate::Method(this, &WXSubscribeNetMgr::NotifyWXSubscribeCfg));
}

// The body belongs to the package, so UpdateWXSubscribeCfg copies it before keeping anything.
void WXSubscribeNetMgr::NotifyWXSubscribeCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWechatSubscribeCfg")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyWechatSubscribeCfg() : nullptr) {
        WXSubscribeDataMgr::Instance().UpdateWXSubscribeCfg(body);
    }
}

}  // namespace KyvGame
