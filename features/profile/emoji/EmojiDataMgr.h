#pragma once

// Emoji stickers: the emoji table with the number of in-use slots, one player's owned and in-use
// emoji, and the two notices and two requests that change them.

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResList.h"
#include "config/schema/ChatEmoji.h"
#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class EmojiConfigMgr : public Singleton<EmojiConfigMgr> {
public:
    EmojiConfigMgr();
    const ResDef::EmojiConfig* GetEmojiCfg(uint32_t id);
    // Every row in file order.
    std::vector<const ResDef::EmojiConfig*> GetEmojiCfgList();
    // The in-use slot count, read once; 0 without the parameter.
    int32_t EquipEmojiCnt = 0;

private:
    ResList<ResDef::EmojiConfig> m_cfgList;
    ResDictionary<uint32_t, ResDef::EmojiConfig> m_cfgDic;
};

// One player's emoji: the owned ids in the order the server sent them (repeats kept) and the in-use
// ids in slot order.
class EmojiDataMgr {
public:
    const std::vector<uint32_t>& GetUseList() const { return m_useEmojiList; }
    const std::vector<uint32_t>& GetHasList() const { return m_hasEmojiList; }
    bool HasEmoji(uint32_t emojiID) const;
    bool IsEquipEmoji(uint32_t emojiID) const;
    void UpdateEmojiData(const net::CSNotifyEmojiData& data);
    // Capped at the slot count.
    void UpdateUsingData(const net::CSNotifyUsingEmojiData& data);
    void UpdateUsingData(const net::CSNotifyUsingEmojiData& data, int32_t equipEmojiCnt);
    void Clear();

private:
    std::vector<uint32_t> m_useEmojiList;
    std::vector<uint32_t> m_hasEmojiList;
};

// The notices and requests. It also keeps the logged-in role's emoji data, which the player data's
// hooks fill and role logout empties.
class EmojiNetMgr : public DataCenterModule<EmojiNetMgr> {
public:
    static constexpr size_t kMaxUsingList = 16;

    void Init() override;
    void OnRoleLogout() override { m_mainData.Clear(); }
    bool HoldsRoleData() const override { return !m_mainData.GetHasList().empty() || !m_mainData.GetUseList().empty(); }

    // The logged-in player's emoji; null without player data.
    static EmojiDataMgr* MainPlayerData();
    EmojiDataMgr& MainData() { return m_mainData; }

    void ReqActiveEmoji(uint32_t emojiID);
    void ReqSetUsingEmoji(const std::vector<uint32_t>& usingList);
    void NotifyEmojiData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyUsingEmojiData(CSMsgResult result, const net::CSPkg* pkg);
    static void HandActiveEmojiRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandSetUsingEmojiRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    EmojiDataMgr m_mainData;
    bool m_registered = false;
};

}  // namespace KyvGame
