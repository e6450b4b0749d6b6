/*
 * Keys the function and guide tables by giving each one a lambda that picks the id out of a row.
 * Preview queries filter the raw rows afresh on every call, and the button check walks that
 * filtered list, asking a hook for each row's award time and counting the results.
 */
#include "config/mgr/FuncOpenCfgMgr.h"

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

FuncOpenCfgMgr::FuncOpenCfgMgr() {
    m_dicFuncOpenCfg.Init([](const FuncOpenConfig& r) { return r.FuncID; });
}

std::vector<const FuncOpenConfig*> FuncOpenCfgMgr::GetAllFuncOpenCfgs() {
    return ConfigMgrUtil::Pointers(m_dicFuncOpenCfg.RawList());
}

const FuncOpenConfig* FuncOpenCfgMgr::GetFuncOpenCfg(uint32_t funcType) {
    return ConfigMgrUtil::Get(m_dicFuncOpenCfg, funcType);
}

std::vector<const FuncOpenConfig*> FuncOpenCfgMgr::GetFuncOpenPrevivwCfgs() {
    std::vector<const FuncOpenConfig*> list;
    for (const auto& row : m_dicFuncOpenCfg.RawList()) {
        if (row->IsYugao != 0) list.push_back(row.get());
    }
    return list;
}

bool FuncOpenCfgMgr::CloseFuncPrevivwBtn() {
    const std::vector<const FuncOpenConfig*> preview = GetFuncOpenPrevivwCfgs();
    size_t rewarded = 0;
    size_t unbuilt = 0;
    for (const FuncOpenConfig* row : preview) {
        const std::optional<uint32_t> awardTime =
            CallConfigHook(ConfigHooks::GetFuncOpenAwardTime, std::optional<uint32_t>(), row->FuncID);
        // An empty optional (not open) and 0 (reward not collected) both leave the row uncounted.
        if (awardTime && *awardTime != 0) ++rewarded;
        if (row->IsBuild == 0) ++unbuilt;
    }
    // With 2 of 3 previews rewarded, 2 >= 3 fails. One unbuilt row also gives false, even when
    // every reward is collected.
    return rewarded >= preview.size() && unbuilt == 0;
}

GuideConfigMgr::GuideConfigMgr() {
    m_guideCfgs.Init([](const GuideConfig& r) { return r.GuideID; });
    m_guideNodeCfgs.Init([](const GuideNodeConfig& r) { return r.NodeID; });
    m_guideTargetCfgs.Init([](const GuideUITargetConfig& r) { return r.TargetID; });
}

}  // namespace KyvGame
