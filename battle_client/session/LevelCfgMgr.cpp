/*
 * Answers look-ups on chapters, levels, maps, waves and loop scenes from indexed config tables.
 * The constructor gives each index the function that picks its key from a row; look-ups then use
 * Find for the one row of a key or FindList for all its rows. Derived answers chain these steps,
 * for example from a level to its chapter and on to the chapter's type or stage count. The row
 * pointers handed out refer to rows held by the tables, so callers should not keep them across
 * Clear.
 */
#include "battle_client/session/LevelCfgMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;
using ConfigMgrUtil::Find;
using ConfigMgrUtil::FindList;

namespace {
// Keeps the table's order. The vector belongs to the caller, but the rows it points to still
// belong to the table.
template <class T>
std::vector<const T*> RowsWhere(const ResRowList<T>& rows, const auto& pred) {
    std::vector<const T*> out;
    for (const auto& row : rows) {
        if (pred(*row)) out.push_back(row.get());
    }
    return out;
}
}  // namespace

// Each index is a table of its own that reads its file for itself, so a row one index leaves out as a
// repeated key stays in the others.
LevelCfgMgr::LevelCfgMgr() {
    m_dictChapterCfg.Init([](const ChapterConfig& r) { return r.ChapterID; });
    m_dictChapterCfgByNumType.Init([](const ChapterConfig& r) {
        // Chapter number and difficulty share one 64-bit key, and their order matters: number 1
        // with difficulty 2 is a different key from number 2 with difficulty 1.
        // GetChapterCfgByNumType has to build its key in the same order and with the same casts.
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.ChapterNum), static_cast<uint32_t>(r.Difficult));
    });
    m_listLevelBaseCfg.Init([](const LevelBaseConfig& r) { return r.LevelID; });
    m_listLevelCfgByChallengeID.Init([](const LevelBaseConfig& r) { return r.ChallengeID; });
    // Keyed by chapter, whatever the member's name suggests. The level file thus feeds three
    // indexes: one row per level id, and lists per challenge and per chapter.
    m_LevelBaseConfig.Init([](const LevelBaseConfig& r) { return r.ChapterID; });
    m_dictRoomLevelGroupCfg.Init([](const LevelMapGroupConfig& r) { return r.GroupID; });
    m_dictLevelMapCfg.Init([](const LevelMapConfig& r) { return r.MapID; });
    // The box rows' LevelID holds the chapter id.
    m_dictListChapterBoxCfg.Init([](const LevelBoxConfig& r) { return r.LevelID; });
    m_chpAttrRestnCfgDic.Init([](const ChapterAttrRestraintCfg& r) { return r.ChapterId; });
    m_dictStrengthenWaysCfg.Init([](const StrengthenWaysConfig& r) { return r.SortID; });
    m_levelWaveDicList.Init([](const LevelWaveConfig& r) { return r.LevelID; });
    m_mapMaskDicList.Init([](const MapMaskConfig& r) { return r.MaskGroupID; });
    m_mapLoopResConfigDicList.Init([](const MapLoopResConfig& r) { return r.LoopID; });
}

const LevelBaseConfig* LevelCfgMgr::GetLevelBaseCfg(uint32_t levelId) { return Find(m_listLevelBaseCfg, levelId); }

// Searches the chapter's own list, so it can reach a row that the by-id overload hides. If level
// 10101 is listed first under chapter 101 and again under 102, the id alone gives the row of 101,
// while asking for chapter 102 gives the later one.
const LevelBaseConfig* LevelCfgMgr::GetLevelBaseCfg(int32_t chapterId, int32_t stage) {
    const ResRowList<LevelBaseConfig>* levels = GetLevelCfgs(chapterId);
    if (!levels) return nullptr;
    for (const auto& level : *levels) {
        if (level->Stage == stage) return level.get();
    }
    return nullptr;
}

const LevelMapConfig* LevelCfgMgr::GetMapCfg(uint32_t mapId) { return Find(m_dictLevelMapCfg, mapId); }

const ChapterConfig* LevelCfgMgr::GetChapterCfg(int32_t chapterId) { return Find(m_dictChapterCfg, chapterId); }

const ChapterAttrRestraintCfg* LevelCfgMgr::GetChpAttrRestraintCfg(uint32_t chapterId) {
    return Find(m_chpAttrRestnCfgDic, chapterId);
}

const ChapterConfig* LevelCfgMgr::GetChapterCfgByNumType(int32_t chapterNum, int32_t difficult) {
    return Find(m_dictChapterCfgByNumType,
                ResBinUtil::Make64Key(static_cast<uint32_t>(chapterNum), static_cast<uint32_t>(difficult)));
}

const ChapterConfig* LevelCfgMgr::GetChapterCfgByLevelId(uint32_t levelId) {
    const LevelBaseConfig* level = GetLevelBaseCfg(levelId);
    // Null means that either the level or its chapter is missing; the caller cannot tell which.
    return level ? GetChapterCfg(level->ChapterID) : nullptr;
}

const MapLoopResConfig* LevelCfgMgr::GetMapLoopResConfig(uint32_t loopId, uint32_t loopType) {
    const ResRowList<MapLoopResConfig>* rows = GetMapLoopResConfigList(loopId);
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        // Several rows may share a loop and type. This stops at the first, so a caller that needs
        // them all should take GetMapLoopResConfigList.
        if (row->LoopType == loopType) return row.get();
    }
    return nullptr;
}

// Next means the following row of the by-id table, not the next id or a level of the same chapter.
// With rows 10101, 10102 and 90101, the one after 10102 is 90101, although it belongs to another
// chapter.
const LevelBaseConfig* LevelCfgMgr::TryGetNextLevelCfg(uint32_t curLevelId) {
    const ResRowList<LevelBaseConfig>& rows = m_listLevelBaseCfg.RawList();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->LevelID != curLevelId) continue;
        return i + 1 < rows.size() ? rows[i + 1].get() : nullptr;
    }
    return nullptr;
}

const ResRowList<LevelBaseConfig>* LevelCfgMgr::GetChapterCfgListByChallengeID(int32_t challengeID) {
    return FindList(m_listLevelCfgByChallengeID, challengeID);
}

const ResRowList<LevelBaseConfig>* LevelCfgMgr::GetLevelCfgs(int32_t chapterID) {
    return FindList(m_LevelBaseConfig, chapterID);
}

const ResRowList<LevelMapGroupConfig>* LevelCfgMgr::GetLevelMapGroupCfg(uint32_t groupID) {
    return FindList(m_dictRoomLevelGroupCfg, groupID);
}

const ResRowList<LevelBoxConfig>* LevelCfgMgr::GetChapterBoxCfg(uint32_t chapterId) {
    return FindList(m_dictListChapterBoxCfg, chapterId);
}

const ResRowList<MapMaskConfig>* LevelCfgMgr::GetMapMaskList(uint32_t maskGroupId) {
    return FindList(m_mapMaskDicList, maskGroupId);
}

const ResRowList<MapLoopResConfig>* LevelCfgMgr::GetMapLoopResConfigList(uint32_t loopId) {
    return FindList(m_mapLoopResConfigDicList, loopId);
}

const std::vector<int32_t>* LevelCfgMgr::GetAllChapterNum(int32_t chapterType) const {
    auto it = m_allChapterNum.find(chapterType);
    return it == m_allChapterNum.end() ? nullptr : &it->second;
}

std::vector<const ChapterConfig*> LevelCfgMgr::GetAllChapterConfig() {
    return ConfigMgrUtil::Pointers(m_dictChapterCfg.RawList());
}

std::vector<const LevelBaseConfig*> LevelCfgMgr::GetAllLevelCfgs() {
    return ConfigMgrUtil::Pointers(m_listLevelBaseCfg.RawList());
}

std::vector<const StrengthenWaysConfig*> LevelCfgMgr::GetAllStrengthenWaysCfgs() {
    return ConfigMgrUtil::Pointers(m_dictStrengthenWaysCfg.RawList());
}

// Locked chapters are included here, unlike in GetChapterCfgsByChapterType, so the two can differ
// in length for the same type.
std::vector<const ChapterConfig*> LevelCfgMgr::GetDiffcultAllChapterCfgs(int32_t difficult, int32_t chapterType) {
    return RowsWhere(m_dictChapterCfg.RawList(), [&](const ChapterConfig& r) {
        return r.Difficult == difficult && r.ChapterType == chapterType;
    });
}

std::vector<const ChapterConfig*> LevelCfgMgr::GetChapterCfgsByChapterType(int32_t chapterType) {
    return RowsWhere(m_dictChapterCfg.RawList(),
                     [&](const ChapterConfig& r) { return r.ChapterType == chapterType && r.IsLocked != 1; });
}

std::vector<const LevelBaseConfig*> LevelCfgMgr::GetDiffcultAllLevelCfgs(int32_t difficult) {
    return RowsWhere(m_listLevelBaseCfg.RawList(), [&](const LevelBaseConfig& r) { return r.Difficult == difficult; });
}

int32_t LevelCfgMgr::GetChapterType(uint32_t levelId) {
    const ChapterConfig* chapter = GetChapterCfgByLevelId(levelId);
    return chapter ? chapter->ChapterType : 1;
}

int32_t LevelCfgMgr::GetChapterStageCnt(int32_t chapterId) {
    const ChapterConfig* chapter = GetChapterCfg(chapterId);
    return chapter ? chapter->StageCount : 0;
}

bool LevelCfgMgr::IsLastStage(uint32_t levelId) {
    const LevelBaseConfig* level = GetLevelBaseCfg(levelId);
    if (!level) return false;
    // At or past the chapter's count is last: with 2 stages, stage 1 is not and stage 2 is. A
    // missing chapter gives a count of 0, so a level at stage 3 without its chapter row also
    // counts as last.
    return level->Stage >= GetChapterStageCnt(level->ChapterID);
}

float LevelCfgMgr::GetLevelTotalTime(uint32_t levelId) {
    const ResRowList<LevelWaveConfig>* waves = FindList(m_levelWaveDicList, levelId);
    if (!waves || waves->empty()) return 0;
    // This is the last row in file order, not the largest time found. Waves at 0 and 30.5 give
    // 30.5 because they are listed in rising order; the result depends on the table keeping to
    // that.
    return waves->back()->TriggerTime;
}

// A cleared table reads its file again at the next look-up, while the by-id level table keeps its
// old rows. If the files have changed in between, IsLastStage compares an old level row with a
// newly read chapter.
void LevelCfgMgr::Clear() {
    m_dictChapterCfg.Clear();
    m_dictChapterCfgByNumType.Clear();
    m_listLevelCfgByChallengeID.Clear();
    m_LevelBaseConfig.Clear();
    m_dictRoomLevelGroupCfg.Clear();
    m_dictLevelMapCfg.Clear();
    m_dictListChapterBoxCfg.Clear();
    m_allChapterNum.clear();
    m_dictStrengthenWaysCfg.Clear();
}

}  // namespace KyvGame
