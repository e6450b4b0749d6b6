/*
 * Loads the configs of the level being entered, holds them for the rest of the session, and passes
 * requests for start arguments on to the installed param handle. Entering a level looks up the
 * level, then its map, then its chapter, and stops at the first one missing. The handle is
 * optional: without one, the forwarding methods answer with null, an empty optional or 0.
 * Listeners hear of a change through IBattleLogicEvent, both when a new stage is read and when the
 * record is cleared.
 */
#include "battle_client/session/BattleDataMgr.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"

namespace KyvGame {

namespace {
void RaiseProcessChg() {
    if (auto* logic = GameEvent::Get<IBattleLogicEvent>()) logic->OnBattleProcessChg();
}

// The battle's map description of a map id, from the tables the battle driver reads; null when the
// battle's map table has no row for it.
std::shared_ptr<const BattleCore::MapInfo> BuildMapInfo(uint32_t mapId) {
    BattleCoreSys& core = BattleCoreSys::Instance();
    // Asked before Tables() is touched, so a level entered without loaded tables gets a null map
    // description.
    if (!core.HasTables()) return nullptr;
    const BattleCore::LevelMapConfig* cfg = core.Tables().Get<BattleCore::BattleConfigMgr>().GetMapCfg(mapId);
    if (cfg == nullptr) return nullptr;
    auto info = std::make_shared<BattleCore::MapInfo>();
    info->Init(cfg);
    return info;
}
}  // namespace

// Fields are written as they are found, so a failed call leaves a mixture. With a known level but
// an unknown map, LevelId, CurStage and MapId are new, LevelMapCfg is null, and the chapter fields
// and MapInfo still describe the level before.
bool BattleDataBaseInfo::Init(uint32_t levelId, uint32_t mapId) {
    LevelId = levelId;
    LevelBaseCfg = LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
    // The ids come from the server: a missing config abandons the level start instead of ending the
    // callback.
    if (!LevelBaseCfg) {
        DLogger::Error("[EnterBattle] get levelBaseConfig failed. levelId:{0}", levelId);
        return false;
    }
    CurStage = LevelBaseCfg->Stage;
    // Raised before the map and chapter are looked up: a listener that reads back at once sees the
    // new CurStage but the earlier MapId and ChapterType.
    RaiseProcessChg();
    MapId = mapId;
    LevelMapCfg = LevelCfgMgr::Instance().GetMapCfg(mapId);
    if (!LevelMapCfg) {
        DLogger::Error("[EnterBattle] get LevelMapConfig failed. mapId:{0}", mapId);
        return false;
    }
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(LevelBaseCfg->ChapterID);
    if (!chapter) {
        DLogger::Error("[EnterBattle] get ChapterCfg failed. ChapterID:{0}", LevelBaseCfg->ChapterID);
        return false;
    }
    ChapterCfg = chapter;
    // A null description does not fail the level, so users of GetMapInfo have to test for null
    // even after a successful Init.
    MapInfo = BuildMapInfo(mapId);
    ChapterType = chapter->ChapterType;
    LevelLogicType = LevelBaseCfg->LogicType;
    return true;
}

BattleDataMgr::BattleDataMgr() : m_baseInfo(std::make_unique<BattleDataBaseInfo>()) {}

BattleDataMgr::~BattleDataMgr() = default;

void BattleDataMgr::Clear() {
    m_isSameLevelID = true;
    if (m_paramHandle) m_paramHandle->Clear();
    RaiseProcessChg();
}

void BattleDataMgr::SetHandle(std::unique_ptr<IBattleParamHandle> handle) {
    // Takes ownership and destroys the handle installed before; passing null uninstalls it. A new
    // handle learns its owner here, before any Gen call can reach it.
    m_paramHandle = std::move(handle);
    if (m_paramHandle) m_paramHandle->SetOwner(this);
}

std::unique_ptr<BattleCore::StartLevelParam> BattleDataMgr::GenStartLevelParam() {
    return m_paramHandle ? m_paramHandle->GenStartLevelParam() : nullptr;
}

std::optional<BattleParam> BattleDataMgr::GenBattleParam() {
    return m_paramHandle ? m_paramHandle->GenBattleParam() : std::nullopt;
}

std::optional<RelayBattleStartParam> BattleDataMgr::GenRelayParam() {
    return m_paramHandle ? m_paramHandle->GenRelayParam() : std::nullopt;
}

std::optional<VisitStartParam> BattleDataMgr::GenVisitParam() {
    return m_paramHandle ? m_paramHandle->GenVisitParam() : std::nullopt;
}

int32_t BattleDataMgr::GetPlayerCnt() { return m_paramHandle ? m_paramHandle->GetPlayerCnt() : 0; }

std::optional<BattleCore::BattleFreqLimitCfg> BattleDataMgr::GetFreqLimitCfg(int32_t key) {
    return m_paramHandle ? m_paramHandle->GetFreqLimitCfg(key) : std::nullopt;
}

}  // namespace KyvGame
