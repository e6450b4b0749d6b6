#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

struct Staged {
    // Monster 2031 with the two rules, HP 1000.
    Staged(uint8_t type0, int32_t param0, uint8_t type1, int32_t param1) {
        MonsterCfg& m = w.Monster(2031, 2);
        m.MaxHp = 1000;
        m.IsMoreAnimMonster = 1;
        m.AnimationChangeType[0].AnimationType = type0;
        m.AnimationChangeType[0].AnimationTypeParam1 = param0;
        m.AnimationChangeType[0].AnimationTransitionTime = FP::Half;
        m.AnimationChangeType[1].AnimationType = type1;
        m.AnimationChangeType[1].AnimationTypeParam1 = param1;
        m.AnimationChangeType[1].AnimationTransitionTime = FP(2);
        m.AnimationChangeType[1].AnimationBuffId = 102;
        LevelBaseConfig& level = w.b.tables.Add<LevelBaseConfig>();
        level.LevelID = 10101;
        EXPECT_TRUE(w.b.Start());
        w.b.visuals.Register(*w.b.context, static_cast<int32_t>(EntityTypeDefine::EntityMonster));
        monster = w.Spawn(2031);
        stages = monster->GetCmpt<MonsterMoreAnimStateCmpt>();
    }
    void Hit(int32_t hp) {
        monster->ActorData_().SetHP(hp);
        ActorEntity* caster = nullptr;
        monster->Event->SendEvent(EventId(ActorEntityEventType::BeAttack), caster);
    }
    int Events() {
        monster->FlushVisualEvent();
        return w.b.Count(EntityTypeDefine::EntityMonster, EntityVisualEvent::ACTOR_ANIM_STAGE_CHANGE);
    }

    WaveBattle w;
    MonsterEntity* monster = nullptr;
    MonsterMoreAnimStateCmpt* stages = nullptr;
};

TEST(AnimStages, LowerHpCanSkipAStageInOneBlow) {
    Staged s(1, 5000, 1, 2000);
    ASSERT_NE(s.stages, nullptr);
    s.Hit(600);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    s.Hit(100);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage3);
    EXPECT_EQ(s.Events(), 1) << "one event for the double step";
    EXPECT_EQ(s.stages->LastChange().TransitionTime, FP(2)) << "carrying the second rule";
    EXPECT_TRUE(s.monster->BuffMgr->CheckHasBuffID(102));
    s.Hit(50);
    EXPECT_EQ(s.Events(), 1) << "no rule leaves the third stage";
}

TEST(AnimStages, HitCountsAndTimedReturn) {
    Staged s(2, 3, 4, 30000);
    s.Hit(900);
    s.Hit(900);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    s.Hit(900);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2) << "the third hit";
    EXPECT_EQ(s.Events(), 1);
    // The second stage's rule returns after 30000 ten-thousandths of a second.
    const FP entered = s.w.b.context->time;
    while (s.stages->Stage() == AnimStageEnum::Stage2 && s.w.b.context->time < FP(10)) s.w.b.Step();
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    EXPECT_GE(s.w.b.context->time - entered, FP(3));
    EXPECT_LT(s.w.b.context->time - entered, FP(3) + FP::EN1);
    EXPECT_EQ(s.Events(), 2);
    EXPECT_EQ(s.stages->m_curBeAttackCount, 0) << "the return resets the counts";
    // A move task asks for the next stage whatever the rule.
    s.monster->ChangeToNextAnimState();
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2);
}

}  // namespace
}  // namespace BattleCore
