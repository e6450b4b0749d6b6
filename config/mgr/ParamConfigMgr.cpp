/*
 * Copies two parameter tables into hash maps on creation and answers from these maps alone. A
 * missing id is noted in DataMisses with its table's name.
 */
#include "config/mgr/ParamConfigMgr.h"

#include "config/ResBinUtil.h"
#include "core/app/DataMisses.h"
#include "core/util/NumericCast.h"

namespace KyvGame {

ParamConfigMgr::ParamConfigMgr() {
    // Without a row list the map stays empty, and each look-up gives its default.
    if (auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>()) {
        for (const auto& row : *rows) m_dictVal[row->FuncID] = row->FuncVal;
    }
    if (auto rows = ResBinUtil::ReadResBin<ResDef::BattleParamConfig>()) {
        // Sharing the row keeps it alive after the list is gone.
        for (const auto& row : *rows) m_battleDictVal[row->FuncID] = row;
    }
}

float ParamConfigMgr::GetFloatParam(int32_t paramID) const {
    auto it = m_dictVal.find(paramID);
    if (it != m_dictVal.end()) return it->second;
    DataMisses::Note(DataKind::Parameter, paramID, "FuncParamConfig");
    return 0.0f;
}

int32_t ParamConfigMgr::GetIntParam(int32_t paramID) const {
    // A missing id is noted inside GetFloatParam, whose 0.0 then becomes 0.
    return TruncToInt<int32_t>(GetFloatParam(paramID));
}

const ResDef::BattleParamConfig* ParamConfigMgr::GetBattleParam(int32_t paramID) const {
    auto it = m_battleDictVal.find(paramID);
    if (it != m_battleDictVal.end()) return it->second.get();
    DataMisses::Note(DataKind::Parameter, paramID, "BattleParamConfig");
    return nullptr;
}

}  // namespace KyvGame
