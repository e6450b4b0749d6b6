#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "config/schema/Param.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The client's tuning values (FuncParamConfig, by FuncIdDef id) and in-battle options
// (BattleParamConfig, by BattleParamFuncIdDef id). Both files are read whole when the manager is
// created; a later row with an id already read replaces the earlier one. Look-ups never log.
class ParamConfigMgr : public Singleton<ParamConfigMgr> {
public:
    ParamConfigMgr();

    // The value stored under the id; 0 without a row.
    float GetFloatParam(int32_t paramID) const;
    float GetFloatParam(ResDef::FuncIdDef paramID) const { return GetFloatParam(static_cast<int32_t>(paramID)); }
    // The value truncated toward zero (2.9 gives 2, -2.9 gives -2), clamped to the int range; 0 for
    // NaN or without a row.
    int32_t GetIntParam(int32_t paramID) const;
    int32_t GetIntParam(ResDef::FuncIdDef paramID) const { return GetIntParam(static_cast<int32_t>(paramID)); }
    // The option row stored under the id; null without one.
    const ResDef::BattleParamConfig* GetBattleParam(int32_t paramID) const;
    const ResDef::BattleParamConfig* GetBattleParam(ResDef::BattleParamFuncIdDef paramID) const {
        return GetBattleParam(static_cast<int32_t>(paramID));
    }

    // For tests, which share the one manager: both files are read again now.
    static void ResetForTests() { Instance() = ParamConfigMgr(); }

private:
    std::unordered_map<int32_t, float> m_dictVal;
    std::unordered_map<int32_t, std::shared_ptr<const ResDef::BattleParamConfig>> m_battleDictVal;
};

}  // namespace KyvGame
