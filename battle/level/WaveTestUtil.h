#pragma once

// A level whose waves, monsters and born areas the test writes row by row, on the units' battle.

#include "battle/config/BattleConfigMgrs.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/player/UnitTestUtil.h"

namespace BattleCore::testing {

struct WaveBattle {
    static constexpr int32_t kEgg = 3201;
    static constexpr int32_t kFeather = 3202;
    static constexpr int32_t kExtraFeather = 3203;

    WaveBattle() {
        b.tables.Param(543, FP(100));
        b.tables.Param(547, FP(kEgg));
        b.tables.Param(548, FP(kFeather));
        b.tables.Param(549, FP(kExtraFeather));
        BornAreaConfig& point = b.tables.Add<BornAreaConfig>();
        point.AreaID = 1;
        point.AreaType = 1;
        point.BornPos.Y = FP(12);
        Monster(2001, 0);
    }

    MonsterCfg& Monster(uint32_t id, uint8_t type) {
        MonsterCfg& m = b.tables.Add<MonsterCfg>();
        m.MonsterID = id;
        m.MonsterType = type;
        m.MaxHp = 100;
        m.Atk = 10;
        m.HpCount = 1;
        return m;
    }
    // A time-triggered wave of monster 2001 from the point area, ending once its monsters have come.
    LevelWaveConfig& Wave(uint32_t id, FP triggerTime) {
        LevelWaveConfig& w = b.tables.Add<LevelWaveConfig>();
        w.LevelID = 10101;
        w.WaveID = id;
        w.WaveType = 1;
        w.TriggerTime = triggerTime;
        w.TriggerType = 1;
        w.EndType = 1;
        w.MonsterID = 2001;
        w.BornAreaID = 1;
        w.MonsterNum = 1;
        w.SingleNum = 1;
        return w;
    }
    // Starts the battle and the waves.
    bool Start() {
        if (!b.Start()) return false;
        b.Logic().OnStartSpawn();
        return true;
    }
    // Makes monster `id` as the spawner does, with the spawn's add rates and inherited values.
    MonsterEntity* Spawn(uint32_t id, FP hpAddRate = FP::Zero, FP atkAddRate = FP::Zero, FP inheritHp = FP::Zero,
                         FP inheritAtk = FP::Zero, const TSVector& pos = TSVector(0, 0, 5), ActorEntity* summoner = nullptr) {
        BattleContext& context = *b.context;
        MonsterCreateParam* p = ActorEntityCreateData::AllocMonsterParam(context);
        p->m_monsterID = id;
        p->m_hpAddRate = hpAddRate;
        p->m_atkAddRate = atkAddRate;
        p->m_inheritCasterHp = inheritHp;
        p->m_inheritCasterAtk = inheritAtk;
        ActorEntityCreateData* d = ActorEntityCreateData::CreateMonsterCreateData(context, p, ActorEntitySide::SideDef);
        d->SetBornPos(pos, TSVector(-1, 0, 0));
        d->m_summoner = summoner;
        return dynamic_cast<MonsterEntity*>(b.Held(context.actorMgr->CreateActorEntity(d)));
    }
    LevelMonsterMgr& Mgr() { return *b.Logic().GetCurLevelMonsterMgr(); }
    const std::vector<ActorEntity*>& Monsters() { return Mgr().GetMonsterList(); }

    UnitBattle b;
};

}  // namespace BattleCore::testing
