#pragma once

// Emoji stickers: the emoji table with the number of in-use slots, and one player's owned and in-use
// emoji. The logged-in player and every other player's profile keep one each.

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResList.h"
#include "config/schema/ChatEmoji.h"
#include "core/app/Singleton.h"
#include "protocol/schema/DailyMissionPillEmoji.h"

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
    // Total 1 replaces the owned list, any other value appends to it.
    void UpdateEmojiData(const net::CSNotifyEmojiData& data);
    // Capped at the slot count.
    void UpdateUsingData(const net::CSNotifyUsingEmojiData& data);
    void UpdateUsingData(const net::CSNotifyUsingEmojiData& data, int32_t equipEmojiCnt);
    void Clear();

private:
    std::vector<uint32_t> m_useEmojiList;
    std::vector<uint32_t> m_hasEmojiList;
};

}  // namespace KyvGame
