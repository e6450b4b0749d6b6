#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSNotifyWechatSubscribeCfg;
class CSWXSubscribeChannelCfg;
}  // namespace net

namespace KyvGame {

// The mini-game's message subscriptions: the pushed configuration, the host's dialog at most once per
// time range, and the report of the player's choices to the subscription service.
class WXSubscribeDataMgr : public Singleton<WXSubscribeDataMgr> {
public:
    enum class SubscribeType : int32_t { SignType = 1 };

    WXSubscribeDataMgr();
    ~WXSubscribeDataMgr();

    void UpdateWXSubscribeCfg(const net::CSNotifyWechatSubscribeCfg* cfg);
    const net::CSNotifyWechatSubscribeCfg& WXSubscribeCfg() const { return *m_cfg; }
    bool MainSwitch() const { return m_mainSwitch; }
    uint32_t GetAllowSubscribeTime() const;
    uint32_t GetRejectSubscribeTime() const;
    bool GetIsSubscribeClose() const;
    bool CheckCanSubscribe() const;
    // The subscription service's base: the authentication path cut before its first "auth" (searched
    // after the host only).
    std::string GetUrl();
    static std::string BaseOfAuthPath(const std::string& authPath);
    std::vector<std::string> GetSubscripeIDs(const std::string& channelName, int32_t subscribeType) const;
    void OnWXTouch(int64_t timeStamp, int32_t subscribeType);
    void OnWXSubscripe(const std::string& errCode, const std::map<std::string, std::string>& results);
    void OnGetWXSubscribeSetting();

    // Tests start over.
    void ResetForTests();

private:
    int32_t m_subscribeType = 1;
    std::string m_url;
    std::unique_ptr<net::CSNotifyWechatSubscribeCfg> m_cfg;
    std::map<std::string, const net::CSWXSubscribeChannelCfg*> m_wxSubscribeChannelCfgDic;
    bool m_mainSwitch = false;
};

// The data-centre module of the subscription configuration push 12808.
class WXSubscribeNetMgr : public DataCenterModule<WXSubscribeNetMgr> {
public:
    void Init() override;
    void NotifyWXSubscribeCfg(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
