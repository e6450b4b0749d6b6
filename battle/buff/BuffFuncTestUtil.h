#pragma once

// For buff function tests: buffs that carry a function with its parameters.

#include <cstdint>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BuffTestUtil.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore::testing {

// Every row of the buff gets the function; parameters are whole numbers as the tables hold them.
inline BuffRows FuncBuff(int32_t id, BuffFuncType kind, const std::vector<int32_t>& params,
                         BuffReplaceType replace = BuffReplaceType::BUFF_REPLACE_INSTEAD, FP dur = FP(100),
                         int32_t stackMax = 0, int32_t rows = 1) {
    BuffRows s = MakeBuff(id, replace, dur, stackMax, rows);
    for (auto& a : s.attrs) {
        a->FuncData.FuncId = static_cast<int32_t>(kind);
        size_t i = 0;
        for (int32_t p : params) a->FuncData.FuncParam[i++] = FP(p);
    }
    return s;
}

inline BuffRows Debuff(int32_t id, FP dur = FP(100)) {
    BuffRows s = MakeBuff(id, BuffReplaceType::BUFF_REPLACE_INSTEAD, dur);
    s.cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Debuff);
    return s;
}

// A hero class without its config rows: plain hit points, a skill caster, a level to set.
class TestHero : public HeroEntity {
public:
    explicit TestHero(BattleContext& ctx) : HeroEntity(ctx, 1) {}
    void AfterCreated() override {}
    bool OnCreate(ActorEntityCreateData&) override { return true; }
    bool OnEnterMap() override {
        AddSkillCaster();
        m_heroAttackCmpt = AddCmpt<HeroAttackCmpt>();
        return true;
    }
    bool OnInitActorAttr() override {
        ActorData_().BaseData().MaxHP = 1000;
        ActorData_().BaseData().HpCount = 1;
        ActorData_().RegAttrImpact(&attrList);
        return true;
    }
    void InitModelAttr() override {
        ConfigData->SetCapusRadius(FP::Half);
        ConfigData->SetCapusHeight(FP(1));
    }
    void SetLevel(int32_t lv) {
        HeroLv = lv;
        ActorEntityEventHelper::SendHeroLevelChangeEvent(this, lv);
    }
    ActorAttrImpactMgr attrList{"test"};
};

// Spawns a TestHero on the attacking side; the battle's other spawns keep making test actors.
inline TestHero* SpawnTestHero(BuffBattle& b, int32_t level) {
    TestHero* made = nullptr;
    b.makeNext = [&made](BattleContext& ctx) -> std::unique_ptr<ActorEntity> {
        auto h = std::make_unique<TestHero>(ctx);
        made = h.get();
        return h;
    };
    ActorEntityCreateData* data = b.context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
    data->m_actorType = ActorEntityType::eHero;
    data->m_side = ActorEntitySide::SideAtk;
    data->SetBornPos(TSVector::zero, TSVector::forward);
    b.context->actorMgr->CreateActorEntity(data);
    if (made) made->HeroLv = level;
    return made;
}

inline FP RawOf(double v) { return FP::FromRaw(static_cast<int64_t>(v * 4294967296.0 + (v >= 0 ? 0.5 : -0.5))); }

}  // namespace BattleCore::testing
