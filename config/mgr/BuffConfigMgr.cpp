/*
 * Joins each buff with its stack rows and its visual row once, in the constructor, and serves
 * later buff look-ups from the finished bundles. The bundles hold plain pointers into the tables,
 * so they are valid only while the manager's dictionaries keep those rows. The forbid rules stay
 * outside the bundles and are looked up directly.
 */
#include "config/mgr/BuffConfigMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DLogger.h"

namespace KyvGame {

using namespace ResDef;

const BuffAttrConfig* BuffConfigClient::FindAttr(int32_t stackNum) const {
    if (listAttrConfig.empty()) return nullptr;
    // The rows ascend by stack count, so the first match from the back is the highest one: with
    // rows 1 and 2, a count of 3 gives row 2, and 0 matches none and falls to the front.
    for (auto it = listAttrConfig.rbegin(); it != listAttrConfig.rend(); ++it) {
        if ((*it)->StackNum <= stackNum) return *it;
    }
    return listAttrConfig.front();
}

BuffConfigMgr::BuffConfigMgr() {
    m_buffVisualCfgDic.Init([](const BuffVisualConfig& r) { return r.BuffVisualID; });
    // Buff id and stack count form one key; the loop below must build it in the same way.
    m_buffAttrCfgDic.Init([](const BuffAttrConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.BuffID), static_cast<uint32_t>(r.StackNum));
    });
    m_buffStateForbidRuleDic.Init([](const BuffStateForbidRule& r) { return r.StateID; });
    m_buffCfgDic.Init([](const BuffConfig& r) { return r.BuffID; });
    // All four files are read now, not on the first look-up.
    m_buffStateForbidRuleDic.RawList();
    m_buffVisualCfgDic.RawList();

    for (const auto& buff : m_buffCfgDic.RawList()) {
        BuffConfigClient client;
        client.buffConfig = buff.get();
        // Stack counts run 1, 2, 3 ...; the first gap ends the buff's rows.
        for (uint32_t stack = 1;; ++stack) {
            const BuffAttrConfig* row = ConfigMgrUtil::Find(
                m_buffAttrCfgDic, ResBinUtil::Make64Key(static_cast<uint32_t>(buff->BuffID), stack));
            if (!row) break;
            client.listAttrConfig.push_back(row);
        }
        if (client.listAttrConfig.empty()) {
            DLogger::Error("Inalid buff config, no attr config, BuffID[{0}]", buff->BuffID);
            // Without a bundle the buff's visual cannot be reached either, even if its row exists.
            continue;
        }
        client.visualConfig = ConfigMgrUtil::Find(m_buffVisualCfgDic, buff->BuffVisualID);
        m_buffConfigs.Add(buff->BuffID, std::move(client));
    }
}

const BuffConfigClient* BuffConfigMgr::GetBuffConfig(int32_t buffID) const {
    return m_buffConfigs.Find(buffID);
}

const BuffVisualConfig* BuffConfigMgr::GetBuffVisualConfig(int32_t buffId) const {
    const BuffConfigClient* client = GetBuffConfig(buffId);
    return client ? client->visualConfig : nullptr;
}

const BuffStateForbidRule* BuffConfigMgr::GetBuffForbidRule(int32_t stateId) {
    return ConfigMgrUtil::Find(m_buffStateForbidRuleDic, stateId);
}

}  // namespace KyvGame
