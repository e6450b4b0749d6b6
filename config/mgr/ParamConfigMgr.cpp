#include "config/mgr/ParamConfigMgr.h"

#include "config/ResBinUtil.h"
#include "core/util/NumericCast.h"

namespace KyvGame {

ParamConfigMgr::ParamConfigMgr() {
    if (auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>()) {
        for (const auto& row : *rows) m_dictVal[row->FuncID] = row->FuncVal;
    }
    if (auto rows = ResBinUtil::ReadResBin<ResDef::BattleParamConfig>()) {
        for (const auto& row : *rows) m_battleDictVal[row->FuncID] = row;
    }
}

float ParamConfigMgr::GetFloatParam(int32_t paramID) const {
    auto it = m_dictVal.find(paramID);
    return it == m_dictVal.end() ? 0.0f : it->second;
}

int32_t ParamConfigMgr::GetIntParam(int32_t paramID) const {
    return TruncToInt<int32_t>(GetFloatParam(paramID));
}

const ResDef::BattleParamConfig* ParamConfigMgr::GetBattleParam(int32_t paramID) const {
    auto it = m_battleDictVal.find(paramID);
    return it == m_battleDictVal.end() ? nullptr : it->second.get();
}

}  // namespace KyvGame
