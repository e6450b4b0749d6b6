/*
 * Serves rows of the head, frame and title tables. The constructor gives each table the function
 * that derives its key; the getters then either look up one key or scan the rows in file order and
 * return the first match. Returned pointers refer to rows that the tables hold, so a caller must
 * not delete them.
 */
#include "config/mgr/HeadConfigMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

namespace {
// TitleConfig.ActiveType of a title activated by holding an item.
constexpr int32_t kTitleActiveByItem = 1;
}  // namespace

HeadConfigMgr::HeadConfigMgr() {
    // HeadID fills the high 32 bits and Sex the low ones: head 1001 of sex 2 has the key 1001 *
    // 4294967296 + 2.
    m_dicHeadCfg.Init(
        [](const HeadConfig& r) { return ResBinUtil::Make64Key(static_cast<uint32_t>(r.HeadID), r.Sex); });
    m_dicRankHeadCfg.Init([](const HeadConfig& r) { return r.HeadID; });
    m_dicHeadFrameCfg.Init([](const HeadFrameConfig& r) { return r.HeadFrameID; });
    m_dicChatFrameCfg.Init([](const ChatFrameConfig& r) { return r.ChatFrameID; });
    m_dicTitleFrameCfg.Init([](const TitleConfig& r) { return r.TitleID; });
}

const HeadConfig* HeadConfigMgr::GetHeadCfg(uint64_t key) {
    return ConfigMgrUtil::Get(m_dicHeadCfg, key);
}

const HeadConfig* HeadConfigMgr::GetHeadRankCfg(int32_t id) {
    return ConfigMgrUtil::Get(m_dicRankHeadCfg, id);
}

const HeadFrameConfig* HeadConfigMgr::GetHeadFrameCfg(int32_t id) {
    // Returning before the look-up also leaves the table unloaded.
    if (id < 1) return nullptr;
    return ConfigMgrUtil::Get(m_dicHeadFrameCfg, id);
}

const ChatFrameConfig* HeadConfigMgr::GetChatFrameCfg(int32_t id) {
    return ConfigMgrUtil::Get(m_dicChatFrameCfg, id);
}

const ChatFrameConfig* HeadConfigMgr::GetChatSelfDefaultFrameCfg(bool /*getSelfDefault*/) {
    for (const auto& row : m_dicChatFrameCfg.RawList()) {
        if (row->ActiveType == 0) return row.get();
    }
    return nullptr;
}

const TitleConfig* HeadConfigMgr::GetTitleFrameCfg(uint32_t id) {
    return ConfigMgrUtil::Get(m_dicTitleFrameCfg, id);
}

const TitleConfig* HeadConfigMgr::GetTitleConfigByActiveId(int32_t activeId) {
    for (const auto& row : m_dicTitleFrameCfg.RawList()) {
        // Both tests are needed: a title of another ActiveType can carry the same number in
        // ActiveParam[0].
        if (row->ActiveType == kTitleActiveByItem && row->ActiveParam[0] == activeId) return row.get();
    }
    return nullptr;
}

}  // namespace KyvGame
