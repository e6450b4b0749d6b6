#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Guide.h"
#include "config/schema/Param.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// What the client shows about each unlockable function, and the function preview. Whether a function
// is open is the server's word (FuncOpenMgr), not this table's.
class FuncOpenCfgMgr : public Singleton<FuncOpenCfgMgr> {
public:
    FuncOpenCfgMgr();

    // A new list of every row in file order.
    std::vector<const ResDef::FuncOpenConfig*> GetAllFuncOpenCfgs();
    // Null after the table's miss line.
    const ResDef::FuncOpenConfig* GetFuncOpenCfg(uint32_t funcType);
    // A new list of the previewed rows (IsYugao set), in file order.
    std::vector<const ResDef::FuncOpenConfig*> GetFuncOpenPrevivwCfgs();
    // True when every previewed function is open with its reward collected and none is still being
    // built; true for an empty preview.
    bool CloseFuncPrevivwBtn();

private:
    ResDictionary<uint32_t, ResDef::FuncOpenConfig> m_dicFuncOpenCfg;
};

// The beginner guide's rows, steps and screen targets, which the guide engine reads directly.
class GuideConfigMgr : public Singleton<GuideConfigMgr> {
public:
    GuideConfigMgr();

    // The rows of each guide id in file order.
    ResDictionaryList<uint32_t, ResDef::GuideConfig> m_guideCfgs;
    // Steps by NodeID; a step belongs to the guide NodeID / 100.
    ResDictionary<uint32_t, ResDef::GuideNodeConfig> m_guideNodeCfgs;
    ResDictionary<uint32_t, ResDef::GuideUITargetConfig> m_guideTargetCfgs;
};

}  // namespace KyvGame
