#pragma once

#include <cstdint>

#include "config/ResDictionary.h"
#include "config/schema/Head.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Heads, head frames, chat frames and titles. The head file is read twice: keyed
// Make64Key(HeadID, Sex) for the player's own head, and by HeadID alone for other players'.
class HeadConfigMgr : public Singleton<HeadConfigMgr> {
public:
    HeadConfigMgr();

    ResDictionary<uint64_t, ResDef::HeadConfig>& DicHeadCfg() { return m_dicHeadCfg; }
    ResDictionary<int32_t, ResDef::HeadConfig>& DicRankHeadCfg() { return m_dicRankHeadCfg; }
    ResDictionary<int32_t, ResDef::HeadFrameConfig>& DicHeadFrameCfg() { return m_dicHeadFrameCfg; }
    ResDictionary<int32_t, ResDef::ChatFrameConfig>& DicChatFrameCfg() { return m_dicChatFrameCfg; }
    ResDictionary<uint32_t, ResDef::TitleConfig>& DicTitleFrameCfg() { return m_dicTitleFrameCfg; }

    // Null after the table's miss line.
    const ResDef::HeadConfig* GetHeadCfg(uint64_t key);
    const ResDef::HeadConfig* GetHeadRankCfg(int32_t id);
    // An id below 1 gives null at once, silently.
    const ResDef::HeadFrameConfig* GetHeadFrameCfg(int32_t id);
    const ResDef::ChatFrameConfig* GetChatFrameCfg(int32_t id);
    // The first chat frame (file order) owned by default; the argument changes nothing.
    const ResDef::ChatFrameConfig* GetChatSelfDefaultFrameCfg(bool getSelfDefault);
    const ResDef::TitleConfig* GetTitleFrameCfg(uint32_t id);
    // The first title (file order) activated by holding the item `activeId`.
    const ResDef::TitleConfig* GetTitleConfigByActiveId(int32_t activeId);

private:
    ResDictionary<uint64_t, ResDef::HeadConfig> m_dicHeadCfg;
    ResDictionary<int32_t, ResDef::HeadConfig> m_dicRankHeadCfg;
    ResDictionary<int32_t, ResDef::HeadFrameConfig> m_dicHeadFrameCfg;
    ResDictionary<int32_t, ResDef::ChatFrameConfig> m_dicChatFrameCfg;
    ResDictionary<uint32_t, ResDef::TitleConfig> m_dicTitleFrameCfg;
};

}  // namespace KyvGame
