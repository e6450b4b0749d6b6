#pragma once

// The battle session's record of the level being played: its ids and configs, the battle's global
// id from the server, whether the new level is the one already running, and the installed source
// of its start arguments.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle_client/session/BattleParamHandle.h"
#include "config/schema/Chapter.h"
#include "config/schema/Map.h"

#include "battle/player/MapInfo.h"

namespace KyvGame {

class BattleDataBaseInfo {
public:
    // False, with an error line, when the level, its map or its chapter has no config; the fields of
    // the steps before stay set.
    bool Init(uint32_t levelId, uint32_t mapId);
    void Clear() {}

    int32_t CurStage = 0;
    uint32_t LevelId = 0;
    const ResDef::LevelBaseConfig* LevelBaseCfg = nullptr;
    uint32_t MapId = 0;
    const ResDef::LevelMapConfig* LevelMapCfg = nullptr;
    const ResDef::ChapterConfig* ChapterCfg = nullptr;
    // The battle's description of the level's map, from the battle's own map table.
    std::shared_ptr<const BattleCore::MapInfo> MapInfo;
    int32_t ChapterType = 1;
    int32_t LevelLogicType = 1;
};

class BattleDataMgr {
public:
    BattleDataMgr();
    ~BattleDataMgr();

    const ResDef::LevelBaseConfig* LevelBaseCfg() const { return m_baseInfo->LevelBaseCfg; }
    uint32_t LevelId() const { return m_baseInfo->LevelId; }
    const ResDef::LevelMapConfig* LevelMapCfg() const { return m_baseInfo->LevelMapCfg; }
    uint32_t MapId() const { return m_baseInfo->MapId; }
    const ResDef::ChapterConfig* ChapterCfg() const { return m_baseInfo->ChapterCfg; }
    int32_t ChapterType() const { return m_baseInfo->ChapterType; }
    int32_t LevelLogicType() const { return m_baseInfo->LevelLogicType; }
    bool IsSameLevelID() const { return m_isSameLevelID; }
    void SetIsSameLevelID(bool value) { m_isSameLevelID = value; }

    // The same-level flag back to true and the handle cleared (it stays installed); the battle's
    // global id and the base info stay.
    void Clear();
    void SetHandle(std::unique_ptr<IBattleParamHandle> handle);
    IBattleParamHandle* Handle() const { return m_paramHandle.get(); }
    bool InitBaseInfo(uint32_t levelId, uint32_t mapId) { return m_baseInfo->Init(levelId, mapId); }

    std::unique_ptr<BattleCore::StartLevelParam> GenStartLevelParam();
    std::optional<BattleParam> GenBattleParam();
    std::optional<RelayBattleStartParam> GenRelayParam();
    std::optional<VisitStartParam> GenVisitParam();
    int32_t GetPlayerCnt();
    std::optional<BattleCore::BattleFreqLimitCfg> GetFreqLimitCfg(int32_t key);

    // The level's map description; it stays between battles, until the next level is entered.
    const BattleCore::MapInfo* GetMapInfo() const { return m_baseInfo->MapInfo.get(); }
    int32_t GetCurStage() const { return m_baseInfo->CurStage; }
    bool IsFirstStage() const { return m_baseInfo->CurStage == 1; }
    bool IsBossLevel() const { return false; }
    const BattleDataBaseInfo& BaseInfo() const { return *m_baseInfo; }

    uint64_t BattleGID = 0;

private:
    std::unique_ptr<BattleDataBaseInfo> m_baseInfo;
    std::unique_ptr<IBattleParamHandle> m_paramHandle;
    bool m_isSameLevelID = true;
};

}  // namespace KyvGame
