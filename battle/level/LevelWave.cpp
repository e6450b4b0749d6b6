/*
 * Runs a single wave from its trigger to its end. LevelWave asks its trigger function until it
 * fires, then takes a WaveRefresh from the pool, which spawns the monsters in batches, places them
 * through LevelBronHelp and deals out the wave's drops among them. The refresh also listens to
 * actor deaths to know when its monsters are beaten. Drops left by earlier waves are taken from
 * LevelMonsterMgr at the start and given back if the wave is cut short. Create must come before
 * Init on both wave types, since Init reads the battle through the stored logic.
 */
#include "battle/level/LevelWave.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/BattlePlayerData.h"
#include "battle/schema/Param.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Broken design data can ask for absurd numbers of positions or eggshells; more are not made.
constexpr int64_t kMaxPlacements = 1024;

// Null when the battle has no players; callers have to check.
BattlePlayer* FirstPlayer(BattleContext& context) {
    PlayerManager* players = context.playerMgr;
    return players && players->GetPlayerCnt() > 0 ? players->GetPlayerByIdx(0) : nullptr;
}

// Sums with a signed operand are taken in 64 bits and stored back with a 32-bit wrap.
uint32_t WrapU32(int64_t v) { return static_cast<uint32_t>(v); }
// For example 2147483648 comes back as -2147483648.
int32_t WrapI32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace

// ---- trigger functions ------------------------------------------------------------------------

void WaveFuncBase::OnCreate(WaveFuncCtr* owner, const LevelWaveConfig* cfg) {
    // Owner and row are stored before Init runs, so that it can already use them.
    m_ownerCtr = owner;
    m_cfg = cfg;
    Init();
}

bool WaveFuncByMonsterPlaySkill::TriggerSkillEvent(ActorEntity* actror, uint32_t skill) {
    if (!m_cfg || ActorEntity::IsNullLike(actror)) return false;
    // Both the acting monster's config id and the skill must match the row; the same skill from
    // another monster does nothing.
    if (actror->ActorConfigId() != static_cast<uint32_t>(m_cfg->TriggerParams[0]) ||
        skill != static_cast<uint32_t>(m_cfg->TriggerParams[1])) {
        return false;
    }
    m_isTrigger = true;
    // LevelWave hands this type to the refresh it makes next, and type 2 keeps that refresh from
    // drawing on the compensation pools.
    m_triggerType = 2;
    return true;
}

std::unique_ptr<WaveFuncBase> WaveFuncCtr::CreteFunc(uint8_t triggerType) {
    if (triggerType == static_cast<uint8_t>(WaveEventFuncType::WAVE_MONSTER_PLAY_SKILL)) {
        return std::make_unique<WaveFuncByMonsterPlaySkill>();
    }
    if (triggerType == static_cast<uint8_t>(WaveEventFuncType::WAVE_TIME_TRIGGER)) return std::make_unique<WaveFuncByTime>();
    // Other trigger types get the base function and not null, since LevelWave::OnUpdate does
    // nothing at all without a function.
    return std::make_unique<WaveFuncBase>();
}

std::unique_ptr<WaveFuncBase> WaveFuncCtr::CreateWaveFunc(const LevelWaveConfig* cfg) {
    if (!cfg) return nullptr;
    std::unique_ptr<WaveFuncBase> func = CreteFunc(cfg->TriggerType);
    func->OnCreate(this, cfg);
    return func;
}

// ---- born positions ---------------------------------------------------------------------------

void LevelBronHelp::Init(const BornAreaConfig* bornAreaCfg, FP monsterNum) {
    m_bornCfg = bornAreaCfg;
    m_monsterNum = monsterNum;
    // An empty list makes the next GetBronVector compute positions for the new area.
    m_listBronPos.clear();
    m_index = 0;
    if (!bornAreaCfg) {
        m_CurType = static_cast<BornAreaTyte>(0);
        m_CurCenterPos = TSVector::zero;
        m_radiusX = m_radiusY = FP::Zero;
        return;
    }
    m_CurType = static_cast<BornAreaTyte>(bornAreaCfg->AreaType);
    // The row's flat Y becomes the world's z; the height stays zero.
    m_CurCenterPos = TSVector(bornAreaCfg->BornPos.X, FP::Zero, bornAreaCfg->BornPos.Y);
    m_radiusX = bornAreaCfg->Radius.X;
    m_radiusY = bornAreaCfg->Radius.Y;
}

void LevelBronHelp::Init(const TSVector& center, FP Num, BornAreaTyte areaType, FP radiusX, FP radiusY) {
    m_bornCfg = nullptr;
    m_monsterNum = Num;
    m_listBronPos.clear();
    m_index = 0;
    // An area without extent is treated as a point whatever type was asked, so it needs no random
    // draws.
    m_CurType = radiusX == FP::Zero && radiusY == FP::Zero ? BornAreaTyte::BORN_POS_POINT : areaType;
    m_CurCenterPos = center;
    m_radiusX = radiusX;
    m_radiusY = radiusY;
}

// Hands out the positions in turn, computing them on first use. With three positions the fourth
// call returns the first again. It returns true even when there are none and then leaves Pos as it
// was, so callers set a default beforehand.
bool LevelBronHelp::GetBronVector(TSVector& Pos, bool /*CheckIsBox*/) {
    if (m_listBronPos.empty()) CalculateAllPos();
    if (m_listBronPos.empty()) return true;
    if (m_index >= static_cast<int32_t>(m_listBronPos.size())) m_index = 0;
    Pos = m_listBronPos[static_cast<size_t>(m_index)];
    ++m_index;
    return true;
}

void LevelBronHelp::CalculateAllPos() {
    switch (m_CurType) {
        case BornAreaTyte::BORN_POS_POINT: CalculatePoint(); break;
        case BornAreaTyte::BORN_POS_BOX: CalculateBox(); break;
        case BornAreaTyte::BORN_POS_CIRCLE: CalculateCircle(); break;
        default: break;
    }
}

int32_t LevelBronHelp::PositionCount() const {
    const FP limit(kMaxPlacements);
    if (m_monsterNum > limit) {
        BLogger::Error("born area {0}: {1} positions asked, {2} made", m_bornCfg ? m_bornCfg->AreaID : 0, m_monsterNum.AsInt(), kMaxPlacements);
        return static_cast<int32_t>(kMaxPlacements);
    }
    // i < m_monsterNum for whole i: the ceiling of a fractional count.
    const FP whole = FP::Ceiling(m_monsterNum);
    // A count of 2.5 gives 3 positions; zero or less gives none.
    return whole > FP::Zero ? whole.AsInt() : 0;
}

void LevelBronHelp::CalculatePoint() { m_listBronPos.push_back(m_CurCenterPos); }

void LevelBronHelp::CalculateBox() {
    // The battle's shared random source: changing the number or order of draws here changes each
    // later random result.
    TSRandom& random = m_ownLogic->Context().random;
    // For a box the radius is the full side length, so 4 gives offsets from -2 to 2.
    const FP halfX = m_radiusX / FP(2);
    const FP halfY = m_radiusY / FP(2);
    const int32_t count = PositionCount();
    for (int32_t i = 0; i < count; ++i) {
        const FP dx = random.Next(-halfX, halfX);
        const FP dz = random.Next(-halfY, halfY);
        m_listBronPos.emplace_back(m_CurCenterPos.x + dx, FP::Zero, m_CurCenterPos.z + dz);
    }
}

void LevelBronHelp::CalculateCircle() {
    TSRandom& random = m_ownLogic->Context().random;
    const int32_t count = PositionCount();
    for (int32_t i = 0; i < count; ++i) {
        // The distance may be negative, which lets half a turn of angles cover the whole disc: -2
        // at 90 degrees lies 2 below the centre. Only m_radiusX sets the size.
        const FP r = random.Next(-m_radiusX, m_radiusX);
        const int32_t a = random.Next(0, 180);
        const FP angle = FP(a) * TSMath::Pi / FP(180);
        m_listBronPos.emplace_back(m_CurCenterPos.x + r * TSMath::Cos(angle), FP::Zero, m_CurCenterPos.z + r * TSMath::Sin(angle));
    }
}

void LevelBronHelp::Destroy() {
    m_listBronPos.clear();
    m_bornCfg = nullptr;
    m_index = 0;
    m_CurCenterPos = TSVector::zero;
    m_radiusX = m_radiusY = FP::Zero;
}

// ---- wave refresh -----------------------------------------------------------------------------

WaveRefresh::WaveRefresh() = default;

WaveRefresh::~WaveRefresh() { LeaveDeathNotification(); }

// Token 0 means not registered, so a second call does nothing. The registered callback holds this
// object's address and must be removed before the object is destroyed.
void WaveRefresh::LeaveDeathNotification() {
    if (m_dieToken == 0) return;
    if (m_ownLogic && m_ownLogic->Context().actorMgr) m_ownLogic->Context().actorMgr->OnActorDieAction.Remove(m_dieToken);
    m_dieToken = 0;
}

void WaveRefresh::InitFromPool() {
    m_updating = false;
    m_startTime = m_interval = m_lifeTime = m_refreshMonsterTime = FP::Zero;
    m_isReplenishMonster = false;
    m_startRuning = false;
    m_monsterList.clear();
    m_monsterNumMax = FP::Zero;
    m_dieMonsterCount = m_curMonsterIndex = 0;
    m_dropEggNum = m_dropFeatherNum = 0;
    // Has to be zero before Init, which only increments it; a reused refresh would otherwise carry
    // over extra feathers from its last wave.
    m_extraFeatherNum = 0;
    m_extraFeatherOrder = 0;
    m_dropItemCnt = 0;
    m_triggerType = 0;
    m_curPlayer = nullptr;
    m_dropCfg = m_tempDropCfg = nullptr;
}

void WaveRefresh::Destroy() {
    // Stop runs while m_bornHelp still exists, since it needs the helper to place leftover
    // eggshells and returns early without it.
    Stop();
    m_monsterList.clear();
    if (m_bornHelp) m_bornHelp->Destroy();
    m_bornHelp.reset();
    m_curMonsterIndex = 0;
    LeaveDeathNotification();
    m_dieMonsterCount = 0;
}

void WaveRefresh::Create(BattleLevelLogic& logic, LevelMonsterMgr& mgr) {
    m_ownLogic = &logic;
    m_monsterMgr = &mgr;
    m_bornHelp = std::make_unique<LevelBronHelp>(logic);
    // After every earlier registration: the level logic and the players' drops hear a death first.
    LeaveDeathNotification();
    m_dieToken = logic.Context().actorMgr->OnActorDieAction.Add([this](ActorEntity* a) { OnActorDie(a); });
}

bool WaveRefresh::Init(const LevelWaveConfig* cfg, int32_t triggerType) {
    m_curWaveConfig = cfg;
    BattleContext& context = m_ownLogic->Context();
    m_interval = cfg->SpawnTime;
    m_lifeTime = cfg->LifeTime;
    m_isReplenishMonster = cfg->IsReplenishMonster == 1;
    m_ReplenishMonsterInterval = cfg->ReplenishMonsterInterval;
    m_monsterNumMax = FP(static_cast<int64_t>(cfg->MonsterNum));
    m_oneFrameMaxCreateNum = context.Config<ParamConfigMgr>().GetIntParam(FuncIdDef::OneFrameMaxCreateNum);
    // The global limit caps the batch size: a limit of 5 and a SingleNum of 8 spawn 5 at a time.
    m_oneFrameCreateNum = TSMath::Min(FP(m_oneFrameMaxCreateNum), FP(cfg->SingleNum));
    m_ReplenishCreateMonsterNum = TSMath::Min(FP(m_oneFrameMaxCreateNum), FP(cfg->ReplenishMonsterNum));
    m_dropEggNum = static_cast<uint32_t>(cfg->DropEggNum);
    m_curPlayer = FirstPlayer(context);
    m_extraFeatherOrder = static_cast<uint32_t>(cfg->ExtraDropFeatherOrder);
    m_dropFeatherNum = static_cast<uint32_t>(cfg->DropFeatherNum);
    const int64_t extraDrop = m_curPlayer && m_curPlayer->PlayerAttrData() ? m_curPlayer->PlayerAttrData()->ExtraFeatherDropNum() : 0;
    // One extra feather is added when the player's attribute reaches the row's order. Order 3
    // needs at least 3, and order 0 turns this off.
    if (m_extraFeatherOrder != 0 && extraDrop >= static_cast<int64_t>(m_extraFeatherOrder)) ++m_extraFeatherNum;
    m_triggerType = triggerType;

    LevelCfgMgr& levels = context.Config<LevelCfgMgr>();
    m_monsterCfg = levels.GetMonsterCfg(cfg->MonsterID);
    if (!m_monsterCfg) {
        BLogger::Error("level wave {0}: monster {1} has no config; its monsters cannot be made", cfg->WaveID, cfg->MonsterID);
    }
    m_bornAreaCfg = levels.GetBornAreaCfg(cfg->BornAreaID);
    if (!m_bornAreaCfg) BLogger::Warning("level wave {0}: born area {1} has no config", cfg->WaveID, cfg->BornAreaID);
    m_bornHelp->Init(m_bornAreaCfg, m_monsterNumMax);
    if (cfg->DropID != 0 && cfg->MonsterDropNum != 0) {
        m_dropCfg = context.Config<DropItemConfigMgr>().GetDropCfg(cfg->DropID);
        if (m_dropCfg) {
            // The count is set only when the drop row exists, so a count above zero comes with a
            // usable m_dropCfg.
            m_dropItemCnt = cfg->MonsterDropNum;
        } else {
            BLogger::Warning("level wave {0}: drop {1} has no config", cfg->WaveID, cfg->DropID);
        }
    }
    // Comes last, because it reads the trigger type, the monster row and the counts set above.
    CompensatoryDropItem();
    return true;
}

bool WaveRefresh::Start(FP time) {
    m_startTime = time;
    m_startRuning = true;
    // With the timer already at the interval, the first update finds the batch due and spawns
    // without waiting.
    m_refreshMonsterTime = m_interval;
    return false;
}

void WaveRefresh::CompensatoryDropItem() {
    // Waves restarted by a skill, boss waves and waves without a monster row leave the pools for
    // others.
    if (m_triggerType == 2 || !m_monsterCfg || m_monsterCfg->MonsterType == static_cast<uint8_t>(MonsterType::Boss)) return;
    LevelMonsterMgr& mgr = *m_monsterMgr;
    const uint32_t M = m_curWaveConfig->MonsterNum;
    // Eggs: the feather count, not the egg count, decides how many are taken over.
    if (m_dropEggNum < M && mgr.m_needCompensatoryEggCnt != 0) {
        if (m_dropEggNum + mgr.m_needCompensatoryEggCnt <= M) {
            m_dropEggNum += mgr.m_needCompensatoryEggCnt;
            mgr.m_needCompensatoryEggCnt = 0;
        } else {
            m_dropEggNum += M - m_dropFeatherNum;
            mgr.m_needCompensatoryEggCnt -= M - m_dropFeatherNum;
        }
    }
    // The click items this wave already has to hand out. The gap up to M is the room for pooled
    // ones, at one item per monster.
    const int64_t S = int64_t(m_dropEggNum) + int64_t(m_dropFeatherNum) + m_extraFeatherNum;
    const int64_t PF = mgr.m_needCompensatoryFeatherCnt;
    const int64_t PX = mgr.m_needCompensatoryExtraFeatherCnt;
    if (S < int64_t(M) && (PF != 0 || PX >= 1)) {
        // Everything fits: with M = 10, S = 6, two pooled feathers and one pooled extra feather
        // the sum is 9, so all are taken and both pools drop to zero.
        if (S + PF + PX <= int64_t(M)) {
            m_dropFeatherNum += mgr.m_needCompensatoryFeatherCnt;
            m_extraFeatherNum = WrapI32(int64_t(m_extraFeatherNum) + PX);
            mgr.m_needCompensatoryFeatherCnt = 0;
            mgr.m_needCompensatoryExtraFeatherCnt = 0;
        } else if (S + PX <= int64_t(M)) {
            m_extraFeatherNum = WrapI32(int64_t(m_extraFeatherNum) + PX);
            mgr.m_needCompensatoryExtraFeatherCnt = 0;
            m_dropFeatherNum = WrapU32(int64_t(m_dropFeatherNum) + (int64_t(M) - S));
            mgr.m_needCompensatoryFeatherCnt = WrapU32(PF - (int64_t(M) - S));
        } else {
            // The extra feathers alone exceed the room, so they fill it and the ordinary ones stay
            // pooled. With M = 10, S = 6 and 6 pooled extras, 4 are taken and 2 remain.
            m_extraFeatherNum = WrapI32(int64_t(m_extraFeatherNum) + (int64_t(M) - S));
            mgr.m_needCompensatoryExtraFeatherCnt = WrapI32(PX - (int64_t(M) - S));
        }
    }
    const int64_t D = m_dropItemCnt;
    std::vector<const BattleDropCfg*>& pool = mgr.m_needCompensatoryDropItems;
    const int64_t N = static_cast<int64_t>(pool.size());
    if (D < int64_t(M) && N >= 1) {
        if (!m_compensatoryDropItemList) m_compensatoryDropItemList = std::make_unique<std::vector<const BattleDropCfg*>>();
        // Takes as many rows as there are monsters without one, oldest first. With M = 10, D = 7
        // and 5 pooled rows, 3 are taken and 2 stay.
        const int64_t take = D + N <= int64_t(M) ? N : int64_t(M) - D;
        m_compensatoryDropItemList->insert(m_compensatoryDropItemList->end(), pool.begin(), pool.begin() + take);
        pool.erase(pool.begin(), pool.begin() + take);
    }
}

// During a spawn the monster being made still counts, so the last one sees 1; GetDropID relies on
// that. For replenished monsters the result is zero or less, which is why they carry no drops.
int32_t WaveRefresh::RemainingToSpawn() const {
    return static_cast<int32_t>(int64_t(m_curWaveConfig->MonsterNum) - m_curMonsterIndex);
}

void WaveRefresh::OnUpdate() {
    if (!m_startRuning || !m_curWaveConfig) return;
    const int64_t M = m_curWaveConfig->MonsterNum;
    // Without replenishment the refresh stops spawning once its full number has been made, but it
    // goes on counting deaths until Finish holds.
    if (!m_isReplenishMonster && m_curMonsterIndex >= M) {
        Stop();
        return;
    }
    BattleContext& context = m_ownLogic->Context();
    m_refreshMonsterTime += context.deltaTime;
    const int64_t alive = static_cast<int64_t>(m_monsterList.size());
    // Once the first full set is out and some have died, the replenish interval and batch size
    // replace the starting ones.
    if (m_isReplenishMonster && m_curMonsterIndex >= M && alive < M) {
        m_interval = m_ReplenishMonsterInterval;
        if (m_ReplenishCreateMonsterNum > FP::Zero) m_oneFrameCreateNum = m_ReplenishCreateMonsterNum;
    }
    if (m_refreshMonsterTime < m_interval) return;
    int64_t n = 0;
    // The first M monsters are counted by creation, later ones by how many are missing. With M = 5
    // and 3 alive, 2 are wanted, and the batch size may lower that further.
    if (m_curMonsterIndex < M) {
        n = M - m_curMonsterIndex;
    } else {
        // The tick stays due while the level is full.
        if (static_cast<int64_t>(m_monsterMgr->GetMonsterList().size()) >= m_monsterMgr->m_StopReplenishMonsterCnt()) return;
        n = alive >= M ? 0 : M - alive;
    }
    const int32_t count = TSMath::Min(m_oneFrameCreateNum, FP(n)).AsInt();
    // Lets LevelWave::TriggerSkillEvent notice that it was called from inside this spawning loop.
    m_updating = true;
    // A spawned monster whose skill restarts the wave stops (and frees) this refresh: no more
    // monsters come from it.
    for (int32_t i = 0; i < count && m_startRuning; ++i) SpawnMonster();
    m_updating = false;
    m_refreshMonsterTime = FP::Zero;
}

void WaveRefresh::SpawnMonster() {
    // A wave whose monster has no config (logged at Init) still makes each attempt with its draws;
    // the creation fails and is not counted.
    BattleContext& context = m_ownLogic->Context();
    // Starts at zero because GetBronVector leaves it alone when the area yields no positions.
    TSVector pos = TSVector::zero;
    m_bornHelp->GetBronVector(pos, false);
    MonsterCreateParam* param = ActorEntityCreateData::AllocMonsterParam(context);
    param->m_monsterID = m_curWaveConfig->MonsterID;
    // The order of draws is fixed: position, drop row, then click item. All three use the shared
    // random source.
    if (CheckWhetherDropItem() && m_tempDropCfg) {
        param->m_dropID = m_tempDropCfg->DropId;
        param->m_dropItemGroupID = m_tempDropCfg->ItemLibId;
        param->m_dropItemCount = static_cast<uint32_t>(m_tempDropCfg->DropCnt);
        param->m_dropItemRatio = m_tempDropCfg->DropRate;
    }
    param->m_hpAddRate = m_curWaveConfig->HpAddRate;
    param->m_atkAddRate = m_curWaveConfig->AtkAddRate;
    param->m_damageReduceRate = m_curWaveConfig->DamageReduceRate;
    param->m_dropClickItemID = GetDrioClickItemID();
    ActorEntityCreateData* data = ActorEntityCreateData::CreateMonsterCreateData(context, param, ActorEntitySide::SideDef);
    data->SetBornPos(pos, TSVector(-1, 0, 0));
    ActorEntity* monster = context.actorMgr->CreateActorEntity(data);
    // A failed or instantly dead monster is not counted, so a later batch tries again. It is not
    // in m_monsterList either, so its death does not count towards the kill-all end.
    if (ActorEntity::IsNullLike(monster) || monster->IsDied()) return;
    ++m_curMonsterIndex;
    m_monsterList.push_back(monster);
}

// True with probability val. The comparison is strict, so a ratio of 0 does not pass.
bool WaveRefresh::CheckRatio(FP val) { return m_ownLogic->Context().random.Next(FP::Zero, FP::One) < val; }

// Spreads T drops over the R monsters still to come, each with chance T / R. Two drops for five
// monsters give 0.4, and after a miss 2 / 4 = 0.5. Once R is no larger than T a drop is certain
// and no number is drawn, so the drops are not left over when there are enough monsters.
bool WaveRefresh::CheckWhetherDropItem() {
    const int64_t T = int64_t(m_dropItemCnt) + (m_compensatoryDropItemList ? int64_t(m_compensatoryDropItemList->size()) : 0);
    const int64_t R = RemainingToSpawn();
    if (T == 0 || R <= 0) return false;
    if (R > T && !CheckRatio(FP(T) / FP(R))) return false;
    // The wave's own drops go first and the ones taken over from earlier waves after them.
    if (m_dropItemCnt > 0) {
        --m_dropItemCnt;
        m_tempDropCfg = m_dropCfg;
    } else {
        // With the own count used up, a T above zero comes from the list, so the list has an entry
        // here.
        m_tempDropCfg = m_compensatoryDropItemList->front();
        m_compensatoryDropItemList->erase(m_compensatoryDropItemList->begin());
    }
    return true;
}

// Uses the same T / R chance for eggshells and feathers together. Null means that the monster
// carries no click item.
std::unique_ptr<std::vector<int32_t>> WaveRefresh::GetDrioClickItemID() {
    const int64_t T = int64_t(m_dropEggNum) + int64_t(m_dropFeatherNum) + m_extraFeatherNum;
    const int64_t R = RemainingToSpawn();
    if (T <= 0 || R <= 0) return nullptr;
    if (R > T && !CheckRatio(FP(T) / FP(R))) return nullptr;
    return std::make_unique<std::vector<int32_t>>(GetDropID());
}

// Picks the items for one monster and lowers the counts; the caller has made sure that something
// is left. Eggshells go first, then extra feathers, then ordinary ones.
std::vector<int32_t> WaveRefresh::GetDropID() {
    const LevelMonsterMgr& mgr = *m_monsterMgr;
    if (m_dropEggNum > 0) {
        --m_dropEggNum;
        return {mgr.PaintedEggshellDropItemID()};
    }
    const int64_t F = m_dropFeatherNum;
    const int64_t X = m_extraFeatherNum;
    // The last monster takes all remaining feathers as pairs of id and count: 2 extra and 3
    // ordinary give extra id, 2, feather id, 3. Other monsters get a list with a single id.
    if (F + X > 1 && RemainingToSpawn() == 1) {
        std::vector<int32_t> ids;
        if (X != 0) ids = {mgr.ExtraFeatherDropItemID(), m_extraFeatherNum};
        if (F != 0 || X == 0) {
            ids.push_back(mgr.FeatherDropItemID());
            ids.push_back(static_cast<int32_t>(m_dropFeatherNum));
        }
        m_dropFeatherNum = 0;
        m_extraFeatherNum = 0;
        return ids;
    }
    if (X < 1) {
        --m_dropFeatherNum;
        return {mgr.FeatherDropItemID()};
    }
    --m_extraFeatherNum;
    return {mgr.ExtraFeatherDropItemID()};
}

bool WaveRefresh::Finish(FP time) const {
    if (!m_curWaveConfig) return false;
    switch (static_cast<EndType>(m_curWaveConfig->EndType)) {
        // Compares deaths, not the living, so the wave cannot end before the full number has been
        // killed. Deaths of replenished monsters count as well.
        case EndType::WAVE_END_TYPE_KILL_ALL: return m_dieMonsterCount >= int64_t(m_curWaveConfig->MonsterNum);
        case EndType::WAVE_END_TYPE_TIME:
            if (m_lifeTime != FP::Zero) return TimeOver(time);
            // Without a life time the wave ends as soon as its monsters have been made, even if
            // they are still alive.
            return m_curMonsterIndex >= int64_t(m_curWaveConfig->MonsterNum);
        // Other end types do not finish here; such a wave lasts until it is stopped from outside.
        default: return false;
    }
}

void WaveRefresh::Stop() {
    // Cleared before the early return, so the spawning loop in OnUpdate ends even when no
    // eggshells are left.
    m_startRuning = false;
    if (m_dropEggNum == 0 || !m_ownLogic || !m_monsterMgr) return;
    BattleContext& context = m_ownLogic->Context();
    const BattleDropItemCfg* egg =
        context.Config<DropItemConfigMgr>().GetDropItemCfg(static_cast<uint32_t>(m_monsterMgr->PaintedEggshellDropItemID()));
    BattlePlayer* player = FirstPlayer(context);
    if (!egg || !player || !player->m_dropItemMgr || !m_bornHelp) return;
    // Every call drops them again; the count is not reduced.
    int64_t count = static_cast<int32_t>(m_dropEggNum);
    if (count < 0) {
        BLogger::Error("level wave {0}: {1} eggshells left, none placed", m_curWaveConfig ? m_curWaveConfig->WaveID : 0, m_dropEggNum);
        return;
    }
    if (count > kMaxPlacements) {
        BLogger::Error("level wave {0}: {1} eggshells left, {2} placed", m_curWaveConfig ? m_curWaveConfig->WaveID : 0, count, kMaxPlacements);
        count = kMaxPlacements;
    }
    // Reuses the spawn helper for a circle of radius 1 around the origin. This replaces the wave's
    // own area, which is no longer needed because spawning has stopped.
    m_bornHelp->Init(TSVector::zero, FP(count), BornAreaTyte::BORN_POS_CIRCLE, FP::One, FP::One);
    for (int64_t i = 0; i < count; ++i) {
        TSVector pos = TSVector::zero;
        m_bornHelp->GetBronVector(pos, false);
        player->m_dropItemMgr->InstanceDropClickItemEntity(*egg, pos, FP::Zero);
    }
}

// Returns undelivered feathers and drop rows to the manager's pools. Eggshells are left out, since
// Stop puts those on the field.
void WaveRefresh::AddRemainingDropItem() {
    LevelMonsterMgr& mgr = *m_monsterMgr;
    if (m_dropFeatherNum != 0) mgr.m_needCompensatoryFeatherCnt += m_dropFeatherNum;
    if (m_extraFeatherNum > 0) mgr.m_needCompensatoryExtraFeatherCnt += m_extraFeatherNum;
    // One entry per drop owed: a count of 2 adds the same row twice.
    for (uint32_t i = 0; i < m_dropItemCnt && m_dropCfg; ++i) mgr.m_needCompensatoryDropItems.push_back(m_dropCfg);
    if (m_compensatoryDropItemList) {
        mgr.m_needCompensatoryDropItems.insert(mgr.m_needCompensatoryDropItems.end(), m_compensatoryDropItemList->begin(),
                                               m_compensatoryDropItemList->end());
    }
}

// Hears the death of actors in general, and the onActorDie hook gets them all. Only monsters of
// this refresh are counted, and removal from the list keeps a repeated notice from counting twice.
void WaveRefresh::OnActorDie(ActorEntity* actor) {
    if (onActorDie) onActorDie(actor);
    auto it = std::find(m_monsterList.begin(), m_monsterList.end(), actor);
    if (it == m_monsterList.end()) return;
    m_monsterList.erase(it);
    ++m_dieMonsterCount;
}

// ---- wave -------------------------------------------------------------------------------------

void LevelWave::InitFromPool() {
    m_end = false;
    m_isTrigger = false;
    m_start = false;
    m_waveFunc.reset();
    m_wave = nullptr;
}

void LevelWave::Destroy() {
    m_start = false;
    m_end = true;
    // The refresh comes from its own pool and has to be returned there with the wave.
    FreeRefresh();
}

void LevelWave::FreeRefresh() {
    if (!m_wave) return;
    m_ownLogic->Context().Pools().GetPool<FMemPool<WaveRefresh>>().Free(m_wave);
    // Cleared after the return to the pool, so a second call finds nothing to free.
    m_wave = nullptr;
}

void LevelWave::Create(BattleLevelLogic& logic, LevelMonsterMgr& mgr) {
    m_ownLogic = &logic;
    m_monsterMgr = &mgr;
}

void LevelWave::Init(const LevelWaveConfig* waveConfig, std::unique_ptr<WaveFuncBase> waveFunc) {
    m_curWaveConfig = waveConfig;
    m_waveFunc = std::move(waveFunc);
    m_start = true;
    m_end = false;
    m_delayCreateMonsterTime = m_ownLogic->Context().Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::DelayCreateMonster);
}

void LevelWave::OnUpdate(FP time) {
    if (!m_start || !m_waveFunc || !m_curWaveConfig) return;
    // The trigger is asked until it fires once. TriggerSkillEvent clears the flag to let it fire
    // again.
    if (!m_isTrigger && m_waveFunc->Trigger(time)) {
        m_isTrigger = true;
        CreateCurWave(time);
    }
    if (!m_wave) return;
    // Checked before the refresh updates, so a wave that spawns its last monster now ends in the
    // next update at the earliest.
    if (m_wave->Finish(time)) {
        m_wave->Stop();
        FreeRefresh();
        m_start = false;
        m_end = true;
        // This flag is what lets the manager's all-killed check succeed; a wave without EndWin
        // ends without it.
        if (m_curWaveConfig->EndWin == 1) m_monsterMgr->SetIsFinish(true);
        return;
    }
    m_wave->OnUpdate();
}

void LevelWave::TriggerSkillEvent(ActorEntity* actror, uint32_t skill) {
    if (!m_waveFunc || !m_waveFunc->TriggerSkillEvent(actror, skill)) return;
    // A matching skill restarts the spawning with a fresh refresh in the next update.
    if (m_wave && m_wave->IsUpdating()) {
        BLogger::Error("level wave {0}: a monster it spawns restarts it; its refresh stops spawning", GetWaveId());
    }
    if (m_wave) {
        // Stop clears the running flag first, which ends a spawning loop that may still be on the
        // call stack.
        m_wave->Stop();
        FreeRefresh();
    }
    m_isTrigger = false;
}

WaveRefresh* LevelWave::CreteWave() {
    WaveRefresh* refresh = m_ownLogic->Context().Pools().GetPool<FMemPool<WaveRefresh>>().Alloc();
    refresh->Create(*m_ownLogic, *m_monsterMgr);
    // Passes on the trigger type, which a matching skill has set to 2, so a restarted wave does
    // not draw on the pools again.
    refresh->Init(m_curWaveConfig, m_waveFunc ? m_waveFunc->m_triggerType : 0);
    return refresh;
}

void LevelWave::CreateCurWave(FP time) {
    m_wave = CreteWave();
    m_wave->m_startTime = time;
    m_wave->m_startRuning = true;
    // Makes the first batch due in this same update, since OnUpdate runs the refresh right
    // afterwards.
    m_wave->m_refreshMonsterTime = m_wave->m_interval;
    m_monsterMgr->TriggerWaveEvent(time, m_curWaveConfig->WaveType);
}

// Only sets flags and keeps the refresh, so the manager can still collect the remaining drops
// through AddRemainingDropItem before freeing the wave.
void LevelWave::Stop() {
    m_start = false;
    m_end = true;
}

void LevelWave::AddRemainingDropItem() {
    if (m_wave) m_wave->AddRemainingDropItem();
}

// Tells the manager to hold its wave clock while this is the current wave. That applies to the two
// end types that need kills; a wave ended by time lets the next one start alongside it.
bool LevelWave::IsWait() const {
    if (!m_curWaveConfig) return false;
    const auto end = static_cast<EndType>(m_curWaveConfig->EndType);
    return end == EndType::WAVE_END_TYPE_KILL_ALL || end == EndType::WAVE_END_TYPE_KILL_MONSTER_ID;
}

}  // namespace BattleCore
