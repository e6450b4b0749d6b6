#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSNotifyWeChatShareConfig;
class CSNotifyWeChatShareShowConfig;
class CSNotifyWeChatShareData;
class CSWeChatShareConfigEntry;
class CSWeChatShareShowConfigEntry;
class CSWeChatShareEntry;
}  // namespace net

namespace KyvGame {

enum class WXShareType : uint32_t { None = 0, TYPE_ACTIVITY_SHARE = 1 };

// What the share checks need of layers above the session; an empty hook answers false.
struct WXShareHooks {
    // The activity of that type is open (the activity list).
    static inline std::function<bool(int32_t activityType)> IsActivityOpen;
    // A battle is loaded.
    static inline std::function<bool()> IsBattleLoaded;
    // The running battle limits the item key and the player's use of it is below the limit.
    static inline std::function<bool(int32_t itemKey)> BattleItemBelowLimit;
    // Random index below n (tests fix it); empty: the process's generator.
    static inline std::function<size_t(size_t n)> RandomIndex;
    // Uses a battle item in the running battle: the item's skill, its key and the item id.
    static inline std::function<void(uint32_t skillId, uint32_t itemKey, uint32_t itemId)> UseBattleProp;

    static void ResetAll() {
        IsActivityOpen = nullptr;
        IsBattleLoaded = nullptr;
        BattleItemBelowLimit = nullptr;
        RandomIndex = nullptr;
        UseBattleProp = nullptr;
    }
};

// The mini-game's share configurations, texts by share type, and the player's share counts.
class WXShareDataMgr : public Singleton<WXShareDataMgr> {
public:
    static constexpr int32_t kFuncTypeWeChatShare = 380;
    static constexpr int32_t kActivityTypeWeChatShare = 55;

    WXShareDataMgr();
    ~WXShareDataMgr();

    void NotifyWeChatShareConfig(const net::CSNotifyWeChatShareConfig& record);
    void NotifyWeChatShareShowConfig(const net::CSNotifyWeChatShareShowConfig& record);
    void NotifyWeChatShareData(const net::CSNotifyWeChatShareData& record);
    // The configurations and show lists; the player's entries stay until the next 12802.
    void ClearData();
    bool HoldsConfig() const;

    const net::CSWeChatShareShowConfigEntry* GetRandomWeChatShareCfg(uint32_t type) const;
    const net::CSWeChatShareConfigEntry* GetCSWeChatShareConfigEntry(uint32_t id) const;
    const net::CSWeChatShareConfigEntry* GetCSWeChatShareConfigEntryByFuncId(int32_t funcId) const;
    const net::CSWeChatShareEntry* GetCSWeChatShareEntry(uint32_t id) const;
    bool CheckCouldUse(uint32_t id) const;
    bool CheckActivtyOpen(uint32_t id) const;
    // After a share: the item's battle use, a configured delay later, with its tip.
    void OnBattleWXUseProp(uint32_t itemId) const;

private:
    std::map<uint32_t, std::unique_ptr<net::CSWeChatShareConfigEntry>> m_weChatShareConfigEntryDic;
    std::map<uint32_t, std::vector<std::unique_ptr<net::CSWeChatShareShowConfigEntry>>> m_weChatShareShowConfigDic;
    std::vector<std::unique_ptr<net::CSWeChatShareEntry>> m_weChatShareEntryList;
};

// The share itself: a card to a WeChat chat with the inviter query.
class WXShareMgr : public BaseLogicSys<WXShareMgr> {
public:
    static constexpr std::string_view kSysName = "WXShareMgr";
    // Registered with the mini-game platform by the publisher (settings).
    static inline std::string DefaultImageUrl = "https://mmgame.qpic.cn/image/share/default.png";
    static inline std::string DefaultImageUrlId = "c2hhcmVkZWZhdWx0aW1hZ2Ux";

    void OnRoleLogout() override;
    void Share(uint32_t type, const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
               bool toCurrentGroup);
    void ShareByType(uint32_t type);
    // The query of a share card: inviter type, time, the selected world, role id and the role's world.
    static std::string BuildQuery(uint32_t type);
};

// The data-centre module of the share pushes 12800-12802 and the share request 12803.
class WXShareNetMgr : public DataCenterModule<WXShareNetMgr> {
public:
    void Init() override;
    // The configurations it received; the share system clears them at logout.
    bool HoldsRoleData() const override;
    void WeChatShareReq(uint32_t id);
    void WeChatShareRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    void NotifyWeChatShareConfig(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyWeChatShareShowConfig(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyWeChatShareData(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
