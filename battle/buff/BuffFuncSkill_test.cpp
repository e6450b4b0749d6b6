/*
 * Drives the skill and survival buff functions through a small battle. Each test fills buff
 * tables, opens a BuffBattle on them and adds buffs through the actor's buff manager. It then
 * steps the clock, sends actor events or changes hit points and level by hand, and checks the
 * actor, its weapon skills, the casts or the random draws. Rates are written in ten-thousandths,
 * as the buff parameters hold them.
 */
#include "battle/buff/BuffFuncSkill.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/level/BattleSkillEditorLogic.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;

TEST(BuffFuncSkill, NoDeathHoldsForItsDuration) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::NoDeathState, {3, 5}), MakeBuff(5, BuffReplaceType::BUFF_REPLACE_INSTEAD, FP(100))};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    // Far more than the 3 s duration passes before the first death, which shows that the hold
    // starts with the refused death and not with the add.
    b.StepUntil(FP(10));
    h->TriggerDie();
    EXPECT_EQ(h->ActorData_().HP(), 1);
    EXPECT_FALSE(h->IsDied());
    // Buff 5 is the second parameter of buff 1 and is on the actor once a death has been refused.
    EXPECT_TRUE(h->BuffMgr->CheckHasBuffID(5));
    b.StepUntil(FP(12) + FP::Half);
    h->TriggerDie();
    EXPECT_EQ(h->ActorData_().HP(), 1);
    EXPECT_FALSE(h->IsDied());
    // 3.5 s after the first refused death the hold is over, so this death counts.
    b.StepUntil(FP(13) + FP::Half);
    h->TriggerDie();
    EXPECT_FALSE(h->BuffMgr->CheckHasBuffID(1));
    EXPECT_TRUE(h->IsDied());
}

TEST(BuffFuncSkill, DieAfterDelayOrAtOnce) {
    BuffTables t;
    // 50000 stands for 5 s, which the checks below bracket at 4.9 and 5.1 s; 100 is 0.01 s and
    // counts as immediate.
    t.buffs = {FuncBuff(1, K::ActorDieBuff, {50000}), FuncBuff(2, K::ActorDieBuff, {100})};
    BuffBattle b(t);
    TestActor* late = b.Monster();
    TestActor* now = b.Monster();
    late->BuffMgr->AddBuff(1, late, 0, 0, 0);
    now->BuffMgr->AddBuff(2, now, 0, 0, 0);
    // There is no step between the add and these checks: the death happens inside AddBuff and has
    // already taken the buff along.
    EXPECT_TRUE(now->IsDied());
    EXPECT_FALSE(now->BuffMgr->CheckHasBuffID(2));
    b.StepUntil(FP(49) / FP(10));
    EXPECT_FALSE(late->IsDied());
    EXPECT_TRUE(late->BuffMgr->CheckHasBuffID(1));
    b.StepUntil(FP(51) / FP(10));
    EXPECT_TRUE(late->IsDied());
    EXPECT_EQ(late->ActorData_().HP(), 0);
    EXPECT_FALSE(late->BuffMgr->CheckHasBuffID(1));
}

TEST(BuffFuncSkill, HealingAddsShield) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::AddShieldByTreatBuff, {5000})};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->ActorData_().SetHP(500);
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    // 301 points healed at one half make 150.5, of which the shield gets 150.
    h->ActorData_().SetHP(801);
    EXPECT_EQ(h->ActorData_().Shield(), 150);
    h->ActorData_().SetHP(700);
    EXPECT_EQ(h->ActorData_().Shield(), 150);
}

TEST(BuffFuncSkill, DontConsumeBulletsChance) {
    struct Case {
        int32_t chance;
        int expectedTrue;
    };
    // A chance of -1 never passes, yet it must cost a draw like any other; skipping that draw
    // would shift every later result from the shared random source.
    for (const Case& c : {Case{9999, 200}, Case{-1, 0}}) {
        BuffTables t;
        t.buffs = {FuncBuff(1, K::AttackingDontConsumeBullets, {c.chance})};
        BuffBattle b(t);
        TestActor* h = b.Monster();
        h->BuffMgr->AddBuff(1, h, 0, 0, 0);
        const uint64_t before = b.context->random.DrawCount();
        int yes = 0;
        for (int i = 0; i < 200; ++i) yes += h->BuffMgr->IsCanDontConsumeBullets() ? 1 : 0;
        EXPECT_EQ(yes, c.expectedTrue) << c.chance;
        EXPECT_EQ(b.context->random.DrawCount() - before, 200u);
    }
}

TEST(BuffFuncSkill, BeAttackCastWaitsForTheInterval) {
    BuffTables t;
    // The skill id is 0, so the test reads the timing from the random draws and the stored time
    // instead of from a cast.
    t.buffs = {FuncBuff(1, K::AttackedTriggerAttachSkill, {10000, 0, 2})};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    TestActor* attacker = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    auto* f = dynamic_cast<BuffFuncBeAttackTriggerSkill*>(h->BuffMgr->GetBuffItem(1)->Func());
    ASSERT_NE(f, nullptr);
    struct Impact {
        FP at;
        uint64_t draws;
    };
    const FP tenth = FP(1) / FP(10);
    // At 0.5 s the 2 s interval has not yet passed since time zero, at 2.5 s it has, and a tenth
    // later the wait has begun again. A hit inside the wait must not draw.
    for (const Impact& i : {Impact{FP::Half, 0}, Impact{FP(2) + FP::Half, 1}, Impact{FP(2) + FP::Half + tenth, 0}}) {
        b.StepUntil(i.at);
        // Taken from the clock after stepping, so the stored time is compared with the time the
        // battle really reached.
        const FP at = b.context->time;
        DamageInfo d;
        d.damage = 1;
        const uint64_t before = b.context->random.DrawCount();
        ActorEntityEventHelper::SendSkillImpacted(h, attacker, &d, nullptr, nullptr);
        EXPECT_EQ(b.context->random.DrawCount() - before, i.draws) << i.at.AsDouble();
        if (i.draws == 1) {
            EXPECT_EQ(f->m_lastTriggerTime, at);
        }
    }
}

TEST(BuffFuncSkill, ReliveAndAttributeLink) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::ReliveBuff, {5000}), FuncBuff(2, K::FuncBuffForAttrExtraAddAttr, {3, 1, 10, 4, 1, 2})};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    EXPECT_EQ(h->GetCmpt<ActorReliveCmpt>(), nullptr);
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    // Removed before the checks, because the revive component has to outlast the buff that granted
    // it.
    h->BuffMgr->RmvBuff(1);
    ASSERT_NE(h->GetCmpt<ActorReliveCmpt>(), nullptr);
    EXPECT_TRUE(h->GetCmpt<ActorReliveCmpt>()->CanRelive());

    const size_t lists = h->ActorData_().ImpactList().size();
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    h->BuffMgr->RmvBuff(2);
    // The one extra list must still be there although buff 2 has already been removed.
    EXPECT_EQ(h->ActorData_().ImpactList().size(), lists + 1);
    const auto* rules = h->ActorData_().AttrData().AttrCharacteristics();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->size(), 1u);
    EXPECT_EQ(rules->front().AttrID, 3u);
    EXPECT_EQ(rules->front().AttrValue, FP(10));
    EXPECT_EQ(rules->front().AddAttrID, 4u);
    EXPECT_EQ(rules->front().AddAttrType, 1u);
    EXPECT_EQ(rules->front().AddAttrValue, FP(2));
}

TEST(BuffFuncSkill, HeroWeaponSkills) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::ReloadCompleteRandomReplaceAtkSkill, {9001, 9002, 0, 3}),
               FuncBuff(2, K::AddHeroSecondSkillBuff, {801, 802, 803, 804, 805, 806})};
    BuffBattle b(t);
    // The level hears of every weapon change.
    RecordingVisualHost visuals;
    visuals.Register(*b.context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
    BattleSkillEditorLogic level(*b.context);
    b.context->logic = &level;
    // Returns the number of weapon change events since the previous call, because each call clears
    // the log. A call whose result is ignored just discards what came before.
    const auto skillChanges = [&] {
        level.FlushVisualEvent();
        const std::string change = "7:" + std::to_string(static_cast<int32_t>(EntityVisualEvent::LEVEL_HERO_SKILLCHANGER));
        const auto n = std::count(visuals.log.begin(), visuals.log.end(), change);
        visuals.log.clear();
        return n;
    };
    TestHero* hero = SpawnTestHero(b, 2);
    ASSERT_NE(hero, nullptr);
    HeroCompositeInfoCfg compose;
    // 500 is both the composed main skill and the weapon's present one, so seeing 500 again later
    // shows that the replacement was undone.
    compose.MainSkill = 500;
    hero->m_composeCfg = &compose;
    HeroSkill* weapon = hero->AttackCmpt()->MainSkill();
    weapon->SetSkillID(500);
    BuffManger& m = *hero->BuffMgr;
    m.AddBuff(1, hero, 0, 0, 0);
    skillChanges();
    ActorEntityEventHelper::SendReloadEndEvent(hero);
    // The pick is random, so either skill is accepted; the 0 in the parameters must not be picked.
    EXPECT_TRUE(weapon->SkillID() == 9001 || weapon->SkillID() == 9002) << weapon->SkillID();
    EXPECT_FALSE(weapon->CanChangeMagazinesNum);
    EXPECT_EQ(skillChanges(), 1);
    ActorEntityEventHelper::SendPlaySkillEvent(hero);
    ActorEntityEventHelper::SendPlaySkillEvent(hero);
    // Two casts in, the replacement must still hold; the third one ends it.
    EXPECT_NE(weapon->SkillID(), 500u);
    ActorEntityEventHelper::SendPlaySkillEvent(hero);
    EXPECT_EQ(weapon->SkillID(), 500u);
    EXPECT_TRUE(weapon->CanChangeMagazinesNum);
    EXPECT_EQ(skillChanges(), 1) << "the way back too";
    m.RmvBuff(1);

    // Second weapon by level: 1 to 4 by level, 5 and more the fifth.
    m.AddBuff(2, hero, 0, 0, 0);
    EXPECT_EQ(hero->AttackCmpt()->SecondSkillID(), 802u);
    hero->SetLevel(4);
    EXPECT_EQ(hero->AttackCmpt()->SecondSkillID(), 804u);
    hero->SetLevel(9);
    EXPECT_EQ(hero->AttackCmpt()->SecondSkillID(), 805u);
    // Level 0 matches no entry and leaves 805 in place, and so does removing the buff below.
    hero->SetLevel(0);
    EXPECT_EQ(hero->AttackCmpt()->SecondSkillID(), 805u);
    m.RmvBuff(2);
    EXPECT_EQ(hero->AttackCmpt()->SecondSkillID(), 805u);
    // compose and level are locals declared after the battle, so they are destroyed before it.
    // Both pointers are cleared here so that the battle's teardown cannot reach dead objects.
    hero->m_composeCfg = nullptr;
    b.context->logic = nullptr;
}

}  // namespace
}  // namespace BattleCore

namespace BattleCore {
namespace {

TEST(BuffFuncSkill, CastsByArrivalHitAndLevel) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::GetBuffPlaySkill, {701}), FuncBuff(2, K::AttackedTriggerAttachSkill, {10000, 702, 0}),
               FuncBuff(3, K::HeroLevelReplaceSkill, {711, 712, 713, 714, 715})};
    BuffBattle b(t);
    std::vector<uint32_t> casts;
    // Records the skill of each attempted cast and offers no target, so the ids alone show what
    // was cast.
    b.context->skillTargetSelector = [&casts](ActorEntity&, uint32_t skillId) -> ActorEntity* {
        casts.push_back(skillId);
        return nullptr;
    };
    TestHero* hero = SpawnTestHero(b, 2);
    TestActor* enemy = b.Monster();
    BuffManger& m = *hero->BuffMgr;
    m.AddBuff(1, hero, 0, 0, 0);
    EXPECT_EQ(casts, (std::vector<uint32_t>{701}));
    m.AddBuff(2, hero, 0, 0, 0);
    b.StepUntil(FP::Half);
    DamageInfo d;
    d.damage = 1;
    ActorEntityEventHelper::SendSkillImpacted(hero, enemy, &d, nullptr, nullptr);
    EXPECT_EQ(casts.back(), 702u);
    m.RmvBuff(2);
    casts.clear();
    m.AddBuff(3, hero, 0, 0, 0);
    hero->SetLevel(7);
    hero->SetLevel(0);
    // Level 2 casts 712 when the buff arrives, level 7 falls to the last entry, 715, and level 0
    // casts nothing.
    EXPECT_EQ(casts, (std::vector<uint32_t>{712, 715}));
    // A non-hero holder casts nothing by level.
    casts.clear();
    TestActor* plain = b.Hero();
    plain->BuffMgr->AddBuff(3, plain, 0, 0, 0);
    EXPECT_TRUE(casts.empty());
    // The selector refers to casts, which is destroyed before the battle, so it must not stay
    // installed.
    b.context->skillTargetSelector = nullptr;
}

}  // namespace
}  // namespace BattleCore
