/*
 * Turns a notification, a battle record, a level id or a preview request into the StartLevelParam
 * and the seed that start a battle. A handle is filled by Init and given its data manager by
 * SetOwner; the Gen methods then build fresh objects from what it kept, and Clear drops that
 * source again. The server and replay handles answer from a private copy of the message, so they
 * yield nothing before Init or after Clear. The two local handles assemble their arguments here
 * and take their seed from the clock.
 */
#include "battle_client/session/BattleParamHandle.h"

#include <chrono>

#include "battle/actor/ActorAttrData.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleDataMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "core/codec/PbReadBuf.h"
#include "core/services/DEngineUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/Counted.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

using namespace BattleCore;

namespace {

// The first limit with that key among the record's counted entries.
std::optional<BattleFreqLimitCfg> FindFreqLimit(const net::CSLevelConfig& config, int32_t key) {
    for (const auto& limit : net::Counted(config.FreqLimitCfgList, config.FreqLimitCfgCnt)) {
        if (limit.Key == key) return BattleHelper::GetFreqLimitCfg(limit);
    }
    return std::nullopt;
}

Engine::Vector2 MapSize(bool isHeight) { return BattleSys::Instance().GetCameraMgr().GetMapSize(isHeight); }

}  // namespace

int32_t BattleSeedSource::Now() {
    // An installed LocalMillisecond replaces the clock, which makes the seed repeatable. Otherwise
    // the result is the part of the current time below one second, 0 to 999: 1234567 ms since the
    // epoch gives 567.
    if (LocalMillisecond) return LocalMillisecond();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void SvrBattleParamHandle::Init(const net::CSLevelNotifyEnterStage& notify) { ProtoUtil::Copy(notify, m_svrDataCache); }

void SvrBattleParamHandle::Clear() {
    m_owner = nullptr;
    m_svrDataCache.reset();
}

std::unique_ptr<StartLevelParam> SvrBattleParamHandle::GenStartLevelParam() {
    // Both are needed: the copy holds the server's values, while the logic type comes from the
    // owner's level row.
    if (!m_owner || !m_svrDataCache) return nullptr;
    const net::CSLevelNotifyEnterStage& n = *m_svrDataCache;
    auto p = std::make_unique<StartLevelParam>();
    const ResDef::LevelBaseConfig* level = m_owner->LevelBaseCfg();
    // A level without a config row still starts, with logic type 0; the other fields do not depend
    // on the row.
    p->m_levelLogicType = level ? level->LogicType : 0;
    p->m_levelID = static_cast<uint32_t>(n.LevelInfo.LevelID);
    p->m_difficult = n.LevelInfo.Difficult;
    p->m_mapID = static_cast<uint32_t>(n.MapID);
    p->m_gameLevel = n.GamePlayData.Level;
    p->m_gameExp = n.GamePlayData.Exp;
    p->IsGuide = n.IsGuide == 1;
    p->m_selectSkillID = n.GamePlayData.SelectSkillID;
    p->m_climbTowerBuffDay = n.GamePlayData.ClimbTowerBuffDay;
    p->m_svrOpenTimeDay = n.GamePlayData.SvrOpenTimeDay;
    p->m_monsterWeakenHpRatio = n.GamePlayData.MonsterWeakenHpRatio;
    p->m_worldBossHpRatio = n.GamePlayData.WorldBossHpRatio;
    p->m_lastOnlyBattleTime = n.LastOnlyBattleTime;
    p->m_startStage = n.GamePlayData.StartStage;
    p->m_mapWidth = n.LevelInfo.MapWidth;
    p->m_mapHeight = n.LevelInfo.MapHeight;
    // PlayerCnt, not the size of PlayerData, decides how many players join the battle.
    for (const auto& player : net::Counted(n.PlayerData, n.PlayerCnt))
        p->AddPlayerCreateParam(BattleHelper::GetPlayerCreateParamFromCSPlayerData(player.PlayerBattleData));
    for (const auto& limit : net::Counted(n.LevelConfig.FreqLimitCfgList, n.LevelConfig.FreqLimitCfgCnt))
        p->AddFreqLimitCfg(BattleHelper::GetFreqLimitCfg(limit));
    return p;
}

std::optional<BattleParam> SvrBattleParamHandle::GenBattleParam() {
    if (!m_svrDataCache) return std::nullopt;
    // Seed and frame mode are the server's own, not local ones, so repeated calls return the same
    // pair until the next Init or Clear.
    return BattleParam{m_svrDataCache->RandSeed, m_svrDataCache->SkipFrameMode};
}

int32_t SvrBattleParamHandle::GetPlayerCnt() { return m_svrDataCache ? m_svrDataCache->PlayerCnt : 0; }

std::optional<BattleFreqLimitCfg> SvrBattleParamHandle::GetFreqLimitCfg(int32_t key) {
    if (!m_svrDataCache) return std::nullopt;
    return FindFreqLimit(m_svrDataCache->LevelConfig, key);
}

int32_t VisitBattleParamHandle::Init(const net::CSLevelVerifyBattleReq& record) {
    // The copy is stored and the previous replay's input dropped before decoding. After a failed
    // decode GenVisitParam therefore returns nothing, while the start parameters of the new record
    // can still be read.
    ProtoUtil::Copy(record, m_svrDataCache);
    m_visitParam.reset();
    auto set = std::make_shared<InputCmdDataSet>();
    // DataSize comes from the record and is held within the buffer: a claimed 500 over 300 bytes
    // reads 300, and -1 reads 0.
    const int32_t size = std::clamp(record.InputData.DataSize, 0, static_cast<int32_t>(record.InputData.Data.size()));
    ProtoBase::PbReadBuf reader(record.InputData.Data.data(), size);
    if (!set->FromSerilizeData(reader)) return static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_INPUT_INVALID);
    // The check data get an object of their own, so a VisitStartParam already handed out stays
    // valid after Clear or another Init.
    auto check = std::make_shared<net::CSBattleRunCheckData>();
    record.PlayerRunCheckData.CopyTo(*check);
    m_visitParam = VisitStartParam{std::move(set), std::move(check)};
    return static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_OK);
}

void VisitBattleParamHandle::Clear() {
    m_owner = nullptr;
    m_svrDataCache.reset();
    m_visitParam.reset();
}

std::unique_ptr<StartLevelParam> VisitBattleParamHandle::GenStartLevelParam() {
    if (!m_owner || !m_svrDataCache) return nullptr;
    // The owner is only a precondition here; the level, map and players come from the record, so
    // the replay starts as the recorded battle did.
    return BattleHelper::CreateBattleParam(m_svrDataCache->StartParam);
}

std::optional<BattleParam> VisitBattleParamHandle::GenBattleParam() {
    if (!m_svrDataCache) return std::nullopt;
    return BattleParam{m_svrDataCache->StartParam.RandomSeed, m_svrDataCache->StartParam.SkipFrameMode};
}

int32_t VisitBattleParamHandle::GetPlayerCnt() { return m_svrDataCache ? m_svrDataCache->StartParam.PlayerCount : 0; }

std::optional<BattleFreqLimitCfg> VisitBattleParamHandle::GetFreqLimitCfg(int32_t key) {
    if (!m_svrDataCache) return std::nullopt;
    return FindFreqLimit(m_svrDataCache->StartParam.LevelConfig, key);
}

void ClientOnlyBattleParamHandle::Init(uint32_t levelId) {
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
    // An unknown level or an empty map group leaves m_mapId as it was: 0 after Clear, otherwise
    // the earlier pick.
    if (!level) return;
    const ResRowList<ResDef::LevelMapGroupConfig>* maps = LevelCfgMgr::Instance().GetLevelMapGroupCfg(level->LevelGroupID);
    if (!maps || maps->empty()) return;
    // The upper bound is exclusive, so three maps give index 0, 1 or 2. The empty check above has
    // to come first, since an empty list has no valid index.
    const int index = WukGame::DEngineUtil::RandomRangeInt(0, static_cast<int>(maps->size()));
    m_mapId = (*maps)[static_cast<size_t>(index)]->MapID;
}

void ClientOnlyBattleParamHandle::Clear() {
    m_owner = nullptr;
    m_mapId = 0;
}

std::unique_ptr<StartLevelParam> ClientOnlyBattleParamHandle::GenStartLevelParam() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (!player) return nullptr;
    auto p = std::make_unique<StartLevelParam>();
    // Without an owner the level and map fields keep their defaults, and the parameters are still
    // returned.
    if (m_owner) {
        if (const ResDef::LevelBaseConfig* level = m_owner->LevelBaseCfg()) {
            p->m_levelLogicType = level->LogicType;
            p->m_levelID = level->LevelID;
            p->m_difficult = level->Difficult;
        }
        // The map is asked of the owner, not read from m_mapId, which this class only exposes
        // through GetMapId.
        p->m_mapID = m_owner->MapId();
    }
    const Engine::Vector2 size = MapSize(false);
    // The cast cuts off the fraction, so a height of 7.5 becomes 7.
    p->m_mapWidth = static_cast<int32_t>(size.x);
    p->m_mapHeight = static_cast<int32_t>(size.y);
    PlayerCreateParam me;
    me.roleId = player->roleid;
    me.playerLv = static_cast<int32_t>(player->Level());
    // The hook may be unset, which counts as an empty plan; no player is added then.
    const std::vector<PlanHero> plan = BattleClientHooks::CurPlanHeroes ? BattleClientHooks::CurPlanHeroes() : std::vector<PlanHero>{};
    if (!plan.empty()) {
        for (const PlanHero& hero : plan) {
            HeroBaseData base;
            base.heroID = hero.heroId;
            base.heroLevel = hero.level;
            base.heroStar = hero.star;
            // AttrCount has to match the length of the list below. Each hero gets the same attack
            // and health, whatever its level or star.
            base.AttrCount = 2;
            // 145.2 as its raw Q32.32 value.
            base.heroAttrList = {AttrData{static_cast<int16_t>(ActorAttrDataType::Atk), 1, FP::FromRaw(0x0000009133340000)},
                                 AttrData{static_cast<int16_t>(ActorAttrDataType::MaxHP), 1, FP(720)}};
            me.heroBaseData.push_back(std::move(base));
            // Pushed together with the base data, so the same index means the same hero in both
            // lists.
            me.heroRunData.push_back(HeroRunData{hero.heroId, 0});
        }
        p->AddPlayerCreateParam(std::move(me));
    }
    return p;
}

// The clock is read again on each call, so two calls can return different seeds; keep the first
// result if one battle needs it twice.
std::optional<BattleParam> ClientOnlyBattleParamHandle::GenBattleParam() { return BattleParam{BattleSeedSource::Now(), 0}; }

void SkillEditorBattleParamHandle::Init(uint32_t mapId, uint32_t levelId, const SkillEditorRunParam& runParam) {
    m_mapId = mapId;
    m_levelId = levelId;
    m_skillEditorRunParam = runParam;
}

void SkillEditorBattleParamHandle::Clear() {
    m_mapId = 0;
    m_levelId = 0;
}

std::unique_ptr<StartLevelParam> SkillEditorBattleParamHandle::GenStartLevelParam() {
    auto p = std::make_unique<StartLevelParam>();
    p->m_mapID = m_mapId;
    p->m_levelID = m_levelId;
    p->SkillEditorParam = m_skillEditorRunParam;
    p->m_levelLogicType = 99;
    // The size is fixed instead of taken from the camera, so the preview does not change with the
    // view.
    p->m_mapWidth = 13;
    p->m_mapHeight = 7;
    // The two players differ only in their role id.
    for (uint64_t role : {uint64_t{0}, uint64_t{1}}) {
        PlayerCreateParam player;
        player.roleId = role;
        p->AddPlayerCreateParam(std::move(player));
    }
    return p;
}

std::optional<BattleParam> SkillEditorBattleParamHandle::GenBattleParam() { return BattleParam{BattleSeedSource::Now(), 0}; }

}  // namespace KyvGame
