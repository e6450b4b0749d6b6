#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Pill.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Pills: their attributes, the use limit by player level, and the bonus for many uses.
class DanYaoConfigMgr : public Singleton<DanYaoConfigMgr> {
public:
    DanYaoConfigMgr();

    // Null after the table's miss line.
    const ResDef::DanYaoConfig* GetDanYaoCfg(uint32_t danYaoItemId);
    // The table's own list of every pill.
    const ResRowList<ResDef::DanYaoConfig>& GetDanYaoCfgList();
    // A new list of the pills of the type; empty when none.
    std::vector<const ResDef::DanYaoConfig*> GetDanYaoCfgListByType(int32_t nType);
    // Copies of the pill's level-band and bonus records, in file order, that a caller may reorder;
    // null when the pill has none.
    std::optional<std::vector<const ResDef::DanYaoMaxUseCntConfig*>> GetDanYaoMaxItemCntCfgs(uint32_t danyaoItemId);
    std::optional<std::vector<const ResDef::SameDanYaoAttrAddConfig*>> GetSameDanYaoAttrAddCfgs(uint32_t danyaoItemId);
    // The MaxUseCnt of the first band (file order) holding the level; 0 when none does.
    uint32_t GetDanYaoItemLimitCnt(uint32_t danyaoItemId, int32_t Level);
    // The bonus record with the greatest threshold not above the use count; null for 0 uses or below
    // the first threshold.
    const ResDef::SameDanYaoAttrAddConfig* GetSameDanYaoAttrAddCfg(uint32_t danyaoItemId, uint32_t useCnt);

private:
    ResDictionary<uint32_t, ResDef::DanYaoConfig> m_danyaoCfgDic;
    ResDictionaryList<uint32_t, ResDef::DanYaoMaxUseCntConfig> m_maxUseCntCfgDicList;
    ResDictionaryList<uint32_t, ResDef::SameDanYaoAttrAddConfig> m_sameDanYaoAttrAddDicList;
};

}  // namespace KyvGame
