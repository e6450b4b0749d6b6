/*
 * Runs a boss fight that ends on a time limit or on the heroes' death, and rewards progress during
 * it. OnStart starts the waves and creates the damage manager, which looks up its config in Init
 * and, once LoadPlayer finds a player, polls from a frame timer. Each poll compares total damage
 * and the battle clock with the next targets, hands out the buff or feather of a reached target,
 * then picks the following one. Two clocks are in use: the manager's targets count from battle
 * start, the fight limit from the start of spawning.
 */
#include "battle/level/BattleWorldBossLogic.h"

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/player/BattlePlayer.h"
#include "battle/schema/Param.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// These values select the config rows by what their threshold measures, and are passed on both
// when the next target is searched and when the reached row is fetched.
constexpr uint8_t kUpByTime = 1;
constexpr uint8_t kUpByDamage = 2;

// Whole seconds of the battle clock compare with the config's seconds as fixed point.
bool Reached(const FP& time, int32_t second) { return time >= FP(second); }

}  // namespace

// ---- damage manager ---------------------------------------------------------------------------

WorldBossDamageMgr::WorldBossDamageMgr(BattleWorldBossLogic& logic) : m_ownLogic(&logic) {}

WorldBossDamageMgr::~WorldBossDamageMgr() = default;

BattleContext& WorldBossDamageMgr::Context() const { return m_ownLogic->Context(); }

// Has to run before LoadPlayer, which starts no tracking while the config pointer is null. A level
// without a row leaves it null.
void WorldBossDamageMgr::Init(uint32_t levelID) {
    m_worldBossCfg = Context().Config<WorldBossConfigMgr>().GetWorldBossConfig(static_cast<int32_t>(levelID));
}

void WorldBossDamageMgr::LoadPlayer() {
    BattleContext& context = Context();
    PlayerManager* players = context.playerMgr;
    // Only the first player is followed; with no players the manager stays idle.
    m_player = players && players->GetPlayerCnt() > 0 ? players->GetPlayerByIdx(0) : nullptr;
    if (!m_player) return;
    if (!m_worldBossCfg) {
        // Design data: the thresholds and award rows hang off the level's world-boss row.
        BLogger::Error("WorldBossDamageMgr: no world boss config for level {0}", m_ownLogic->GetLevelID());
        return;
    }
    // The first targets have to stand before the timer runs. The time targets start at the value
    // for none left, and the damage target at 0, which Update ignores.
    UpdateTarget();
    if (context.timerMgr) context.timerMgr->CreateLoopFrameTimer(m_timer, "WorldBossDamageMgr", [this] { Update(); });
}

void WorldBossDamageMgr::Destroy() {
    // Both checks matter: the handle is null when tracking never started, and the context may have
    // no timer manager.
    if (!IsNull(m_timer) && Context().timerMgr) Context().timerMgr->DestroyTimer(m_timer);
}

void WorldBossDamageMgr::UpdateTarget() {
    UpdateAddBuffDamage();
    UpdateFeatherTargetTime();
    UpdateAddBuffTargetTime();
}

// Each kind of target is tested once per call, not in a loop, so damage that passes several
// thresholds in one go is paid out over several steps. With targets 1000 and 5000 and a total of
// 6000, the first buff comes in this step and the second in the next.
void WorldBossDamageMgr::Update() {
    if (!m_player || !m_player->m_heroMgr) return;
    m_totalDamage = m_player->m_heroMgr->GetAllHeroTotalDamage();
    // A target of 0 means that no threshold is left; without the first test every total would
    // count as having reached it.
    if (m_targetDamage > 0 && m_totalDamage >= m_targetDamage) OnAchieveTargetDamage();
    const FP time = Context().time;
    if (Reached(time, m_targetAddFeatherTime)) OnAchieveFeatherTargetTime();
    if (Reached(time, m_targetAddBuffTime)) OnAchieveAddBuffTargetTime();
}

void WorldBossDamageMgr::OnAchieveTargetDamage() {
    // The reward has to come first, because it finds its row by m_targetDamage, which the next
    // call overwrites.
    ProcessWorldBossAddBuffByDamage();
    UpdateAddBuffDamage();
}

void WorldBossDamageMgr::OnAchieveFeatherTargetTime() {
    // A feather needs no threshold to find its row, so the target only serves to decide when one
    // is placed.
    ProcessWorldBossAddFeather();
    UpdateFeatherTargetTime();
}

void WorldBossDamageMgr::OnAchieveAddBuffTargetTime() {
    // As with damage, the row is found by the current target, so the target may move on only
    // afterwards.
    ProcessWorldBossAddBuffByTime();
    UpdateAddBuffTargetTime();
}

void WorldBossDamageMgr::UpdateAddBuffDamage() {
    const std::vector<const WorldBossBuffCfg*>* rows =
        m_worldBossCfg ? Context().Config<WorldBossConfigMgr>().GetWorldBossBuffCfgList(m_worldBossCfg->ProgressID, kUpByDamage) : nullptr;
    // The old target is kept as the point to search from before the member is cleared; if no row
    // lies beyond it, the member stays 0 and damage tracking is over.
    const int64_t current = m_targetDamage;
    m_targetDamage = 0;
    if (!rows) return;
    // The first match in list order wins, so the rows have to be in ascending order or lower
    // thresholds are passed over. After 1000 a row of 1001 is skipped, as it is not above 1001,
    // and 5000 is taken.
    for (const WorldBossBuffCfg* row : *rows) {
        // Strictly beyond the reached threshold plus one.
        if (static_cast<int64_t>(row->Damage) > current + 1) {
            m_targetDamage = row->Damage;
            return;
        }
    }
}

void WorldBossDamageMgr::UpdateAddBuffTargetTime() {
    const std::vector<const WorldBossBuffCfg*>* rows =
        m_worldBossCfg ? Context().Config<WorldBossConfigMgr>().GetWorldBossBuffCfgList(m_worldBossCfg->ProgressID, kUpByTime) : nullptr;
    m_targetAddBuffTime = kNoTargetTime;
    if (!rows) return;
    const FP time = Context().time;
    for (const WorldBossBuffCfg* row : *rows) {
        // In rows of the time kind the Damage column holds the second. The search starts from the
        // clock, not from the old target, so rows whose second has already passed are skipped: at
        // time 1 the row for 1 is done and the row for 2 is next.
        if (FP(row->Damage) > time) {
            m_targetAddBuffTime = row->Damage;
            return;
        }
    }
}

void WorldBossDamageMgr::UpdateFeatherTargetTime() {
    const std::vector<const WorldBossFeatherAwardCfg*>* rows =
        m_worldBossCfg ? Context().Config<WorldBossConfigMgr>().GetWorldBossFeatherAwardCfgList(m_worldBossCfg->FeatherID) : nullptr;
    m_targetAddFeatherTime = kNoTargetTime;
    if (!rows) return;
    const FP time = Context().time;
    for (const WorldBossFeatherAwardCfg* row : *rows) {
        // Strictly later than now, so the second that has just been reached is not picked again.
        if (FP(row->Time) > time) {
            m_targetAddFeatherTime = row->Time;
            return;
        }
    }
}

void WorldBossDamageMgr::ProcessWorldBossAddBuffByDamage() {
    // The row is looked up by the threshold as a 32-bit number.
    AddBossBuff(kUpByDamage, static_cast<int32_t>(m_targetDamage));
}

void WorldBossDamageMgr::ProcessWorldBossAddBuffByTime() { AddBossBuff(kUpByTime, m_targetAddBuffTime); }

void WorldBossDamageMgr::AddBossBuff(uint8_t upType, int32_t threshold) {
    LevelMonsterMgr* monsters = m_ownLogic->GetCurLevelMonsterMgr();
    ActorEntity* boss = monsters ? monsters->LevelBoss() : nullptr;
    // No live boss means no buff, but the caller still moves to the next target, so a threshold
    // reached before the boss appears is used up and not made good later.
    if (ActorEntity::IsNullLike(boss) || !m_worldBossCfg) return;
    const WorldBossBuffCfg* row = Context().Config<WorldBossConfigMgr>().GetWorldBossBuffCfg(m_worldBossCfg->ProgressID, upType, threshold);
    if (!row) return;
    // The boss is passed as the buff's second argument too, so no hero is named in the call. The
    // visual event below goes out even if the boss has no buff manager.
    if (boss->BuffMgr) boss->BuffMgr->AddBuff(row->BuffID, boss, 0, 0, 0);
    boss->SendVisualEvent(EntityVisualEvent::LEVEL_WORLDBOSS_ADD_BUFF, nullptr, false, false);
}

// Award feathers all land on the same spot, x = 3, beyond the first rows of the start grid.
void WorldBossDamageMgr::ProcessWorldBossAddFeather() { PlaceFeather(TSVector(3, 0, 0)); }

void WorldBossDamageMgr::PlaceFeather(const TSVector& pos) {
    if (!m_player || !m_player->m_dropItemMgr) return;
    BattleContext& context = Context();
    const int32_t itemId = context.Config<ParamConfigMgr>().GetIntParam(FuncIdDef::FeatherDropItemID);
    const BattleDropItemCfg* cfg = context.Config<DropItemConfigMgr>().GetDropItemCfg(static_cast<uint32_t>(itemId));
    // Without an item row for the configured id nothing is dropped and nothing is logged.
    if (!cfg) return;
    m_player->m_dropItemMgr->InstanceDropClickItemEntity(*cfg, pos, FP::Zero);
}

// ---- level logic ------------------------------------------------------------------------------

BattleWorldBossLogic::BattleWorldBossLogic(BattleContext& context) : WaveLevelLogic(context) {
    m_levelLogicType = BattleLevelLogicType::WorldBossLevelType;
}

BattleWorldBossLogic::~BattleWorldBossLogic() = default;

// Reads m_startParam directly, so it must be set by now. The damage manager gets its config here
// but follows no one until LoadPlayer is called on it.
bool BattleWorldBossLogic::OnStart() {
    StartWaves();
    m_worldBossDamageMgr = std::make_unique<WorldBossDamageMgr>(*this);
    m_worldBossDamageMgr->Init(m_startParam->m_levelID);
    m_lastOnlyBattleTime = FP(m_startParam->m_lastOnlyBattleTime);
    return true;
}

void BattleWorldBossLogic::OnDestroy() {
    // The timer calls into the damage manager, which goes with the logic.
    if (m_worldBossDamageMgr) m_worldBossDamageMgr->Destroy();
    StopWaves();
}

void BattleWorldBossLogic::OnUpdate() {
    BattleContext& context = Context();
    if (context.IsBattleFinish) return;
    // The limit itself still belongs to the fight: with a limit of 2, a fight time of exactly 2
    // goes on and the first step beyond it ends the battle. Before spawning starts the fight time
    // is 0, so a limit of 0 or more cannot end it.
    if (m_lastOnlyBattleTime < GetBattleFightTime()) {
        context.IsBattleFinish = true;
        return;
    }
    // The delay is a moment on the battle clock, not a duration. While it is pending, neither the
    // hero check nor the monster manager runs.
    if (m_battleFinishWinDelayTime > FP::Zero) {
        if (context.time >= m_battleFinishWinDelayTime) context.IsBattleFinish = true;
        return;
    }
    FinishWhenHeroesAreDead();
    if (m_monsterMgr) m_monsterMgr->OnUpdate();
}

void BattleWorldBossLogic::OnBeforeBattleWin() {
    PlayerManager* players = Context().playerMgr;
    for (int32_t i = 0; players && i < players->GetPlayerCnt(); ++i) {
        BattlePlayer* player = players->GetPlayerByIdx(i);
        if (!player || !player->m_GPSkillTempData) continue;
        const GPSkillTempData& data = *player->m_GPSkillTempData;
        // The first amount is given only if the player was not hurt today, the second in either
        // case, so a player can be healed twice.
        if (!data.m_GPSkillIsHurtToday) player->ChangeHp(data.m_GPSkillRecoverHPWithoutHurt);
        player->ChangeHp(data.m_GPSkillRecoverHPIgnoreOther);
    }
}

void BattleWorldBossLogic::ProcessBattleFin() {
    SendVisualEvent(EntityVisualEvent::WORLD_BOSS_FINISH, nullptr, false, false);
    // Flushed at once, so the finish event does not wait in the queue for a later step.
    FlushVisualEvent();
}

void BattleWorldBossLogic::OnStartSpawn() {
    WaveLevelLogic::OnStartSpawn();
    // The fight clock starts here and not at battle start, so time spent before the heroes are
    // picked does not count against the limit.
    m_startFightTime = Context().time;
}

FP BattleWorldBossLogic::GetBattleFightTime() const {
    // A clock started at battle time 0 reads as not started.
    if (m_startFightTime == FP::Zero) return FP::Zero;
    return Context().time - m_startFightTime;
}

void BattleWorldBossLogic::OnGameStart() {
    // A missing start parameter is looked up as level 0. Without a config row there are neither
    // feathers nor a countdown.
    const WorldBossConfig* cfg =
        Context().Config<WorldBossConfigMgr>().GetWorldBossConfig(static_cast<int32_t>(m_startParam ? m_startParam->m_levelID : 0));
    if (!cfg) return;
    DropInit(*cfg);
    constexpr auto id = EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN;
    auto* param = Context().EventParamCache().CreateEventParam<WorldBossAppearParam>(static_cast<int32_t>(id));
    param->countdown = cfg->StartTime;
    SendVisualEvent(id, param, false, false);
}

void BattleWorldBossLogic::DropInit(const WorldBossConfig& cfg) {
    BattleContext& context = Context();
    const int32_t itemId = context.Config<ParamConfigMgr>().GetIntParam(FuncIdDef::FeatherDropItemID);
    const BattleDropItemCfg* itemCfg = context.Config<DropItemConfigMgr>().GetDropItemCfg(static_cast<uint32_t>(itemId));
    PlayerManager* players = context.playerMgr;
    if (!itemCfg || !players || players->GetPlayerCnt() == 0) return;
    BattlePlayer* player = players->GetPlayerByIdx(0);
    if (!player || !player->m_dropItemMgr) return;
    int32_t count = cfg.FeatherCnt;
    // Limits how many entities one config value can create; a count of 0 or less creates none, as
    // the loop below does not run.
    if (count > static_cast<int32_t>(BattleDropItemMgr::kMaxConfigLoop)) {
        BLogger::Error("WorldBossConfig {0}: FeatherCnt {1} cut to {2}", cfg.LevelID, count, BattleDropItemMgr::kMaxConfigLoop);
        count = static_cast<int32_t>(BattleDropItemMgr::kMaxConfigLoop);
    }
    for (int32_t i = 0; i < count; ++i) {
        // Integer division gives the row and the remainder the place in it: feather 0 lies at x =
        // -1, z = -2, and feather 5 at x = 5 / 4 - 1 = 0, z = 5 % 4 - 2 = -1.
        const TSVector pos(FP(i / 4 - 1), FP::Zero, FP(i % 4 - 2));
        player->m_dropItemMgr->InstanceDropClickItemEntity(*itemCfg, pos, FP::Zero);
    }
}

}  // namespace BattleCore
