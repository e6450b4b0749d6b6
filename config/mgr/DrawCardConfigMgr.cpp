/*
 * Keys three config tables by pool ID and answers from their own rows; the paid pool and the
 * same-tab list both start from GetBootyPoolConfig.
 */
#include "config/mgr/DrawCardConfigMgr.h"

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ParamConfigMgr.h"

namespace KyvGame {

using namespace ResDef;

DrawCardConfigMgr::DrawCardConfigMgr(ParamConfigMgr* params) : m_params(params) {
    m_bootyPoolCfgDic.Init([](const BootyPoolConfig& r) { return r.BootyPoolID; });
    m_previewRewardLstDic.Init([](const ChouKaPreviewRewardConfig& r) { return r.CardPoolID; });
    m_accumulateiveAwardCfgDic.Init([](const ChouKaAccumulativeAwardConfig& r) { return r.DrawCardPoolID; });
}

const BootyPoolConfig* DrawCardConfigMgr::GetBootyPoolConfig(uint32_t poolID) {
    return ConfigMgrUtil::Get(m_bootyPoolCfgDic, poolID);
}

std::vector<const BootyPoolConfig*> DrawCardConfigMgr::GetSameTabBootyPoolConfigList(uint32_t poolID) {
    std::vector<const BootyPoolConfig*> list;
    const BootyPoolConfig* pool = GetBootyPoolConfig(poolID);
    if (!pool) return list;
    for (const auto& row : m_bootyPoolCfgDic.RawList()) {
        // The tab test runs first, so the hook is asked only about pools of this tab, with false
        // as the fallback answer. The requested pool gets no exception: when it is closed, it is
        // absent from its own list.
        if (row->TabID == pool->TabID && CallConfigHook(ConfigHooks::IsBootyPoolOpen, false, row->BootyPoolID)) {
            list.push_back(row.get());
        }
    }
    return list;
}

const ResRowList<ChouKaPreviewRewardConfig>* DrawCardConfigMgr::GetChouKaPreviewRewardLst(uint32_t poolID) {
    return ConfigMgrUtil::FindList(m_previewRewardLstDic, poolID);
}

const BootyPoolConfig* DrawCardConfigMgr::GetPayDrawCardConfig() {
    // Resolved at each call, so a manager built with null reaches for the ParamConfigMgr instance
    // when the paid pool is asked for, not during construction.
    ParamConfigMgr& params = m_params ? *m_params : ParamConfigMgr::Instance();
    return GetBootyPoolConfig(static_cast<uint32_t>(params.GetIntParam(FuncIdDef::PayDrawCardPoolID)));
}

const ChouKaAccumulativeAwardConfig* DrawCardConfigMgr::GetAccumulativeAwardCfg(uint32_t poolID) {
    return ConfigMgrUtil::Get(m_accumulateiveAwardCfgDic, poolID);
}

}  // namespace KyvGame
