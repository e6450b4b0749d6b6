/*
 * Holds two managers that set the keys of their dictionaries on creation and answer from them.
 * Pointers they hand out belong to those dictionaries.
 */
#include "config/mgr/ModelConfigMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DataMisses.h"

namespace KyvGame {

using namespace ResDef;

ModelConfigMgr::ModelConfigMgr() {
    m_dictModelCfg.Init([](const ModelConfig& r) { return r.ModelID; });
    // Packs both ids into one key with the body type in the high half: 1 and 7 give 1 x 4294967296
    // + 7 = 4294967303. GetMatchConfig must pack them in the same order.
    m_dictMatchCfg.Init(
        [](const FashionModelMatchConfig& r) { return ResBinUtil::Make64Key(r.RoleBodyType, r.FashionID); });
    m_dictFashionKindEffectCfg.Init([](const FashionKindEffectConfig& r) { return r.ID; });
}

const ModelConfig* ModelConfigMgr::GetModelCfg(uint32_t modelID) {
    const ModelConfig* row = ConfigMgrUtil::Get(m_dictModelCfg, modelID);
    // Notes the missing model in DataMisses, besides the line that Get logs.
    if (!row) DataMisses::Note(DataKind::Model, modelID);
    return row;
}

const FashionModelMatchConfig* ModelConfigMgr::GetMatchConfig(uint32_t roleBodyType, uint32_t fashionID) {
    return ConfigMgrUtil::Get(m_dictMatchCfg, ResBinUtil::Make64Key(roleBodyType, fashionID));
}

std::optional<std::vector<const FashionKindEffectConfig*>> ModelConfigMgr::GetFashionKindEffectCfg(uint32_t id,
                                                                                                   bool isInBattle) {
    const ResRowList<FashionKindEffectConfig>* rows = ConfigMgrUtil::FindList(m_dictFashionKindEffectCfg, id);
    if (!rows) return std::nullopt;
    // The flag is reversed: battle wants IsUI 0. A row with another value, such as 2, lands in
    // neither list.
    const uint8_t wanted = isInBattle ? 0 : 1;
    std::vector<const FashionKindEffectConfig*> list;
    for (const auto& row : *rows) {
        if (row->IsUI == wanted) list.push_back(row.get());
    }
    return list;
}

MonsterConfigMgr::MonsterConfigMgr() {
    m_dictMonsterCfg.Init([](const MonsterCfg& r) { return r.MonsterID; });
    // Must follow Init. The boss list borrows its pointers from the dictionary, which keeps the
    // rows alive.
    for (const auto& row : m_dictMonsterCfg.RawList()) {
        if (row->MonsterType == static_cast<uint8_t>(MonsterType::Boss)) AllBossCfg.push_back(row.get());
    }
}

const MonsterCfg* MonsterConfigMgr::GetMonsterCfg(uint32_t monsterID) {
    return ConfigMgrUtil::Get(m_dictMonsterCfg, monsterID);
}

}  // namespace KyvGame
