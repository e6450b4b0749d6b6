#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Model display rows, the model a fashion gives a body type, and the extra effects of fashion kinds.
class ModelConfigMgr : public Singleton<ModelConfigMgr> {
public:
    ModelConfigMgr();

    // Null after the table's miss line.
    const ResDef::ModelConfig* GetModelCfg(uint32_t modelID);
    const ResDef::FashionModelMatchConfig* GetMatchConfig(uint32_t roleBodyType, uint32_t fashionID);
    // Null when the id has no rows (silently); else a new list of the rows for battle (IsUI 0) or for
    // UI models (IsUI 1), maybe empty.
    std::optional<std::vector<const ResDef::FashionKindEffectConfig*>> GetFashionKindEffectCfg(uint32_t id,
                                                                                               bool isInBattle);

private:
    ResDictionary<uint32_t, ResDef::ModelConfig> m_dictModelCfg;
    ResDictionary<uint64_t, ResDef::FashionModelMatchConfig> m_dictMatchCfg;
    ResDictionaryList<uint32_t, ResDef::FashionKindEffectConfig> m_dictFashionKindEffectCfg;
};

// Monster rows by id, and the boss monsters. The monster file is read when the manager is created.
class MonsterConfigMgr : public Singleton<MonsterConfigMgr> {
public:
    MonsterConfigMgr();

    // Null after the table's miss line.
    const ResDef::MonsterCfg* GetMonsterCfg(uint32_t monsterID);
    ResDictionary<uint32_t, ResDef::MonsterCfg>& AllMonsterCfg() { return m_dictMonsterCfg; }
    // The rows of type Boss, in file order.
    const std::vector<const ResDef::MonsterCfg*>& GetBossMonsterCfgs() const { return AllBossCfg; }

private:
    ResDictionary<uint32_t, ResDef::MonsterCfg> m_dictMonsterCfg;
    std::vector<const ResDef::MonsterCfg*> AllBossCfg;
};

}  // namespace KyvGame
