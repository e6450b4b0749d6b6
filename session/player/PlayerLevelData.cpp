/*
 * Keeps per-level progress in groups selected by chapter type and difficulty, and fills it from
 * two network messages. The constructor builds the groups up front, each taking its records from
 * the level configs, so the messages update existing records and never add new ones. InitData
 * clears the records before loading unlock progress, while InitBattleRecordData overwrites just
 * the records it names. The latter also remembers the last star value per level and reports a rise
 * through a hook, once a first batch has been taken in.
 */
#include "session/player/PlayerLevelData.h"

#include <array>
#include <string>

#include "config/schema/Chapter.h"
#include "core/app/DLogger.h"
#include "protocol/schema/Level.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame {

namespace {

constexpr int32_t kTypeWorldBoss = 2;
constexpr int32_t kTypeReplica = 3;
constexpr int32_t kTypeClimbTower = 4;
constexpr int32_t kTypeElite = 5;

// Used for log text. Slot 0 is a filler so that the value indexes the table directly; numbers
// outside 1 to 5 are printed as digits, so 9 gives "9".
std::string DifficultName(int32_t value) {
    static constexpr std::array<const char*, 6> names = {"0", "DifficultNormal", "DifficultElite", "DifficultHell",
                                                         "DifficultNightmare", "DifficultMax"};
    return value >= 1 && value <= 5 ? names[static_cast<size_t>(value)] : std::to_string(value);
}

std::string ChapterTypeName(int32_t value) {
    switch (value) {
        case 1: return "CHAPTER_TYPE_NORMAL";
        case 2: return "CHAPTER_TYPE_WORLDBOSS";
        case 3: return "CHAPTER_TYPE_REPLICA";
        case 4: return "CHAPTER_TYPE_CLIMB_TOWER";
        case 5: return "CHAPTER_TYPE_ELITE";
        case 6: return "CHAPTER_TYPE_DAILY";
        case 99: return "CHAPTER_TYPE_SKILL_EDITOR";
        default: return std::to_string(value);
    }
}

}  // namespace

// DifficultType and ChapterID stay, since they identify the record rather than describe progress.
void ChapterInfo::Reset() {
    MaxPassTime = 0;
    BossCnt = 0;
    BattleCount = 0;
    LastBattleTime = 0;
    FirstPassTime = 0;
    PassCount = 0;
    DailyBattleCount = 0;
    DailyMaxStage = 0;
    BattleStar = 0;
}

// The type is stored but does not filter the configs, so a level of difficulty 1 gets a separate
// record in each type's group of that difficulty. Without the hook the group stays empty and its
// lookups return null.
ChapterGroupInfo::ChapterGroupInfo(int32_t difficultType, int32_t type) : DifficultType(difficultType), Type(type) {
    if (!PlayerDataHooks::GetDiffcultAllLevelCfgs) return;
    for (const ResDef::LevelBaseConfig* cfg : PlayerDataHooks::GetDiffcultAllLevelCfgs(difficultType)) {
        if (cfg == nullptr) continue;
        // If two configs share a LevelID, the first one keeps the record.
        AllChapterInfos.try_emplace(static_cast<int32_t>(cfg->LevelID), difficultType, cfg->ChapterID);
    }
}

void ChapterGroupInfo::ResetData() {
    for (auto& [id, info] : AllChapterInfos) info.Reset();
}

ChapterInfo* ChapterGroupInfo::GetChapterInfo(int32_t levelId) {
    auto it = AllChapterInfos.find(levelId);
    return it == AllChapterInfos.end() ? nullptr : &it->second;
}

PlayerLevelData::PlayerLevelData() {
    // Just difficulties 1 to 4 get groups, so a lookup with difficulty 5 returns null. Type 1
    // reaches the normal map through the default case of MapOfType.
    for (int32_t difficult = 1; difficult <= 4; ++difficult) {
        for (int32_t type = 1; type <= kTypeElite; ++type) {
            MapOfType(type)[difficult] = std::make_unique<ChapterGroupInfo>(difficult, type);
        }
    }
}

PlayerLevelData::GroupMap& PlayerLevelData::MapOfType(int32_t type) {
    switch (type) {
        case kTypeWorldBoss: return m_worldBossChapterGroupInfos;
        case kTypeReplica: return m_replicaGroupInfos;
        case kTypeClimbTower: return m_climbTowerGroupInfos;
        case kTypeElite: return m_eliteGroupInfos;
        default: return m_normalChapterGroupInfos;
    }
}

ChapterGroupInfo* PlayerLevelData::GetChapterGroupInfo(int32_t difficult, int32_t type) {
    GroupMap& map = MapOfType(type);
    auto it = map.find(difficult);
    return it == map.end() ? nullptr : it->second.get();
}

// The type comes from the hook; without it, type 0 falls back to the normal map.
ChapterInfo* PlayerLevelData::GetChapterInfo(int32_t difficult, int32_t levelId) {
    const int32_t type = PlayerDataHooks::GetChapterType ? PlayerDataHooks::GetChapterType(levelId) : 0;
    ChapterGroupInfo* group = GetChapterGroupInfo(difficult, type);
    return group != nullptr ? group->GetChapterInfo(levelId) : nullptr;
}

void PlayerLevelData::ResetData() {
    for (GroupMap* map : {&m_normalChapterGroupInfos, &m_worldBossChapterGroupInfos, &m_replicaGroupInfos,
                          &m_climbTowerGroupInfos, &m_eliteGroupInfos}) {
        for (auto& [difficult, group] : *map) group->ResetData();
    }
}

void PlayerLevelData::InitData(const net::CSLevelData& levelData) {
    ResetData();
    // The stated count is capped by the list size, so a larger count cannot index past the end;
    // zero or less skips the loop.
    const int32_t count = std::min<int32_t>(levelData.UnlockCount, static_cast<int32_t>(levelData.UnlockList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSUnLockLevelInfo& entry = levelData.UnlockList[static_cast<size_t>(i)];
        ChapterGroupInfo* group = GetChapterGroupInfo(entry.Difficult, entry.LevelType);
        if (group == nullptr) {
            DLogger::Warning("GetChapterGroupInfo Fail ： Difficult :{0} ChapterType :{1}", DifficultName(entry.Difficult),
                             ChapterTypeName(entry.LevelType));
            continue;
        }
        // Raised before the record lookup, so level 77 becomes the unlocked level even when no
        // record exists for it. A lower id leaves the value alone, and ResetData does not touch
        // it.
        if (entry.LevelID > group->UnlockLevelID) group->UnlockLevelID = entry.LevelID;
        if (ChapterInfo* info = group->GetChapterInfo(entry.LevelID)) {
            info->MaxPassTime = entry.MaxLevelTime;
            info->BossCnt = entry.MaxBossCnt;
        } else {
            DLogger::Warning("GetChapterInfo Fail ： ChapterID :{0} Difficult :{1} ChapterType :{2} ", entry.LevelID,
                             DifficultName(entry.Difficult), ChapterTypeName(entry.LevelType));
        }
    }
}

void PlayerLevelData::InitBattleRecordData(const net::CSBattleRecordData& recordData) {
    const int32_t count =
        std::min<int32_t>(recordData.LevelDataCount, static_cast<int32_t>(recordData.LevelDataList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSLevelDataEntry& entry = recordData.LevelDataList[static_cast<size_t>(i)];
        const int32_t levelId = entry.LevelInfo.LevelID;
        ChapterInfo* info = GetChapterInfo(entry.LevelInfo.Difficult, levelId);
        // An unknown level is skipped without a warning and leaves the star map unchanged.
        if (info == nullptr) continue;
        info->MaxPassTime = entry.MaxLevelTime;
        info->BossCnt = entry.MaxBossCnt;
        info->BattleCount = entry.BattleCount;
        info->LastBattleTime = entry.LastBattleTime;
        info->FirstPassTime = entry.FirstPassTime;
        info->PassCount = entry.PassCount;
        info->DailyBattleCount = entry.DailyBattleCount;
        info->DailyMaxStage = entry.DailyMaxLevelTime;
        info->BattleStar = entry.BattleStar;
        // After the first batch, a level stored with 1 that arrives with 3 calls the hook, and a
        // repeated 3 does not. A level missing from the map counts as a rise too.
        if (entry.BattleStar >= 1 && m_bInitLevelData) {
            auto it = m_eliteStarDic.find(levelId);
            if (it == m_eliteStarDic.end() || it->second < entry.BattleStar) {
                if (PlayerDataHooks::SetEliteUpStarChapterID) PlayerDataHooks::SetEliteUpStarChapterID(levelId);
                DLogger::Warning("============================= chapterID  :   {0}", levelId);
            }
        }
        // Stored after the comparison, which needs the old value. Lower values are stored as well,
        // so a later return to the higher one is reported again.
        m_eliteStarDic[levelId] = entry.BattleStar;
    }
    // Set after the loop so that the whole first batch stays silent, even if it was empty.
    m_bInitLevelData = true;
}

}  // namespace KyvGame
