/*
 * Drives a level's monster waves. Init loads the wave rows and resets the counters, StartSpawn
 * picks the first wave, and OnUpdate then advances a clock and starts at most one wave per update.
 * A started wave stays in m_levelWaves until it ends, while its monsters enter m_monsters through
 * OnActorCreate and leave through OnActorDie or a sweep. A wave marked to delete all monsters
 * frees the earlier waves at once and sweeps the field after a delay. Drops that were due but not
 * handed out collect in shared counters, from which later waves draw.
 */
#include "battle/level/LevelMonsterMgr.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/BattlePlayerData.h"
#include "battle/schema/Param.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// The pool belongs to the battle context, so CreateWave, FreeWave and FreeFrontWaves all have to
// go through this same one.
FMemPool<LevelWave>& WavePool(BattleContext& context) { return context.Pools().GetPool<FMemPool<LevelWave>>(); }

// Empties a monster's drops; its click items are given back to the caller first.
void ClearDrops(MonsterCreateParam& p) {
    p.m_dropItemGroupID = 0;
    p.m_dropItemRatio = FP::Zero;
    p.m_dropItemCount = 0;
    p.m_dropClickItemID.reset();
    p.m_dropID = 0;
}

}  // namespace

LevelMonsterMgr::LevelMonsterMgr(BattleLevelLogic& logic)
    : m_ownLogic(&logic), m_waveFuncCtr(std::make_unique<WaveFuncCtr>(logic, *this)) {
    ParamConfigMgr& params = Context().Config<ParamConfigMgr>();
    m_killAllMonsterAddBuff = params.GetIntParam(FuncIdDef::BossEnterClearAllMonsterAddBuffId);
    m_killAllMonsterDelayTime = params.GetFloatParam(FuncIdDef::BossEnterClearAllMonsterDelayTime);
    // MaxValue means that no sweep is pending, because OnUpdate sweeps as soon as the battle time
    // reaches this value.
    m_killAllMonsterTime = FP::MaxValue;
}

LevelMonsterMgr::~LevelMonsterMgr() = default;

BattleContext& LevelMonsterMgr::Context() const { return m_ownLogic->Context(); }

void LevelMonsterMgr::Init(uint32_t levelID) {
    // Cleared before the lookup, so a level without rows ends up with an empty list and
    // DoStartSpawn then refuses to start.
    m_levelWaveConfigs.clear();
    m_levelID = levelID;
    const std::vector<const LevelWaveConfig*>* waves = Context().Config<LevelCfgMgr>().GetLevelWaves(levelID);
    if (!waves) {
        BLogger::Info("get level {0} monster wave fail", levelID);
        return;
    }
    // Copies the list of row pointers, not the rows, so DestroyAll can clear it without touching
    // the config tables.
    m_levelWaveConfigs = *waves;
    m_isFnish = false;
    m_waveTirgerCount = 0;
    m_curLevelIsIntr = false;
    m_curStartIndex = 0;
    m_curWaveNum = 0;
    m_killMonsterNubmer = 0;
    KillBossCount = 0;
    m_needCompensatoryFeatherCnt = 0;
    m_needCompensatoryExtraFeatherCnt = 0;
    m_needCompensatoryEggCnt = 0;
    m_needCompensatoryDropItems.clear();
    m_isFirstCreatMoster = false;
    // Drops a sweep that was still pending from an earlier level; otherwise it would hit the new
    // level's monsters.
    m_killAllMonsterTime = FP::MaxValue;
    ParamConfigMgr& params = Context().Config<ParamConfigMgr>();
    m_paintedEggshellDropItemID = params.GetIntParam(FuncIdDef::PaintedEggshellDropItemID);
    m_featherDropItemID = params.GetIntParam(FuncIdDef::FeatherDropItemID);
    m_ExtraFeatherDropItemID = params.GetIntParam(FuncIdDef::ExtraFeatherDropItemID);
    m_stopReplenishMonsterCnt = params.GetIntParam(FuncIdDef::StopReplenishMonsterCnt);
}

// Averages attack and maximum health over the first player's picked heroes. Without a player or
// hero manager it returns early and both results keep their former values.
void LevelMonsterMgr::GetHeroBaseAtk() {
    PlayerManager* players = Context().playerMgr;
    BattlePlayer* player = players && players->GetPlayerCnt() > 0 ? players->GetPlayerByIdx(0) : nullptr;
    if (!player || !player->m_heroMgr) return;
    const int32_t extraAtk = player->PlayerAttrData() ? player->PlayerAttrData()->ExtraAtk() : 0;
    const int32_t extraHp = player->PlayerAttrData() ? player->PlayerAttrData()->ExtraHp() : 0;
    FP atk = FP::Zero;
    FP hp = FP::Zero;
    const std::vector<HeroBaseData>& picks = player->m_heroMgr->GetAllPickHeroBaseDatas();
    for (const HeroBaseData& hero : picks) {
        for (const AttrData& attr : hero.heroAttrList) {
            // The player's extra is added for each matching attribute entry. Two heroes with
            // attack 100 and 200 and an extra of 10 give (110 + 210) / 2 = 160.
            if (attr.DataType == static_cast<int16_t>(ActorAttrDataType::Atk)) atk += attr.Value + FP(extraAtk);
            if (attr.DataType == static_cast<int16_t>(ActorAttrDataType::MaxHP)) hp += attr.Value + FP(extraHp);
        }
    }
    const FP count(static_cast<int32_t>(picks.size()));
    // With no picks the result is zero, which also avoids a division by zero.
    m_HeroBaseAtk = picks.empty() ? FP::Zero : atk / count;
    m_HeroBaseHp = picks.empty() ? FP::Zero : hp / count;
}

void LevelMonsterMgr::StartSpawn(int32_t startWave) {
    GetHeroBaseAtk();
    DoStartSpawn(startWave);
}

// Waves are counted from 1 here and from 0 in the list, so startWave 1 gives index 0. The clock
// restarts at zero, so a later first wave still waits for its full trigger time; JumpToAppointWave
// is the way to skip that wait.
void LevelMonsterMgr::DoStartSpawn(int32_t startWave) {
    if (m_levelWaveConfigs.empty()) return;
    m_runTime = FP::Zero;
    m_curStartIndex = startWave - 1;
    m_startSpawn = true;
}

void LevelMonsterMgr::OnUpdate() {
    if (!m_startSpawn) return;
    BattleContext& context = Context();
    // A running wave that must be beaten first holds back both the clock and the next wave. The
    // value is taken before the waves are updated, so a wave freed in this pass releases the clock
    // only in the next one.
    const bool blocked = m_curWave && m_curWave->IsWait();
    if (m_curStartIndex >= 0 && m_curStartIndex < static_cast<int32_t>(m_levelWaveConfigs.size()) && !blocked) {
        // The clock moves only while a wave is left to start and nothing blocks. After the last
        // wave has started it stands still.
        m_runTime += context.deltaTime;
        const LevelWaveConfig* cfg = m_levelWaveConfigs[static_cast<size_t>(m_curStartIndex)];
        if (m_runTime >= cfg->TriggerTime) {
            if (cfg->IsDeleteAllMonster == 1) {
                // The old waves go before the new one is made, because FreeFrontWaves empties the
                // whole list and would take the new wave along.
                FreeFrontWaves();
                // Battle time, not the wave clock, times the sweep, so a blocking wave cannot hold
                // it up. With a positive delay the new wave's own monsters may already stand on
                // the field and are swept too.
                m_killAllMonsterTime = context.time + m_killAllMonsterDelayTime;
            }
            m_curWave = CreateWave(cfg);
            m_curWaveNum = m_curWave->GetWaveId();
            // Advanced before CheckShowBossHpBar, which looks up the wave just started at
            // m_curStartIndex - 1.
            ++m_curStartIndex;
            CheckShowBossHpBar();
        }
    }
    if (context.time >= m_killAllMonsterTime) {
        // Disarmed before the sweep, so that it runs once per deleting wave.
        m_killAllMonsterTime = FP::MaxValue;
        // Whatever no later wave took over by now is discarded, and FreeFrontMonsters then fills
        // the pools anew with what the swept monsters carried.
        m_needCompensatoryDropItems.clear();
        m_needCompensatoryFeatherCnt = 0;
        m_needCompensatoryExtraFeatherCnt = 0;
        m_needCompensatoryEggCnt = 0;
        FreeFrontMonsters();
    }
    // An ended wave is freed and the next one takes its place in the same pass.
    for (size_t i = 0; i < m_levelWaves.size();) {
        LevelWave* wave = m_levelWaves[i];
        if (wave->End()) {
            // Without this the pointer would refer to a wave back in the pool, and the next update
            // would ask it whether to block.
            if (wave == m_curWave) m_curWave = nullptr;
            FreeWave(wave);
            continue;
        }
        wave->OnUpdate(m_runTime);
        ++i;
    }
}

LevelWave* LevelMonsterMgr::CreateWave(const LevelWaveConfig* cfg) {
    LevelWave* wave = WavePool(Context()).Alloc();
    // Create comes first, because Init reads a parameter through the logic that Create stores.
    wave->Create(*m_ownLogic, *this);
    wave->Init(cfg, m_waveFuncCtr->CreateWaveFunc(cfg));
    m_levelWaves.push_back(wave);
    return wave;
}

// Takes the wave out of the list before it returns to the pool. Clearing m_curWave is left to the
// caller, as OnUpdate does.
void LevelMonsterMgr::FreeWave(LevelWave* wave) {
    auto it = std::find(m_levelWaves.begin(), m_levelWaves.end(), wave);
    if (it != m_levelWaves.end()) m_levelWaves.erase(it);
    WavePool(Context()).Free(wave);
}

void LevelMonsterMgr::FreeFrontWaves() {
    FMemPool<LevelWave>& pool = WavePool(Context());
    for (LevelWave* wave : m_levelWaves) {
        wave->Stop();
        // The leftovers must be collected before the wave is freed, because they sit in its
        // refresh and LevelWave::Destroy gives that up.
        wave->AddRemainingDropItem();
        pool.Free(wave);
    }
    m_levelWaves.clear();
    m_curWave = nullptr;
}

// Adds a swept monster's click items to the compensation counters. Ids other than the feather,
// extra feather and eggshell ids are passed over.
void LevelMonsterMgr::SweepClickItems(const std::vector<int32_t>& items) {
    const size_t n = items.size();
    for (size_t i = 0; i < n; i += 2) {
        const int32_t id = items[i];
        int kind = -1;
        if (id == m_featherDropItemID) {
            kind = 0;
        } else if (id == m_paintedEggshellDropItemID) {
            kind = 1;
        } else if (id == m_ExtraFeatherDropItemID) {
            kind = 2;
        }
        if (kind < 0) continue;
        // A list with a single id stands for one item, the usual result of WaveRefresh::GetDropID.
        int32_t count = 1;
        if (n != 1) {
            // The count follows the id; the walk goes on from it, so a match skips one entry more.
            ++i;
            count = i < n ? items[i] : 0;
        }
        if (kind == 0) m_needCompensatoryFeatherCnt += static_cast<uint32_t>(count);
        if (kind == 1) m_needCompensatoryEggCnt += static_cast<uint32_t>(count);
        // Added as unsigned values, so an overflow wraps instead of being undefined.
        if (kind == 2) m_needCompensatoryExtraFeatherCnt = static_cast<int32_t>(static_cast<uint32_t>(m_needCompensatoryExtraFeatherCnt) + static_cast<uint32_t>(count));
    }
}

// Removes the field's monsters for a deleting wave, bosses included, and saves their drops for
// later waves. Destructibles stay, and so do dead monsters that cannot relive.
void LevelMonsterMgr::FreeFrontMonsters() {
    DropItemConfigMgr& drops = Context().Config<DropItemConfigMgr>();
    // The live list itself: a removal does not skip the next monster, and monsters added meanwhile are reached.
    for (size_t i = 0; i < m_monsters.size();) {
        ActorEntity* monster = m_monsters[i];
        if (ActorEntity::IsNullLike(monster)) {
            ++i;
            continue;
        }
        if (monster->IsDied()) {
            auto* relive = monster->GetCmpt<ActorReliveCmpt>();
            if (!relive || !relive->CanRelive()) {
                ++i;
                continue;
            }
            ActorEntityHelper::ActorDie(monster);
        }
        MonsterCreateParam* p = monster->CreateData ? monster->CreateData->m_monsterParam : nullptr;
        if (p) {
            if (p->m_destructibleId != 0) {
                // ActorDie may already have taken the monster out of the list, which moves the
                // next one to i. The index advances only if this monster still stands there.
                if (i < m_monsters.size() && m_monsters[i] == monster) ++i;
                continue;
            }
            monster->ActorData_().SetHP(0);
            monster->ActorData_().SetHpCount(0);
            // Items and drop row are recorded before ClearDrops wipes them. The wipe comes before
            // the death event, so the same drops are not both saved and still on the monster when
            // it dies.
            if (p->m_dropClickItemID) SweepClickItems(*p->m_dropClickItemID);
            if (const BattleDropCfg* cfg = p->m_dropID != 0 ? drops.GetDropCfg(p->m_dropID) : nullptr) {
                m_needCompensatoryDropItems.push_back(cfg);
            }
            ClearDrops(*p);
        }
        // The monster is removed here and not left to OnActorDie, since its buffs can forbid the
        // death. The removal is also what moves the loop on, as i is not increased on this path.
        auto it = std::find(m_monsters.begin(), m_monsters.end(), monster);
        if (it != m_monsters.end()) m_monsters.erase(it);
        if (monster->BuffMgr) monster->BuffMgr->AddBuff(m_killAllMonsterAddBuff, monster, 0, 0, 0);
        // The relive component goes before the death event, so the swept monster has nothing left
        // to come back with.
        monster->RemoveCmpt<ActorReliveCmpt>();
        ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Die);
    }
}

// Kills the ordinary monsters but spares bosses and destructibles. Unlike FreeFrontMonsters it
// throws the drops away and saves nothing for later waves.
void LevelMonsterMgr::KillAllMonster() {
    for (size_t i = 0; i < m_monsters.size();) {
        ActorEntity* monster = m_monsters[i];
        if (ActorEntity::IsNullLike(monster) || monster->IsDied() || monster->IsBoss()) {
            ++i;
            continue;
        }
        MonsterCreateParam* p = monster->CreateData ? monster->CreateData->m_monsterParam : nullptr;
        if (p && p->m_destructibleId != 0) {
            ++i;
            continue;
        }
        monster->ActorData_().SetHP(0);
        monster->ActorData_().SetHpCount(0);
        if (p) ClearDrops(*p);
        auto it = std::find(m_monsters.begin(), m_monsters.end(), monster);
        if (it != m_monsters.end()) m_monsters.erase(it);
        monster->RemoveCmpt<ActorReliveCmpt>();
        ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Die);
    }
}

// Registers each new monster whatever created it, so the list is not limited to wave spawns. The
// first one after Init also announces itself with a visual event.
void LevelMonsterMgr::OnActorCreate(ActorEntity* actor) {
    if (ActorEntity::IsNullLike(actor) || actor->ActorType() != ActorEntityType::eMonster) return;
    m_monsters.push_back(actor);
    if (actor->IsBoss()) m_bossEntity = actor;
    if (!m_isFirstCreatMoster) {
        m_isFirstCreatMoster = true;
        m_ownLogic->SendVisualEvent(EntityVisualEvent::LEVEL_FIRST_CREATE_MONSTER, nullptr, true, true);
    }
}

void LevelMonsterMgr::OnActorDie(ActorEntity* actor) {
    if (ActorEntity::IsNullLike(actor) || actor->ActorType() != ActorEntityType::eMonster) return;
    // A swept monster has already left the list, so not finding it here is normal.
    auto it = std::find(m_monsters.begin(), m_monsters.end(), actor);
    if (it != m_monsters.end()) m_monsters.erase(it);
}

void LevelMonsterMgr::OnActorKill(ActorEntity* killer, ActorEntity* victim) {
    // Only a hero's kill of a non-hero counts.
    if (!ActorEntityHelper::IsHeroAactor(killer) || ActorEntity::IsNullLike(victim) ||
        victim->ActorType() == ActorEntityType::eHero) {
        return;
    }
    ++m_killMonsterNubmer;
    // A boss kill counts in both numbers.
    if (victim->IsBoss()) ++KillBossCount;
}

// True only for the current level and only after a wave with EndWin has set the finish flag. An
// empty monster list then counts as all killed, while a pending drop collection holds the answer
// back unless the caller ignores it.
bool LevelMonsterMgr::CehckCurLevelMonsterAllKill(uint32_t levelid, bool ignoreWaitDrop) const {
    if (levelid != m_levelID || !m_isFnish) return false;
    if (m_waitToCollectDrop && !ignoreWaitDrop) return false;
    return std::all_of(m_monsters.begin(), m_monsters.end(), [](const ActorEntity* m) { return m->IsDied(); });
}

const std::vector<uint32_t>* LevelMonsterMgr::GlobalSkillsOf(uint8_t monsterType) const {
    auto it = m_GlobalSkillIdDic.find(monsterType);
    return it == m_GlobalSkillIdDic.end() ? nullptr : &it->second;
}

void LevelMonsterMgr::AddGlobalSkillToSpecMonster(uint32_t monsterType, uint32_t skillId) {
    if (skillId == 0) return;
    const auto type = static_cast<uint8_t>(monsterType);
    // Stored for monsters made later, which can ask through GlobalSkillsOf, while the loop below
    // gives the skill to those already alive. Adding the same id twice stores it twice.
    m_GlobalSkillIdDic[type].push_back(skillId);
    for (size_t i = 0; i < m_monsters.size(); ++i) {
        auto* monster = dynamic_cast<MonsterEntity*>(m_monsters[i]);
        if (monster && !monster->IsDestroyed && monster->Cfg() && monster->Cfg()->MonsterType == type) {
            monster->ProcessLibrarySkill(skillId);
        }
    }
}

void LevelMonsterMgr::RmvGlobalSkillWithSpecMonster(uint32_t monsterType, uint32_t skillId) {
    const auto type = static_cast<uint8_t>(monsterType);
    auto it = m_GlobalSkillIdDic.find(type);
    if (it != m_GlobalSkillIdDic.end()) {
        // Takes out one entry, so an id stored twice remains once.
        auto at = std::find(it->second.begin(), it->second.end(), skillId);
        if (at != it->second.end()) it->second.erase(at);
    }
    for (size_t i = 0; i < m_monsters.size(); ++i) {
        auto* monster = dynamic_cast<MonsterEntity*>(m_monsters[i]);
        if (monster && !monster->IsDestroyed && monster->Cfg() && monster->Cfg()->MonsterType == type) {
            monster->ForgetLibrarySkill(skillId);
        }
    }
}

// The return value alone tells whether the wave has a boss. For a wave with an ordinary monster
// monsterConfig is filled although the result is false.
bool LevelMonsterMgr::TryGetBossConfig(int32_t waveIndex, const MonsterCfg*& monsterConfig) const {
    monsterConfig = nullptr;
    if (waveIndex < 0 || waveIndex >= static_cast<int32_t>(m_levelWaveConfigs.size())) return false;
    const LevelWaveConfig* wave = m_levelWaveConfigs[static_cast<size_t>(waveIndex)];
    if (!wave) return false;
    monsterConfig = Context().Config<MonsterConfigMgr>().GetMonsterCfg(wave->MonsterID);
    return monsterConfig && monsterConfig->MonsterType == static_cast<uint8_t>(MonsterType::Boss);
}

// Counts boss waves that start directly one after another. Boss, boss, normal, boss sends the
// counts 1, 2 and 1, and the normal wave sends nothing.
void LevelMonsterMgr::CheckShowBossHpBar() {
    const MonsterCfg* cfg = nullptr;
    if (!TryGetBossConfig(m_curStartIndex - 1, cfg)) {
        m_bossCount = 0;
        m_bossHpData.BossIdList.clear();
        return;
    }
    ++m_bossCount;
    m_bossHpData.BossIdList.push_back(cfg->MonsterID);
    m_bossHpData.AllBossCount = m_bossCount;
    constexpr auto id = EntityVisualEvent::LEVEL_BOSS_ENTER_SHOW_HP_BAR;
    // The event carries a pooled copy: the visual cache gives its parameters back to their pool.
    auto* param = Context().EventParamCache().CreateEventParam<LevelBossEnterShowHpData>(static_cast<int32_t>(id));
    param->AllBossCount = m_bossHpData.AllBossCount;
    param->BossIdList = m_bossHpData.BossIdList;
    m_ownLogic->SendVisualEvent(id, param, true, false);
}

void LevelMonsterMgr::TriggerWaveEvent(FP time, uint32_t waveType) {
    // Counts refreshes, not list positions: a wave restarted by a skill comes through here again
    // and raises the number once more.
    ++m_waveTirgerCount;
    constexpr auto id = EntityVisualEvent::LEVEL_SHOW_MONSTER_WAVE;
    auto* param = Context().EventParamCache().CreateEventParam<LevelMonsterWaveParam>(static_cast<int32_t>(id));
    param->curLevel = m_levelID;
    param->curWave = m_waveTirgerCount;
    param->waveCount = static_cast<int32_t>(m_levelWaveConfigs.size());
    param->refreshTime = time;
    param->waveType = waveType;
    m_ownLogic->SendVisualEvent(id, param, true, false);
}

void LevelMonsterMgr::TriggerSkillEvent(ActorEntity* actror, uint32_t skill) {
    for (size_t i = 0; i < m_levelWaves.size(); ++i) m_levelWaves[i]->TriggerSkillEvent(actror, skill);
}

// Shows at most one introduction per level; Init clears the flag. The event has no parameter, so
// the monster's id is kept for GetCurIntroduceMonsterID.
void LevelMonsterMgr::ShowMonsterIntroduce(uint32_t MonsterID) {
    if (m_curLevelIsIntr) return;
    const MonsterCfg* cfg = Context().Config<MonsterConfigMgr>().GetMonsterCfg(MonsterID);
    if (!cfg || cfg->Introduce != 1) return;
    m_curLevelIsIntr = true;
    m_curIntroduceMonsterID = MonsterID;
    m_ownLogic->SendVisualEvent(EntityVisualEvent::LEVEL_MONSTER_INTRODUCE_SHOW, nullptr, true, false);
}

void LevelMonsterMgr::JumpToAppointWave(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_levelWaveConfigs.size())) return;
    // Forgetting the current wave lifts its block, but the wave stays in m_levelWaves and runs on.
    m_curWave = nullptr;
    m_curStartIndex = index;
    // With the clock set to the trigger time, the chosen wave starts in the next update that runs
    // while spawning is on.
    m_runTime = m_levelWaveConfigs[static_cast<size_t>(index)]->TriggerTime;
}

void LevelMonsterMgr::DestroyAll() {
    m_isFnish = false;
    m_startSpawn = false;
    // Freeing the waves moves their leftovers into the compensation pools; a later Init with wave
    // rows empties those.
    FreeFrontWaves();
    m_monsters.clear();
    m_levelWaveConfigs.clear();
    m_GlobalSkillIdDic.clear();
}

}  // namespace BattleCore
