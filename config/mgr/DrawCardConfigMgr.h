#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/DrawPool.h"
#include "core/app/Singleton.h"

namespace KyvGame {

class ParamConfigMgr;

// The summon screens' draw pools, their reward previews and accumulated-draw rewards.
class DrawCardConfigMgr : public Singleton<DrawCardConfigMgr> {
public:
    DrawCardConfigMgr() : DrawCardConfigMgr(nullptr) {}
    // `params` (null: the instance) names the paid pool.
    explicit DrawCardConfigMgr(ParamConfigMgr* params);

    // Null after the table's miss line.
    const ResDef::BootyPoolConfig* GetBootyPoolConfig(uint32_t poolID);
    // A new list of the open pools (as the server reports them) that share the pool's tab, in file
    // order; empty when the pool has no record.
    std::vector<const ResDef::BootyPoolConfig*> GetSameTabBootyPoolConfigList(uint32_t poolID);
    // The pool's preview groups, the table's own list, or null.
    const ResRowList<ResDef::ChouKaPreviewRewardConfig>* GetChouKaPreviewRewardLst(uint32_t poolID);
    // The pool of the tuning value PayDrawCardPoolID.
    const ResDef::BootyPoolConfig* GetPayDrawCardConfig();
    // Null after the table's miss line.
    const ResDef::ChouKaAccumulativeAwardConfig* GetAccumulativeAwardCfg(uint32_t poolID);

private:
    ParamConfigMgr* m_params;
    ResDictionary<uint32_t, ResDef::BootyPoolConfig> m_bootyPoolCfgDic;
    ResDictionaryList<uint32_t, ResDef::ChouKaPreviewRewardConfig> m_previewRewardLstDic;
    ResDictionary<uint32_t, ResDef::ChouKaAccumulativeAwardConfig> m_accumulateiveAwardCfgDic;
};

}  // namespace KyvGame
