/*
 * Answers look-ups in the battle tables, from grid items and waves to effects, drops, damage fonts
 * and sounds. Each constructor sets the key of its tables, with pairs packed into 64 bits by
 * Make64Key, and the getters differ mainly in how they report a miss: Get logs it, Find and
 * FindList leave that to the caller. The audio manager goes further: it reads the sound table
 * itself to pair each row with its asset, and it turns a hero or skin into a model before it looks
 * up an event sound.
 */
#include "config/mgr/BattleConfigMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/HeroConfigMgr.h"
#include "core/app/DataMisses.h"
#include "core/app/DLogger.h"

namespace KyvGame {

using namespace ResDef;

BattleConfigMgr::BattleConfigMgr() {
    // The id fills the upper 32 bits and the level the lower ones, so id 3 at level 2 has the key
    // 3 * 2^32 + 2 = 12884901890. The same schema is keyed again below by id alone, which groups
    // all levels of an item.
    m_gridItemDic.Init([](const MapGridItemConfig& r) { return ResBinUtil::Make64Key(r.ID, r.Level); });
    m_composeLvIconDic.Init([](const ComposeLvIconConfig& r) { return r.ComposeLv; });
    m_levelWaveCfgDic.Init([](const LevelWaveConfig& r) { return r.LevelID; });
    m_mapGridGenCfgDic.Init([](const MapGridGenConfig& r) { return r.ChessLibId; });
    m_mapGridItemCfgDic.Init([](const MapGridItemConfig& r) { return r.ID; });
    m_battleLvUpCfgList.Init([](const BattleLvUpConfig& r) { return r.LvUpLibId; });
}

const MapGridItemConfig* BattleConfigMgr::GetGridItemCfg(uint32_t cfgId, uint32_t level) {
    return ConfigMgrUtil::Get(m_gridItemDic, ResBinUtil::Make64Key(cfgId, level));
}

const ComposeLvIconConfig* BattleConfigMgr::GetComposeLvIconCfg(uint32_t lv) {
    return ConfigMgrUtil::Find(m_composeLvIconDic, lv);
}

const ResRowList<LevelWaveConfig>* BattleConfigMgr::GetLevelWaveCfg(uint32_t levelId) {
    return ConfigMgrUtil::FindList(m_levelWaveCfgDic, levelId);
}

const ResRowList<MapGridGenConfig>* BattleConfigMgr::GetMapGridLibCfg(uint32_t chessLibId) {
    return ConfigMgrUtil::FindList(m_mapGridGenCfgDic, chessLibId);
}

const ResRowList<MapGridItemConfig>* BattleConfigMgr::GetMapGridItemCfgs(uint32_t itemId) {
    return ConfigMgrUtil::FindList(m_mapGridItemCfgDic, itemId);
}

const ResRowList<BattleLvUpConfig>* BattleConfigMgr::GetBattleLvUpConfigs(int32_t lvUpLibId) {
    return ConfigMgrUtil::FindList(m_battleLvUpCfgList, lvUpLibId);
}

CommonEffectConfigMgr::CommonEffectConfigMgr() {
    m_dictCommonEffectConfig.Init([](const CommonEffectConfig& r) { return r.ID; });
}

const CommonEffectConfig* CommonEffectConfigMgr::GetCommonEffectConfig(uint32_t effectID) {
    const CommonEffectConfig* row = ConfigMgrUtil::Find(m_dictCommonEffectConfig, effectID);
    if (!row) {
        ConfigMgrUtil::LogFailId<CommonEffectConfig>(effectID);
        // Besides the log line, the miss is noted under the Effect kind; a found row does neither.
        DataMisses::Note(DataKind::Effect, effectID);
    }
    return row;
}

DropItemConfigMgr::DropItemConfigMgr() {
    m_dicDropItem.Init([](const BattleDropItemCfg& r) { return r.ItemId; });
}

const BattleDropItemCfg* DropItemConfigMgr::GetDropItemCfg(uint32_t itemId) {
    return ConfigMgrUtil::Find(m_dicDropItem, itemId);
}

DamageFontConfigMgr::DamageFontConfigMgr() {
    m_dicDamageFontCfg.Init([](const DamageFontBaseConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.AttrID), static_cast<uint32_t>(r.AttrForm));
    });
}

// The caller packs the key, and the order matters: Make64Key(2, 1) and Make64Key(1, 2) name
// different rows.
const DamageFontBaseConfig* DamageFontConfigMgr::GetDamageFontBasecfg(uint64_t key) {
    return ConfigMgrUtil::Get(m_dicDamageFontCfg, key);
}

AudioConfigMgr::AudioConfigMgr(HeroConfigMgr* heroes) : m_heroes(heroes) {
    std::optional<ResRowList<SoundBaseConfig>> rows = ResBinUtil::ReadResBin<SoundBaseConfig>();
    // A failed read leaves the sound map empty but doesn't stop construction, so the two tables
    // set up below still get their keys.
    if (!rows) DLogger::Error("LoadSoundConfig failed");
    if (rows) {
        for (const auto& row : *rows) {
            // This check comes before the load, so a duplicate row never asks for its asset and
            // the first row stays.
            if (m_soundBaseConfig.contains(row->SoundID)) {
                DLogger::Error("重复键值，{0}", row->SoundID);
                continue;
            }
            std::shared_ptr<AudioEntity> asset = CallConfigHook(ConfigHooks::LoadAudioEntity, nullptr, row->SoundPath);
            // The entry is stored even without an asset, so a caller that finds a sound must still
            // check its AudioEntity for null.
            if (!asset) DLogger::Error("没有对应路径的资源，{0}，{1}", row->SoundID, row->SoundPath);
            m_soundBaseConfig.emplace(row->SoundID, SoundItemConfig{row, std::move(asset)});
        }
    }
    // A TargetMatId of -3 is stored under 4294967293. GetHitSoundId makes the same cast, so the
    // two must change together.
    m_allHitMatConfigs.Init([](const SoundSkillHitMatConfig& r) { return static_cast<uint32_t>(r.TargetMatId); });
    m_heroTriggerSoundConfigList.Init(
        [](const TriggerSoundConfig& r) { return ResBinUtil::Make64Key(r.ModelID, r.SoundEventType); });
}

const SoundItemConfig* AudioConfigMgr::GetSoundItemCfg(int32_t soundID) const {
    auto it = m_soundBaseConfig.find(soundID);
    // The map is filled in the constructor and not changed afterwards, so the pointer stays good
    // for as long as the manager lives.
    if (it != m_soundBaseConfig.end()) return &it->second;
    DataMisses::Note(DataKind::Sound, soundID);
    return nullptr;
}

int32_t AudioConfigMgr::GetHitSoundId(int32_t targetMatId) {
    const SoundSkillHitMatConfig* row = ConfigMgrUtil::Find(m_allHitMatConfigs, static_cast<uint32_t>(targetMatId));
    return row ? row->SoundID : 0;
}

int32_t AudioConfigMgr::GetModelSoundId(uint32_t modelId, int32_t soundEventType) {
    const TriggerSoundConfig* row = ConfigMgrUtil::Get(
        m_heroTriggerSoundConfigList, ResBinUtil::Make64Key(modelId, static_cast<uint32_t>(soundEventType)));
    return row ? row->SoundID : 0;
}

int32_t AudioConfigMgr::GetModelSoundId(uint32_t heroId, uint32_t skinId, int32_t soundEventType) {
    uint32_t modelId = 0;
    if (skinId != 0) {
        // A skin without a model gives 0 here; there is no fall-back to the hero's own model.
        modelId = CallConfigHook(ConfigHooks::GetSkinModelID, std::optional<uint32_t>(), heroId, skinId).value_or(0);
    } else {
        // The shared instance is asked for just on this path and only if no manager was passed in,
        // so skins don't touch the hero table.
        HeroConfigMgr& heroes = m_heroes ? *m_heroes : HeroConfigMgr::Instance();
        const HeroBaseConfig* base = heroes.GetHeroBaseConfig(heroId);
        modelId = base ? base->ModelID : 0;
    }
    // Model 0 isn't filtered out: with event type 3 it is looked up under key 3, and without such
    // a row the call logs a miss and returns 0.
    return GetModelSoundId(modelId, soundEventType);
}

}  // namespace KyvGame
