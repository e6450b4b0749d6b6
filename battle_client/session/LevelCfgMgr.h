#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Map.h"
#include "config/schema/Monster.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The chapter, level, map, wave and map-resource tables of the game side, indexed for the battle
// session and every screen that lists chapters and levels. Tables load on first use; look-ups are
// silent and give null for a missing key.
class LevelCfgMgr : public Singleton<LevelCfgMgr> {
public:
    LevelCfgMgr();

    const ResDef::LevelBaseConfig* GetLevelBaseCfg(uint32_t levelId);
    // The first level of the chapter, in table order, at that stage.
    const ResDef::LevelBaseConfig* GetLevelBaseCfg(int32_t chapterId, int32_t stage);
    const ResDef::LevelMapConfig* GetMapCfg(uint32_t mapId);
    const ResDef::ChapterConfig* GetChapterCfg(int32_t chapterId);
    const ResDef::ChapterAttrRestraintCfg* GetChpAttrRestraintCfg(uint32_t chapterId);
    const ResDef::ChapterConfig* GetChapterCfgByNumType(int32_t chapterNum, int32_t difficult);
    const ResDef::ChapterConfig* GetChapterCfgByLevelId(uint32_t levelId);
    // The first row of the loop with that loop type.
    const ResDef::MapLoopResConfig* GetMapLoopResConfig(uint32_t loopId, uint32_t loopType);
    // The row after the first row of the level in the level table's order; null for the last row.
    const ResDef::LevelBaseConfig* TryGetNextLevelCfg(uint32_t curLevelId);

    // The table's own lists of a key, null when the key has none.
    const ResRowList<ResDef::LevelBaseConfig>* GetChapterCfgListByChallengeID(int32_t challengeID);
    const ResRowList<ResDef::LevelBaseConfig>* GetLevelCfgs(int32_t chapterID);
    const ResRowList<ResDef::LevelMapGroupConfig>* GetLevelMapGroupCfg(uint32_t groupID);
    const ResRowList<ResDef::LevelBoxConfig>* GetChapterBoxCfg(uint32_t chapterId);
    const ResRowList<ResDef::MapMaskConfig>* GetMapMaskList(uint32_t maskGroupId);
    const ResRowList<ResDef::MapLoopResConfig>* GetMapLoopResConfigList(uint32_t loopId);
    // Nothing fills the map behind it: always null.
    const std::vector<int32_t>* GetAllChapterNum(int32_t chapterType) const;

    // New lists in table order.
    std::vector<const ResDef::ChapterConfig*> GetAllChapterConfig();
    std::vector<const ResDef::LevelBaseConfig*> GetAllLevelCfgs();
    std::vector<const ResDef::StrengthenWaysConfig*> GetAllStrengthenWaysCfgs();
    std::vector<const ResDef::ChapterConfig*> GetDiffcultAllChapterCfgs(int32_t difficult, int32_t chapterType);
    // Chapters of the type that are not locked.
    std::vector<const ResDef::ChapterConfig*> GetChapterCfgsByChapterType(int32_t chapterType);
    std::vector<const ResDef::LevelBaseConfig*> GetDiffcultAllLevelCfgs(int32_t difficult);

    // 1 (normal) when the level or its chapter is missing.
    int32_t GetChapterType(uint32_t levelId);
    int32_t GetChapterStageCnt(int32_t chapterId);
    // False without the level; a missing chapter counts 0 stages.
    bool IsLastStage(uint32_t levelId);
    // The trigger time of the level's last wave row, in seconds; 0 without waves.
    float GetLevelTotalTime(uint32_t levelId);

    // Forgets the chapter, level-list, map-group, map, box and strengthen tables; the level table by
    // id and the restraint, wave, mask and loop tables stay.
    void Clear();

private:
    ResDictionary<int32_t, ResDef::ChapterConfig> m_dictChapterCfg;
    ResDictionary<uint64_t, ResDef::ChapterConfig> m_dictChapterCfgByNumType;
    ResDictionaryList<int32_t, ResDef::LevelBaseConfig> m_listLevelCfgByChallengeID;
    ResDictionaryList<int32_t, ResDef::LevelBaseConfig> m_LevelBaseConfig;
    ResDictionary<uint32_t, ResDef::LevelBaseConfig> m_listLevelBaseCfg;
    ResDictionaryList<uint32_t, ResDef::LevelMapGroupConfig> m_dictRoomLevelGroupCfg;
    ResDictionary<uint32_t, ResDef::LevelMapConfig> m_dictLevelMapCfg;
    ResDictionaryList<uint32_t, ResDef::LevelBoxConfig> m_dictListChapterBoxCfg;
    ResDictionary<uint32_t, ResDef::ChapterAttrRestraintCfg> m_chpAttrRestnCfgDic;
    std::map<int32_t, std::vector<int32_t>> m_allChapterNum;
    ResDictionary<uint32_t, ResDef::StrengthenWaysConfig> m_dictStrengthenWaysCfg;
    ResDictionaryList<uint32_t, ResDef::LevelWaveConfig> m_levelWaveDicList;
    ResDictionaryList<uint32_t, ResDef::MapMaskConfig> m_mapMaskDicList;
    ResDictionaryList<uint32_t, ResDef::MapLoopResConfig> m_mapLoopResConfigDicList;
};

}  // namespace KyvGame
