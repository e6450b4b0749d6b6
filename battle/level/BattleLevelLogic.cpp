/*
 * Runs a battle level from loading its configuration to deciding that it is over. The base class
 * fixes the frame of Init, Start, GameStart, Update and Destroy, and each of these ends in a hook
 * that a level type fills in. WaveLevelLogic adds a LevelMonsterMgr and feeds it the actor
 * manager's create, die and kill events for as long as a shared flag stays true. NormalLevelLogic
 * polls each frame for dead heroes or a cleared level and holds a win back for a configured delay.
 * Start has to succeed before waves run, since it sets the start parameters and level row they
 * read.
 */
#include "battle/level/BattleLevelLogic.h"

#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/HeroEntity.h"
#include "battle/schema/Param.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Init installs this as the actor factory. Types other than hero and monster give null.
std::unique_ptr<ActorEntity> MakeUnitActor(BattleContext& context, const ActorEntityCreateData& data) {
    if (data.m_actorType == ActorEntityType::eHero) return std::make_unique<HeroEntity>(context);
    if (data.m_actorType == ActorEntityType::eMonster) return std::make_unique<MonsterEntity>(context);
    return nullptr;
}

// Zero when the vectors are parallel or one of them is zero, which the intersection test uses to
// rule out a division by zero.
FP Cross(const TSVector2& a, const TSVector2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Solves begin1 + t * d1 = begin2 + u * d2 and accepts the point only if it lies on both segments.
// For (0,0)-(2,0) and (1,-1)-(1,1), den is 4, w is (1,-1), and t and u are both 2 / 4 = 0.5, so
// they cross.
bool LevelMapHelper::IsLineIntersection(const TSVector2& line1BeginPos, const TSVector2& line1EndPos,
                                        const TSVector2& line2BeginPos, const TSVector2& line2EndPos) {
    const TSVector2 d1 = line1EndPos - line1BeginPos;
    const TSVector2 d2 = line2EndPos - line2BeginPos;
    const FP den = Cross(d1, d2);
    // Covers parallel segments, and also overlapping ones on the same line and segments of zero
    // length: all of these count as not crossing.
    if (den == FP::Zero) return false;
    const TSVector2 w = line2BeginPos - line1BeginPos;
    const FP t = Cross(w, d2) / den;
    const FP u = Cross(w, d1) / den;
    // Both ends are included, so segments that merely touch at an end point intersect.
    return t >= FP::Zero && t <= FP::One && u >= FP::Zero && u <= FP::One;
}

// ---- base -------------------------------------------------------------------------------------

BattleLevelLogic::BattleLevelLogic(BattleContext& context) : Entity(context) { CreateVisual(); }

BattleLevelLogic::~BattleLevelLogic() = default;

bool BattleLevelLogic::Init(Battle& battle) {
    m_battle = &battle;
    m_battleLogicData.Reset();
    ActorEntityMgr* actors = Context().actorMgr;
    // A factory that is already set is kept, so a caller can install its own before Init.
    if (actors && !actors->HasActorFactory()) actors->SetActorFactory(MakeUnitActor);
    return OnInit();
}

// Keeps a pointer to startParam and not a copy, so the caller must keep it alive as long as the
// level: GameStart and the getters still read it. OnStart runs only when both the level row and
// the map are found.
bool BattleLevelLogic::Start(const StartLevelParam& startParam) {
    m_startParam = &startParam;
    BattleContext& context = Context();
    m_curLevelBaseCfg = context.Config<LevelCfgMgr>().GetLevelBaseCfg(startParam.m_levelID);
    if (!m_curLevelBaseCfg) {
        BLogger::Warning("获取{0}的关卡配置信息失败", startParam.m_levelID);
        return false;
    }
    m_mapInfo = BattleMapHelper::GetMapInfo(context, startParam.m_mapID);
    if (!m_mapInfo) {
        BLogger::Warning("获取{0}的地图信息失败", startParam.m_mapID);
        return false;
    }
    return OnStart();
}

// For each player, the heroes are selected first, then the standing skills are added in a fixed
// order: talents, the buff and debuff of the chosen group, and the climb tower buff. OnGameStart
// follows once every player is set up.
void BattleLevelLogic::GameStart() {
    BattleContext& context = Context();
    PlayerManager* players = context.playerMgr;
    for (int32_t i = 0; players && i < players->GetPlayerCnt(); ++i) {
        BattlePlayer& player = *players->GetPlayerByIdx(i);
        player.m_heroMgr->SelectHero();

        HeroConfigMgr& heroCfg = context.Config<HeroConfigMgr>();
        for (int32_t id : player.CreateParam().heroTalentData.SpecialList) {
            AddPlaySkillCfg(heroCfg.TryGetSpecialTalentSkillConfig(static_cast<uint32_t>(id)), player);
        }

        BattleConfigMgr& battleCfg = context.Config<BattleConfigMgr>();
        const int32_t selectSkillId = m_startParam ? m_startParam->m_selectSkillID : 0;
        if (const GamePlaySkillGroupCfg* group = battleCfg.GetGamePlaySkillGroupCfg(selectSkillId)) {
            AddPlaySkillCfg(group->BuffID, player);
            AddPlaySkillCfg(group->DeBuffID, player);
        }

        const int32_t day = m_startParam ? m_startParam->m_climbTowerBuffDay : 0;
        // Days count from 1, so day 2 reads AddParamLst[1], and any value outside 1 to 3 adds
        // nothing. Without start parameters day is 0, which is why m_startParam needs no null
        // check inside.
        if (day >= 1 && day <= 3) {
            if (const ClimbTowerFaceDifficultCfg* cfg = battleCfg.GetClimbTowerFaceDifficultCfg(m_startParam->m_svrOpenTimeDay)) {
                const size_t index = static_cast<size_t>(day - 1);
                // A row with fewer entries than the day needs costs the player this buff and logs
                // an error, but the battle still starts.
                if (index < cfg->AddParamLst.size()) {
                    AddPlaySkillCfg(static_cast<uint32_t>(cfg->AddParamLst[index].BuffID), player);
                } else {
                    BLogger::Error("climb tower buff day {0} beyond the difficulty row", day);
                }
            }
        }
    }
    OnGameStart();
}

// Flushing comes first, so events that OnUpdate queues go out with the next frame unless they are
// flushed explicitly, as ProcessBattleFin does.
void BattleLevelLogic::Update() {
    FlushVisualEvent();
    OnUpdate();
}

void BattleLevelLogic::Destroy() {
    DestoryVisual();
    OnDestroy();
}

bool BattleLevelLogic::IsGuide() const { return m_startParam && m_startParam->IsGuide; }

// Does nothing for an unknown skill id, a player without a skill controller or a FuncType the
// factory has no class for. The logic is initialised and started before it joins m_allSkillLogic,
// which owns it from then on, so it isn't in that list yet while Start runs.
void BattleLevelLogic::AddPlaySkillCfg(uint32_t skillId, BattlePlayer& player) {
    const GamePlaySkillCfg* cfg = Context().Config<GamePlaySkillCfgMgr>().GetGamePlaySkillCfg(skillId);
    if (!cfg || !player.GPSkillCtrl) return;
    std::unique_ptr<GamePlaySkillLogic> logic = GamePlaySkillFactory::CreateGPSkillByType(cfg->FuncType);
    if (!logic) return;
    logic->Init(cfg, player);
    logic->Start();
    player.GPSkillCtrl->m_allSkillLogic.push_back(std::move(logic));
}

const ChapterConfig* BattleLevelLogic::GetCurChapterConfig() const {
    if (!m_curLevelBaseCfg) return nullptr;
    return Context().Config<LevelCfgMgr>().GetChapterCfg(m_curLevelBaseCfg->ChapterID);
}

// Stages left after the current one: stage 3 of 10 gives 7. Zero means either the last stage or no
// chapter row.
int32_t BattleLevelLogic::GetCurResidueProgress() const {
    const ChapterConfig* chapter = GetCurChapterConfig();
    if (!chapter || !m_curLevelBaseCfg) return 0;
    return chapter->StageCount - m_curLevelBaseCfg->Stage;
}

// These getters return 0 until Start has stored the parameters.
int32_t BattleLevelLogic::GetSelectSkillID() const { return m_startParam ? m_startParam->m_selectSkillID : 0; }
int32_t BattleLevelLogic::GetClimbTowerBuffDay() const { return m_startParam ? m_startParam->m_climbTowerBuffDay : 0; }
int32_t BattleLevelLogic::GetSvrOpenTimeDay() const { return m_startParam ? m_startParam->m_svrOpenTimeDay : 0; }
int32_t BattleLevelLogic::GetStartStage() const { return m_startParam ? m_startParam->m_startStage : 0; }

FP BattleLevelLogic::GetBattleMaxTime() const { return Context().globalCfg.BattleMaxTime; }

BattlePlayer* BattleLevelLogic::GetBattlePlayer(uint64_t roleId) const {
    PlayerManager* players = Context().playerMgr;
    return players ? players->GetPlayerByRoleID(roleId) : nullptr;
}

int32_t BattleLevelLogic::GetCurBattleHeroCnt(uint64_t roleId, uint32_t heroId, uint32_t composeLv) const {
    BattlePlayer* player = GetBattlePlayer(roleId);
    if (!player || !player->m_heroMgr) return 0;
    return player->m_heroMgr->GetOneSpecificHeroCnt(heroId, composeLv);
}

int32_t BattleLevelLogic::CurBattleType() const { return m_battle ? m_battle->CurBattleType() : 0; }

// LevelMapWidth and LevelMapHigh are half sizes around the origin: a width of 10 covers x from -10
// to 10, with the edges included.
bool BattleLevelLogic::IsBulletInView(const TSVector2& p) const {
    return p.x >= -LevelMapWidth && p.x <= LevelMapWidth && p.y >= -LevelMapHigh && p.y <= LevelMapHigh;
}

// Gives the inward normal of the border that the path crosses, not the point itself. With a half
// width of 10, a path from (0,0) to (-12,0) returns (1,0,0). The y of the 2D points is z in the
// normal.
bool BattleLevelLogic::GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo,
                                            TSVector& reflectNormal) const {
    const FP w = LevelMapWidth;
    const FP h = LevelMapHigh;
    struct Border {
        TSVector2 a, b;
        TSVector normal;
    };
    const Border borders[] = {
        {TSVector2(-w, -h), TSVector2(-w, h), TSVector(1, 0, 0)},
        {TSVector2(-w, h), TSVector2(w, h), TSVector(0, 0, -1)},
        {TSVector2(w, h), TSVector2(w, -h), TSVector(-1, 0, 0)},
        {TSVector2(w, -h), TSVector2(-w, -h), TSVector(0, 0, 1)},
    };
    // The first match in the order left, top, right, bottom wins, so a path through the corner
    // (-w, h) gets the left border's normal.
    for (const Border& border : borders) {
        if (LevelMapHelper::IsLineIntersection(pointOne, pointTwo, border.a, border.b)) {
            reflectNormal = border.normal;
            return true;
        }
    }
    reflectNormal = TSVector::zero;
    return false;
}

// ---- normal level -----------------------------------------------------------------------------

WaveLevelLogic::~WaveLevelLogic() {
    // The handlers stay registered with the actor manager and hold a raw this, so the flag has to
    // be cleared before the object goes.
    if (m_listening) *m_listening = false;
}

bool WaveLevelLogic::IsTimeOver() const { return Context().time >= GetBattleMaxTime(); }

// Needs m_startParam and the actor manager, neither of which is checked. The monster manager's
// Init runs before the map size is taken over, so it must not depend on LevelMapWidth or
// LevelMapHigh.
void WaveLevelLogic::StartWaves() {
    m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
    m_centerPos = TSVector::zero;
    m_monsterMgr->Init(m_startParam->m_levelID);
    LevelMapWidth = FP(m_startParam->m_mapWidth);
    LevelMapHigh = FP(m_startParam->m_mapHeight);
    m_listening = std::make_shared<bool>(true);
    // Each handler holds its own share of the flag, so the flag can still be read after this level
    // is destroyed, and the handler then returns without touching this.
    std::shared_ptr<bool> alive = m_listening;
    ActorEntityMgr& actors = *Context().actorMgr;
    actors.OnActorCreate.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorCreate(a);
    });
    actors.OnActorDieAction.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDie(a);
    });
    actors.OnActorKillAction.push_back([this, alive](ActorEntity* killer, ActorEntity* victim) {
        if (*alive) OnActorKill(killer, victim);
    });
    m_finishBossDelayLearnSkill = Context().Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::FinishBossDelayLearnSkill);
    m_battleFinishWinDelayTime = FP::Zero;
}

// The flag is cleared before DestroyAll, so actor events raised during the teardown no longer
// reach this level.
void WaveLevelLogic::StopWaves() {
    if (m_listening) *m_listening = false;
    m_battleLogicData.Reset();
    if (m_monsterMgr) m_monsterMgr->DestroyAll();
}

// One player whose heroes are all dead is enough to end the battle for everyone. IsWin is left as
// it is.
void WaveLevelLogic::FinishWhenHeroesAreDead() {
    BattleContext& context = Context();
    PlayerManager* players = context.playerMgr;
    for (int32_t i = 0; players && i < players->GetPlayerCnt(); ++i) {
        BattlePlayer* player = players->GetPlayerByIdx(i);
        if (player && player->m_heroMgr && player->m_heroMgr->AllHeroIsDead()) context.IsBattleFinish = true;
    }
}

void WaveLevelLogic::SummonWave(uint32_t waveID) {
    if (m_monsterMgr) m_monsterMgr->SummonSpawn(waveID);
}

void WaveLevelLogic::OnStartSpawn() {
    if (m_monsterMgr) m_monsterMgr->StartSpawn(1);
}

FP WaveLevelLogic::GetRefreshMonsterTime() const { return m_monsterMgr ? m_monsterMgr->GetRunTime() : FP::Zero; }

void WaveLevelLogic::TriggerSkillEvent(ActorEntity* actor, uint32_t skill) {
    if (m_monsterMgr) m_monsterMgr->TriggerSkillEvent(actor, skill);
}

void WaveLevelLogic::JumpWave(int32_t index) {
    if (m_monsterMgr) m_monsterMgr->JumpToAppointWave(index);
}

// Null means that no waves were started, unlike an empty list, which means no monsters at the
// moment.
const std::vector<ActorEntity*>* WaveLevelLogic::GetMonsterList() const {
    return m_monsterMgr ? &m_monsterMgr->GetMonsterList() : nullptr;
}

uint32_t WaveLevelLogic::GetCurIntroduceMonsterID() const {
    return m_monsterMgr ? m_monsterMgr->GetCurIntroduceMonsterID() : 0;
}

bool WaveLevelLogic::IsAllEnemyKilledToWin(bool ignoreWaitDrop) const {
    return m_monsterMgr && m_curLevelBaseCfg && m_monsterMgr->CehckCurLevelMonsterAllKill(m_curLevelBaseCfg->LevelID, ignoreWaitDrop);
}

void WaveLevelLogic::OnActorCreate(ActorEntity* actor) {
    if (m_monsterMgr) m_monsterMgr->OnActorCreate(actor);
}

// The observer callback runs before the monster manager handles the death, so it sees the
// manager's state from before it.
void WaveLevelLogic::OnActorDie(ActorEntity* actor) {
    if (onActorDie) onActorDie(actor);
    if (m_monsterMgr) m_monsterMgr->OnActorDie(actor);
}

void WaveLevelLogic::OnActorKill(ActorEntity* killer, ActorEntity* victim) {
    if (m_monsterMgr) m_monsterMgr->OnActorKill(killer, victim);
}

NormalLevelLogic::NormalLevelLogic(BattleContext& context) : WaveLevelLogic(context) {
    m_levelLogicType = BattleLevelLogicType::NormalLevelType;
}

bool NormalLevelLogic::OnStart() {
    StartWaves();
    return true;
}

void NormalLevelLogic::OnDestroy() {
    if (!IsNull(m_finishBossDelayLearnSkillTimer) && Context().timerMgr) {
        Context().timerMgr->DestroyTimer(m_finishBossDelayLearnSkillTimer);
    }
    StopWaves();
}

// Once a win is pending, only its deadline is checked: monsters stop updating and heroes who die
// during the delay no longer matter. Hero death doesn't return early, so if the last enemy falls
// in the same frame, IsWin is still set; the next frame then stops at the IsBattleFinish check.
void NormalLevelLogic::OnUpdate() {
    BattleContext& context = Context();
    if (context.IsBattleFinish) return;
    if (m_battleFinishWinDelayTime > FP::Zero) {
        if (context.time >= m_battleFinishWinDelayTime) BattleFinish(false);
        return;
    }
    FinishWhenHeroesAreDead();
    if (IsAllEnemyKilledToWin(false)) {
        OnBeforeBattleWin();
        CreateBattleFinishDelayTime();
        return;
    }
    if (m_monsterMgr) m_monsterMgr->OnUpdate();
}

// IsWin is already true during the delay, while IsBattleFinish follows only at the deadline, so
// the two must not be read as one signal.
void NormalLevelLogic::OnBeforeBattleWin() { Context().IsWin = true; }

void NormalLevelLogic::ProcessBattleFin() {
    SendVisualEvent(EntityVisualEvent::LEVEL_VISUAL_BATLLE_END, nullptr, false, false);
    // Sends the end event out now instead of leaving it for the next Update.
    FlushVisualEvent();
}

void NormalLevelLogic::BattleFinish(bool /*isReVive*/) {
    Context().IsBattleFinish = true;
    Context().IsWin = true;
}

int32_t NormalLevelLogic::GetKillMonsterNumber() const { return m_monsterMgr ? m_monsterMgr->GetKillMonsterNubmer() : 0; }
int32_t NormalLevelLogic::GetKillBossNumber() const { return m_monsterMgr ? m_monsterMgr->KillBossCount : 0; }

void NormalLevelLogic::KillAllMonster() {
    if (m_monsterMgr) m_monsterMgr->KillAllMonster();
}

// Stores an absolute time, not a duration. With a configured delay of 0, replaced by 1, a skill
// delay of 2 and a battle time of 30, the deadline is 33. OnUpdate takes a value above zero as a
// pending win, so the result has to stay positive.
void NormalLevelLogic::CreateBattleFinishDelayTime() {
    FP d = Context().Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::BossFinishDelayTime);
    if (d <= FP::Zero) d = FP::One;
    m_battleFinishWinDelayTime = d + m_finishBossDelayLearnSkill + Context().time;
}

}  // namespace BattleCore
