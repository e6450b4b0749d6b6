/*
 * Loads the emoji table and tracks one player's owned and in-use emoji from server notices. Owned
 * ids may arrive over several notices and accumulate, while each in-use notice replaces the whole
 * in-use list.
 */
#include "session/player/EmojiData.h"

#include <algorithm>

#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"

namespace KyvGame {

using ResDef::EmojiConfig;

EmojiConfigMgr::EmojiConfigMgr() {
    m_cfgList.Init();
    // Built from the list, so the list has to be loaded first.
    m_cfgDic.Init(m_cfgList, [](const EmojiConfig& r) { return r.EmojiID; });
    EquipEmojiCnt = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::EquipEmojiCnt);
}

const EmojiConfig* EmojiConfigMgr::GetEmojiCfg(uint32_t id) { return ConfigMgrUtil::Find(m_cfgDic, id); }

std::vector<const EmojiConfig*> EmojiConfigMgr::GetEmojiCfgList() { return ConfigMgrUtil::Pointers(m_cfgList.Data()); }

bool EmojiDataMgr::HasEmoji(uint32_t emojiID) const {
    return std::find(m_hasEmojiList.begin(), m_hasEmojiList.end(), emojiID) != m_hasEmojiList.end();
}

bool EmojiDataMgr::IsEquipEmoji(uint32_t emojiID) const {
    return std::find(m_useEmojiList.begin(), m_useEmojiList.end(), emojiID) != m_useEmojiList.end();
}

void EmojiDataMgr::UpdateEmojiData(const net::CSNotifyEmojiData& data) {
    if (data.Total == 1) m_hasEmojiList.clear();
    // The announced count is capped at the ids actually present, so the copied range cannot run
    // past the end.
    const size_t count = std::min<size_t>(data.EmojiCnt, data.EmojiList.size());
    m_hasEmojiList.insert(m_hasEmojiList.end(), data.EmojiList.begin(), data.EmojiList.begin() + static_cast<std::ptrdiff_t>(count));
}

void EmojiDataMgr::UpdateUsingData(const net::CSNotifyUsingEmojiData& data) { UpdateUsingData(data, EmojiConfigMgr::Instance().EquipEmojiCnt); }

void EmojiDataMgr::UpdateUsingData(const net::CSNotifyUsingEmojiData& data, int32_t equipEmojiCnt) {
    m_useEmojiList.clear();
    // The smallest of three limits wins: 6 announced, 8 present and 4 slots keep 4. A negative
    // slot count is raised to 0 before the cast, which would otherwise turn it into a huge number
    // and lift the cap.
    const size_t count = std::min<size_t>({data.UsingEmojiCnt, data.UsingEmojiList.size(), static_cast<size_t>(std::max(equipEmojiCnt, 0))});
    m_useEmojiList.assign(data.UsingEmojiList.begin(), data.UsingEmojiList.begin() + static_cast<std::ptrdiff_t>(count));
}

void EmojiDataMgr::Clear() {
    m_useEmojiList.clear();
    m_hasEmojiList.clear();
}

}  // namespace KyvGame
