#pragma once

// A world-boss level written row by row on the units' battle: the level, its world-boss row with
// buff and feather rows, a boss and a minion, their waves, a feather item and the parameters.

#include <utility>

#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/level/BattleWorldBossLogic.h"
#include "battle/player/UnitTestUtil.h"

namespace BattleCore::testing {

struct WorldBossBattle {
    static constexpr uint32_t kLevel = 90101;
    static constexpr int32_t kFeatherItem = 3203;
    static constexpr uint32_t kBoss = 2021;
    static constexpr uint32_t kMinion = 2022;
    static constexpr int32_t kProgress = 7;
    static constexpr int32_t kFeatherGroup = 8;

    WorldBossBattle() {
        b.param.m_levelLogicType = 2;
        b.param.m_levelID = kLevel;
        b.param.m_lastOnlyBattleTime = 20;
        LevelBaseConfig& level = b.tables.Add<LevelBaseConfig>();
        level.LevelID = kLevel;
        level.ChapterID = 901;
        level.LogicType = 2;
        level.Stage = 1;
        // The sample's parameters, with a feather that is a click item of the feather kind.
        const std::pair<int32_t, double> params[] = {
            {170, 1.5}, {224, 0.5}, {225, 100},  {226, 1000}, {227, 150}, {228, 1.5}, {241, 1},  {243, 0.5},
            {244, 102}, {246, 20},  {500, 3},    {506, 600},  {508, 5},   {509, 0.2}, {510, 6},  {518, 0.5},
            {520, 1.2}, {523, 2},   {524, 4},    {525, 1},    {530, 101}, {541, 102}, {542, 0.3}, {543, 8},
            {544, 0.3}, {547, 3202}, {548, kFeatherItem}, {549, 3201}};
        for (auto [id, value] : params) b.tables.Param(id, FP::FromFloat(static_cast<float>(value)));
        BattleDropItemCfg& feather = b.tables.Add<BattleDropItemCfg>();
        feather.ItemId = kFeatherItem;
        feather.FuncType = 3;
        feather.FuncVal[0] = FP(2);
        cfg = &b.tables.Add<WorldBossConfig>();
        cfg->LevelID = static_cast<int32_t>(kLevel);
        cfg->FeatherID = kFeatherGroup;
        cfg->ProgressID = kProgress;
        cfg->StartTime = 3;
        cfg->FeatherCnt = 6;
        Monster(kBoss, 2, 5000000, 20, 0);
        Monster(kMinion, 0, 1, 1000, 4020);
    }

    MonsterCfg& Monster(uint32_t id, uint8_t type, int32_t maxHp, int32_t atk, uint32_t ai) {
        MonsterCfg& m = b.tables.Add<MonsterCfg>();
        m.MonsterID = id;
        m.ModelID = 201;
        m.MonsterType = type;
        m.CapsuleRadius = FP::Half;
        m.Skills[0] = 12001;
        m.MaxHp = maxHp;
        m.Atk = atk;
        m.HpCount = 1;
        m.MoveSpeed = FP(1);
        m.AIID = ai;
        m.DiedDestroyTime = FP(1);
        return m;
    }
    // A row of the boss buffs: up type 1 by second, 2 by damage; each buff a plain one of its own.
    void BuffRow(uint8_t upType, int32_t threshold, int32_t buffId) {
        WorldBossBuffCfg& row = b.tables.Add<WorldBossBuffCfg>();
        row.ProgressID = kProgress;
        row.UpType = upType;
        row.Damage = threshold;
        row.BuffID = buffId;
        BuffConfig& buff = b.tables.Add<BuffConfig>();
        buff.BuffID = buffId;
        buff.TimeType = 1;
        buff.ReplaceType = 2;
        buff.BuffType = 1;
        buff.StackMaxNum = 1;
        BuffAttrConfig& attr = b.tables.Add<BuffAttrConfig>();
        attr.BuffID = buffId;
        attr.StackNum = 1;
    }
    void FeatherRow(int32_t second) {
        WorldBossFeatherAwardCfg& row = b.tables.Add<WorldBossFeatherAwardCfg>();
        row.FeatherID = kFeatherGroup;
        row.Time = second;
        row.FeatherCnt = 3;
    }
    // A wave of the level; the boss's comes at once from the point area 5.
    LevelWaveConfig& Wave(uint32_t id, uint32_t monster, uint32_t count, FP triggerTime) {
        LevelWaveConfig& w = b.tables.Add<LevelWaveConfig>();
        w.LevelID = kLevel;
        w.WaveID = id;
        w.WaveType = monster == kBoss ? 2 : 1;
        w.TriggerTime = triggerTime;
        w.TriggerType = 1;
        w.EndType = 1;
        w.MonsterID = monster;
        w.BornAreaID = monster == kBoss ? 5 : 3;
        w.MonsterNum = count;
        w.SingleNum = 4;
        w.SpawnTime = FP(1);
        return w;
    }
    bool Start() {
        if (!b.Start()) return false;
        b.visuals.Register(*b.context, static_cast<int32_t>(EntityTypeDefine::EntityMonster));
        return true;
    }
    BattleWorldBossLogic& Logic() { return dynamic_cast<BattleWorldBossLogic&>(*b.context->logic); }
    WorldBossDamageMgr& Damage() { return *Logic().GetWorldBossDamageMgr(); }
    LevelMonsterMgr& Monsters() { return *Logic().GetCurLevelMonsterMgr(); }
    // The boss, made as a wave makes it, so the monster manager takes it as the level's boss.
    ActorEntity* SpawnBoss() {
        BattleContext& context = *b.context;
        MonsterCreateParam* p = ActorEntityCreateData::AllocMonsterParam(context);
        p->m_monsterID = kBoss;
        ActorEntityCreateData* d = ActorEntityCreateData::CreateMonsterCreateData(context, p, ActorEntitySide::SideDef);
        d->SetBornPos(TSVector(0, 0, 12), TSVector(-1, 0, 0));
        return b.Held(context.actorMgr->CreateActorEntity(d));
    }
    static bool HasBuff(ActorEntity* actor, int32_t buffId) { return actor->BuffMgr && actor->BuffMgr->GetBuffItem(buffId); }
    std::vector<TSVector> FeatherPositions() const {
        std::vector<TSVector> answer;
        for (const auto& item : b.context->playerMgr->GetPlayerByIdx(0)->m_dropItemMgr->ClickItemList()) {
            if (item->ClickType() == DropClickItemType::FEATHER) answer.push_back(item->FromActorPos);
        }
        return answer;
    }

    UnitBattle b;
    WorldBossConfig* cfg = nullptr;
};

}  // namespace BattleCore::testing
