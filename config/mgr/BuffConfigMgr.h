#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/BuffRecord.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// One buff as the battle client shows it: its row, its visual row (or null) and its stack rows 1, 2,
// 3 ... up to the first missing stack count.
struct BuffConfigClient {
    const ResDef::BuffConfig* buffConfig = nullptr;
    const ResDef::BuffVisualConfig* visualConfig = nullptr;
    std::vector<const ResDef::BuffAttrConfig*> listAttrConfig;

    // The stack row in force for a stack count: the last whose StackNum is at most n; the first for
    // n below 1.
    const ResDef::BuffAttrConfig* FindAttr(int32_t stackNum) const;
};

// The battle client's buff tables, read when the manager is created: buffs, their stack rows, the
// rules of the control states and the buff visuals.
class BuffConfigMgr : public Singleton<BuffConfigMgr> {
public:
    BuffConfigMgr();

    // The buff's bundle; null for a buff without a stack-1 row.
    const BuffConfigClient* GetBuffConfig(int32_t buffID) const;
    // The bundle's visual row; null without a bundle or a visual row.
    const ResDef::BuffVisualConfig* GetBuffVisualConfig(int32_t buffId) const;
    const ResDef::BuffStateForbidRule* GetBuffForbidRule(int32_t stateId);

private:
    ResDictionary<int32_t, ResDef::BuffVisualConfig> m_buffVisualCfgDic;
    ResDictionary<uint64_t, ResDef::BuffAttrConfig> m_buffAttrCfgDic;
    ResDictionary<int32_t, ResDef::BuffStateForbidRule> m_buffStateForbidRuleDic;
    ResDictionary<int32_t, ResDef::BuffConfig> m_buffCfgDic;
    ResOrderedMap<int32_t, BuffConfigClient> m_buffConfigs;
};

}  // namespace KyvGame
