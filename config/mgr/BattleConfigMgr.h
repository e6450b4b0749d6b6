#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/BattleLevelRecord.h"
#include "config/schema/EffectFont.h"
#include "config/schema/Map.h"
#include "config/schema/Monster.h"
#include "config/schema/SoundText.h"
#include "core/app/Singleton.h"

namespace KyvGame {

class AudioEntity;
class HeroConfigMgr;

// The battle client's grid items, compose-level icons, level waves, grid generation and in-battle
// level-up rows. Lists are the tables' own.
class BattleConfigMgr : public Singleton<BattleConfigMgr> {
public:
    BattleConfigMgr();

    // Null after the table's miss line.
    const ResDef::MapGridItemConfig* GetGridItemCfg(uint32_t cfgId, uint32_t level);
    // Silent look-ups.
    const ResDef::ComposeLvIconConfig* GetComposeLvIconCfg(uint32_t lv);
    const ResRowList<ResDef::LevelWaveConfig>* GetLevelWaveCfg(uint32_t levelId);
    const ResRowList<ResDef::MapGridGenConfig>* GetMapGridLibCfg(uint32_t chessLibId);
    const ResRowList<ResDef::MapGridItemConfig>* GetMapGridItemCfgs(uint32_t itemId);
    const ResRowList<ResDef::BattleLvUpConfig>* GetBattleLvUpConfigs(int32_t lvUpLibId);

private:
    ResDictionary<uint64_t, ResDef::MapGridItemConfig> m_gridItemDic;
    ResDictionary<uint32_t, ResDef::ComposeLvIconConfig> m_composeLvIconDic;
    ResDictionaryList<uint32_t, ResDef::LevelWaveConfig> m_levelWaveCfgDic;
    ResDictionaryList<uint32_t, ResDef::MapGridGenConfig> m_mapGridGenCfgDic;
    ResDictionaryList<uint32_t, ResDef::MapGridItemConfig> m_mapGridItemCfgDic;
    ResDictionaryList<int32_t, ResDef::BattleLvUpConfig> m_battleLvUpCfgList;
};

// The shared effects that code asks for by id.
class CommonEffectConfigMgr : public Singleton<CommonEffectConfigMgr> {
public:
    CommonEffectConfigMgr();

    // Null after "get config {0} fail id {1}!".
    const ResDef::CommonEffectConfig* GetCommonEffectConfig(uint32_t effectID);
    const ResDef::CommonEffectConfig* GetCommonEffectConfig(ResDef::CommonEffectID effectID) {
        return GetCommonEffectConfig(static_cast<uint32_t>(effectID));
    }

private:
    ResDictionary<uint32_t, ResDef::CommonEffectConfig> m_dictCommonEffectConfig;
};

// The look of battle drops.
class DropItemConfigMgr : public Singleton<DropItemConfigMgr> {
public:
    DropItemConfigMgr();

    // Null, silently.
    const ResDef::BattleDropItemCfg* GetDropItemCfg(uint32_t itemId);

private:
    ResDictionary<uint32_t, ResDef::BattleDropItemCfg> m_dicDropItem;
};

// The styles of floating damage numbers, keyed Make64Key(AttrID, AttrForm).
class DamageFontConfigMgr : public Singleton<DamageFontConfigMgr> {
public:
    DamageFontConfigMgr();

    // Null after the table's miss line.
    const ResDef::DamageFontBaseConfig* GetDamageFontBasecfg(uint64_t key);

private:
    ResDictionary<uint64_t, ResDef::DamageFontBaseConfig> m_dicDamageFontCfg;
};

// A sound row with its loaded audio entity asset (null when there is none at the path).
struct SoundItemConfig {
    std::shared_ptr<const ResDef::SoundBaseConfig> BaseConfig;
    std::shared_ptr<::KyvGame::AudioEntity> AudioEntity;
};

// The sound table with its audio assets (all loaded when the manager is created), the hit-material
// sounds and the model event sounds. A sound id of 0 means: play nothing.
class AudioConfigMgr : public Singleton<AudioConfigMgr> {
public:
    AudioConfigMgr() : AudioConfigMgr(nullptr) {}
    // `heroes` (null: the instance) gives a hero's model.
    explicit AudioConfigMgr(HeroConfigMgr* heroes);

    // Null, silently.
    const SoundItemConfig* GetSoundItemCfg(int32_t soundID) const;
    // The sound of the hit material; 0 without a row, silently.
    int32_t GetHitSoundId(int32_t targetMatId);
    // The sound of the model's event; 0 after the table's miss line.
    int32_t GetModelSoundId(uint32_t modelId, int32_t soundEventType);
    // The same for the skin's model (skinId not 0) or the hero's.
    int32_t GetModelSoundId(uint32_t heroId, uint32_t skinId, int32_t soundEventType);

private:
    HeroConfigMgr* m_heroes;
    std::unordered_map<int32_t, SoundItemConfig> m_soundBaseConfig;
    ResDictionary<uint32_t, ResDef::SoundSkillHitMatConfig> m_allHitMatConfigs;
    ResDictionary<uint64_t, ResDef::TriggerSoundConfig> m_heroTriggerSoundConfigList;
};

}  // namespace KyvGame
