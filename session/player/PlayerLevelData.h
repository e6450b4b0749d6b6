#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace net {
class CSBattleRecordData;
class CSLevelData;
}  // namespace net

namespace KyvGame {

// The progress of one level.
class ChapterInfo {
public:
    static constexpr int32_t MAX_BATTLE_STAR = 3;
    static constexpr int32_t MAX_BATTLE_STAR_BYTE = 7;

    ChapterInfo(int32_t difficultType, int32_t chapterId) : DifficultType(difficultType), ChapterID(chapterId) {}
    void Reset();

    int32_t DifficultType;
    int32_t ChapterID;
    int32_t MaxPassTime = 0;
    int32_t BossCnt = 0;
    int32_t BattleCount = 0;
    uint32_t LastBattleTime = 0;
    uint32_t FirstPassTime = 0;
    int32_t PassCount = 0;
    int32_t DailyBattleCount = 0;
    int32_t DailyMaxStage = 0;
    int32_t BattleStar = 0;
};

// The levels of one difficulty of one chapter kind: one record per level config of the difficulty.
class ChapterGroupInfo {
public:
    ChapterGroupInfo(int32_t difficultType, int32_t type);
    // Zeroes every record; the unlocked level stays.
    void ResetData();
    ChapterInfo* GetChapterInfo(int32_t levelId);

    int32_t DifficultType;
    int32_t UnlockLevelID = 0;
    int32_t Type;
    std::map<int32_t, ChapterInfo> AllChapterInfos;
};

// The role's progress through the levels of every chapter kind and difficulty (20 groups).
class PlayerLevelData {
public:
    PlayerLevelData();

    // Type 2 world boss, 3 replica, 4 climb tower, 5 elite, anything else normal.
    ChapterGroupInfo* GetChapterGroupInfo(int32_t difficult, int32_t type);
    ChapterInfo* GetChapterInfo(int32_t difficult, int32_t levelId);

    void InitData(const net::CSLevelData& levelData);
    void InitBattleRecordData(const net::CSBattleRecordData& recordData);
    void ResetData();

    bool InitLevelData() const { return m_bInitLevelData; }

private:
    using GroupMap = std::map<int32_t, std::unique_ptr<ChapterGroupInfo>>;
    GroupMap& MapOfType(int32_t type);

    GroupMap m_normalChapterGroupInfos;
    GroupMap m_worldBossChapterGroupInfos;
    GroupMap m_replicaGroupInfos;
    GroupMap m_climbTowerGroupInfos;
    GroupMap m_eliteGroupInfos;
    std::map<int32_t, int32_t> m_eliteStarDic;
    bool m_bInitLevelData = false;
};

}  // namespace KyvGame
