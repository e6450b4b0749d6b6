/*
 * Runs whole battles from a seed and reduces each frame to one hash, so that two runs can be
 * compared frame by frame. Each scenario registers its skills and buffs, starts a battle, places
 * actors, then steps it, adding the frame's hash to a trace after the step. Its closing
 * expectations check that casts, summons and kills did occur, because equal traces of an idle
 * battle would show little. The tests then compare traces of equal and of different seeds, with
 * other battles run in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;
using R = SkillRepeatTriggleEvent;

// A frame's trace so far: the frame, the draws, the actor count, and each actor's place, HP,
// state and stacks of `buffs`.
Fnv ActorFrameHash(const CastBattle& b, std::initializer_list<int32_t> buffs) {
    // The hash depends on the order of the adds, so two runs holding the same actors in a
    // different list order give different hashes. Height is left out: a difference in y alone does
    // not show here.
    const BattleContext& ctx = *b.context;
    Fnv h;
    h.Add(static_cast<uint64_t>(b.frame));
    // The draw count exposes an extra or missing random draw in the frame where it happens, even
    // if no actor has changed yet.
    h.Add(ctx.random.DrawCount());
    h.Add(static_cast<uint64_t>(ctx.actorMgr->m_listActor.size()));
    for (ActorEntity* a : ctx.actorMgr->m_listActor) {
        h.Add(a->Position().x);
        h.Add(a->Position().z);
        h.Add(static_cast<uint64_t>(a->ActorData_().HP()));
        h.Add(static_cast<uint64_t>(a->CurrState()));
        for (int32_t id : buffs) h.Add(static_cast<uint64_t>(a->BuffMgr->GetBuffStackCount(id)));
    }
    return h;
}

// Skill 1: an attack with two drawn start clips, a self buff and a summon at a drawn spot.
// Skill 2: an attached charge that casts skill 3 or 4 on release. Skill 3 and 4: short attacks
// whose repeat elements add buffs and kill by chance on shoot events.
void AddSkills(CastBattle& b) {
    b.Buff(501, 0, FP(2));
    b.Buff(502, 0, Tenths(15));
    SkillDispData s1;
    SkillElemAnimation a = MainAnim(Tenths(6));
    // Both clip slots are selected with the same trigger id, so the start clip is a matter of a
    // draw. The clip's name goes into the trace later, which makes that draw visible.
    a.m_skill1AnimInfo.m_isSelect = true;
    a.m_skill1AnimInfo.m_triggerId = -1;
    a.m_skill2AnimInfo.m_isSelect = true;
    a.m_skill2AnimInfo.m_triggerId = -1;
    // emplace() creates the list anew and returns it. A second emplace() on the same member would
    // discard what was added before, so a skill with several elements of a kind must keep the
    // returned reference.
    s1.m_allElemAnimation.emplace().push_back(std::move(a));
    SkillElemBuff buff = Timed<SkillElemBuff>(E::TimeEvent, Tenths(2), E::TimeEvent, Tenths(3));
    buff.m_buffId = 501;
    s1.m_allElemBuff.emplace().push_back(std::move(buff));
    SkillElemSummonNpc summon = Timed<SkillElemSummonNpc>(E::AnimStopEvent, FP::Zero, E::NoneEvent, FP::Zero);
    summon.m_summonNpcCount = 1;
    summon.m_randomRange = FP(3);
    s1.m_allElemSummonNpc.emplace().push_back(std::move(summon));
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(s1), Tenths(6)).SkillCD = FP(1);

    SkillDispData s2;
    SkillElemEnergyStorage store;
    store.m_energyStorageTime = Tenths(7);
    store.m_incompleteSkillInfo = {};
    store.m_incompleteSkillInfo.m_realSkillID = 3;
    store.m_completePowerSkillInfo.m_realSkillID = 4;
    store.m_completePowerSkillInfo.m_eventID = 9;
    s2.m_allElemEnergyStorage.emplace().push_back(std::move(store));
    SkillElemBuff charged = Repeat<SkillElemBuff>(R::EnergyStorageEvent);
    // This 9 pairs with the event id of the complete release above, while the incomplete release
    // sets no id here. Change both together, or buff 502 loses its link to a full charge.
    charged.m_triggleRepeat.m_energyStorageId = 9;
    charged.m_buffId = 502;
    s2.m_allElemBuff.emplace().push_back(std::move(charged));
    b.Skill(2, SkillType::ATTACH_SKILL, std::move(s2));

    for (uint32_t id : {3u, 4u}) {
        SkillDispData s;
        s.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(3)));
        SkillElemBuff onHit = Repeat<SkillElemBuff>(R::ShootEvent);
        onHit.m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET;
        onHit.m_buffId = 501;
        s.m_allElemBuff.emplace().push_back(std::move(onHit));
        SkillElemSeckill kill = Repeat<SkillElemSeckill>(R::ShootEvent);
        // The one difference between the two skills: 0.1 for skill 3, the incomplete release, and
        // 0.3 for skill 4, the complete one.
        kill.m_randomRate = id == 3 ? Tenths(1) : Tenths(3);
        kill.m_triggerNeedTargeHpPercent = FP::Zero;
        s.m_allElemSeckill.emplace().push_back(std::move(kill));
        b.Skill(id, SkillType::ACTIVE_SKILL, std::move(s), Tenths(3));
    }
}

// Casts are driven by frame number and by the battle's own state, with nothing taken from a clock
// or an outside random source. A trace is therefore a function of the seed and the frame count,
// and has one entry per frame.
std::vector<uint64_t> RunScenario(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    AddSkills(b);
    b.Start();
    std::vector<TestActor*> heroes{b.Hero(testing::At(-2, 0)), b.Hero(testing::At(2, 0))};
    std::vector<TestActor*> monsters;
    for (int i = 0; i < 4; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, testing::At(i - 2, 6)));
    // Cast once, before the loop. The releases below look this attached play up again and use it
    // without a null check, so skill 2 has to stay attached for the whole run.
    CasterOf(heroes[1]).PlaySkill(2, nullptr, true, false);
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        SkillCaster& first = CasterOf(heroes[0]);
        if (first.CanPlaySkill(1)) first.PlaySkill(1, nullptr, true, false);
        // Fires on frames 24, 49, 74 and so on, which makes nine releases in 240 frames.
        if (f % 25 == 24) {
            SkillPlayData* charge = CasterOf(heroes[1]).FindAttachPlayData(2);
            // The cast is unchecked. It relies on the energy storage handle standing first in the
            // play's list, ahead of the handle of the buff element that skill 2 also has.
            static_cast<SkillEnergyStorageHandle*>(charge->m_handleList[0].get())->HandlePlaySkill(nullptr);
        }
        if (f % 7 == 3) {
            // A hit of the last released skill on a drawn monster.
            SkillTriggleShootData shot;
            // Drawn from the battle's own random, so this pick is part of the seeded sequence and
            // shifts the draws after it. The result indexes the vector directly, so the upper
            // bound has to be exclusive.
            TestActor* t = monsters[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(monsters.size())))];
            shot.Set(t, 0, TSVector::forward, nullptr);
            // The hit is raised under both ids because the loop does not track whether the last
            // release was skill 3 or 4.
            for (uint32_t id : {3u, 4u}) CasterOf(heroes[1]).RepeatTriggerMgr()->TriggerShootEvent(id, shot);
        }
        // Casts, releases and hits come before the step and the hash after it, so what they cause
        // in this frame lands in this frame's entry.
        b.Step();
        Fnv h = ActorFrameHash(b, {501, 502});
        for (TestActor* hero : heroes) {
            SkillCaster& c = CasterOf(hero);
            h.Add(static_cast<uint64_t>(c.CurrSkillId()));
            // The number of plays goes in ahead of their statuses, so a play that ends changes the
            // hash by more than a missing value.
            h.Add(static_cast<uint64_t>(c.RunningPlays().size()));
            for (SkillPlayData* p : c.RunningPlays()) h.Add(static_cast<uint64_t>(p->Status()));
            // std::hash promises equal results within one run of a program only. That is enough
            // for comparing traces with each other, but a trace must not be stored as an expected
            // constant.
            h.Add(static_cast<uint64_t>(std::hash<std::string>{}(hero->VisualRuntime->SkillAnimName())));
        }
        trace.push_back(h.h);
    }
    // The scenario did what it is for: summons, charged releases and kills.
    EXPECT_GT(b.context->actorMgr->m_listActor.size(), 8u);
    EXPECT_GT(b.Count(1, EntityVisualEvent::ACTOR_SKILL_PLAY), 10);
    int dead = 0;
    for (TestActor* m : monsters) dead += m->IsDied() ? 1 : 0;
    EXPECT_GT(dead, 0);
    return trace;
}

// Skill 5, attached to the hero: a timed pick of two enemies (shoot id 7) and a looping self event
// by chance (id 22). Its repeat elements chain on: hits of 7 pass on by chance as 8, which adds a buff
// and kills by chance; kills raise 21 or 22 by weighted lot (2 : 1) and pass the killed on as 6; 21 summons a
// monster, 22 scatters scene hits around the hero, which buff the hero.
void AddRuleSkill(CastBattle& b) {
    using Kind = SkillRuleEventType;
    b.Buff(503, 0, FP(1));
    SkillDispData d;
    // This reference, like the one to the buff list, points into d. The skill may be handed over
    // by std::move(d) only after the last element has been added.
    auto& rules = d.m_allRuleEvent.emplace();
    SkillElemRuleEvent pick = Timed<SkillElemRuleEvent>(E::TimeEvent, FP::Zero, E::NoneEvent, FP::Zero);
    pick.m_eventType = Kind::RuleSelectRandomEnemy;
    pick.m_selectRandomEnemy.m_outerLayerCallCnt = 0;
    pick.m_selectRandomEnemy.m_outerLayerDurTime = Tenths(4);
    pick.m_selectRandomEnemy.m_shootId = 7;
    pick.m_selectRandomEnemy.m_shootCnt = 2;
    rules.push_back(std::move(pick));
    SkillElemRuleEvent tick = Timed<SkillElemRuleEvent>(E::TimeEvent, FP::Zero, E::NoneEvent, FP::Zero);
    // This loop raises 22 by itself, without any kill, so the scene hits have a source even while
    // the rest of the chain is quiet.
    tick.m_eventType = Kind::RuleSelfTrigger;
    tick.m_selfTriggerEvent.m_loopType = SkillSelfTriggerLoopType::Loop;
    tick.m_selfTriggerEvent.m_intervalTime = Tenths(7);
    tick.m_selfTriggerEvent.m_randomRate = FP::Half;
    tick.m_selfTriggerEvent.m_triggerSelfId = 22;
    rules.push_back(std::move(tick));
    SkillElemRuleEvent pass = Repeat<SkillElemRuleEvent>(R::ShootEvent);
    pass.m_triggleRepeat.m_shootId = 7;
    pass.m_eventType = Kind::RuleHitRandomTriggerHit;
    pass.m_hitRandomTriggerHit.m_hpType = SkillElemRuleHPTriggerType::None;
    pass.m_hitRandomTriggerHit.m_random = Tenths(6);
    pass.m_hitRandomTriggerHit.m_shootId = 8;
    rules.push_back(std::move(pass));
    SkillElemRuleEvent onKill = Repeat<SkillElemRuleEvent>(R::KillTarget);
    onKill.m_triggleRepeat.m_shootId = -1;
    onKill.m_eventType = Kind::RuleSelfTrigger;
    onKill.m_selfTriggerEvent.m_rollType = SkillElemRuleRollType::MoreChooseOne;
    auto& lot = onKill.m_selfTriggerEvent.m_skillTriggerDataList.emplace();
    // Weights, not percentages: of three lots, 21 takes two on average and 22 one.
    for (auto [weight, id] : {std::pair{2, 21}, std::pair{1, 22}}) {
        SkillTriggerData& e = lot.emplace_back();
        e.m_triggerProbability = weight;
        e.m_triggerId = id;
    }
    rules.push_back(std::move(onKill));
    SkillElemRuleEvent passKilled = Repeat<SkillElemRuleEvent>(R::KillTarget);
    passKilled.m_triggleRepeat.m_shootId = -1;
    passKilled.m_eventType = Kind::RuleHitRandomTriggerHit;
    passKilled.m_hitRandomTriggerHit.m_random = FP::Half;
    // No element of this skill waits for shoot id 6, so this branch ends here instead of feeding
    // back into the chain.
    passKilled.m_hitRandomTriggerHit.m_shootId = 6;
    passKilled.m_hitRandomTriggerHit.m_triggerHP = FP::Zero;
    rules.push_back(std::move(passKilled));
    SkillElemRuleEvent ground = Repeat<SkillElemRuleEvent>(R::TriggerSelf);
    // Reached from two sides: the looping self event and the lot drawn on a kill both raise 22.
    ground.m_triggleRepeat.m_triggerSelfId = 22;
    ground.m_eventType = Kind::RuleHitGroundEvent;
    ground.m_triggerHitScene.m_shootId = 9;
    ground.m_triggerHitScene.m_range = FP(2);
    ground.m_triggerHitScene.m_triggerCount = FP(2);
    rules.push_back(std::move(ground));

    SkillElemBuff mark = Repeat<SkillElemBuff>(R::ShootEvent);
    mark.m_triggleRepeat.m_shootId = 8;
    mark.m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET;
    mark.m_buffId = 502;
    SkillElemBuff scene = Repeat<SkillElemBuff>(R::HitSceneEvent);
    scene.m_triggleRepeat.m_shootId = 9;
    scene.m_buffId = 503;
    // Two buff elements share the list, so the reference is kept and emplace() is called once.
    auto& buffs = d.m_allElemBuff.emplace();
    buffs.push_back(std::move(mark));
    buffs.push_back(std::move(scene));
    SkillElemSeckill kill = Repeat<SkillElemSeckill>(R::ShootEvent);
    kill.m_triggleRepeat.m_shootId = 8;
    // Comes after the 0.6 chance of passing 7 on as 8, so a hit of 7 ends in a kill at most about
    // 24 times in 100 (0.6 x 0.4).
    kill.m_randomRate = Tenths(4);
    kill.m_triggerNeedTargeHpPercent = FP::Zero;
    d.m_allElemSeckill.emplace().push_back(std::move(kill));
    SkillElemSummonNpc summon = Repeat<SkillElemSummonNpc>(R::TriggerSelf);
    summon.m_triggleRepeat.m_triggerSelfId = 21;
    summon.m_summonNpcCount = 1;
    summon.m_randomRange = FP(3);
    d.m_allElemSummonNpc.emplace().push_back(std::move(summon));
    b.Skill(5, SkillType::ATTACH_SKILL, std::move(d));
}

std::vector<uint64_t> RunRuleScenario(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    // AddRuleSkill registers buff 503 but also uses 502, so 502 has to be registered here.
    b.Buff(502, 0, Tenths(15));
    AddRuleSkill(b);
    b.Start();
    TestActor* hero = b.Hero();
    hero->SetIsAICanAttackState(true);
    for (int i = 0; i < 8; ++i) b.Monster(ActorEntitySide::SideDef, testing::At(i - 4, 5));
    CasterOf(hero).PlaySkill(5, nullptr, true, false);
    std::vector<uint64_t> trace;
    uint32_t lastId = 0;
    for (ActorEntity* a : b.context->actorMgr->m_listActor) lastId = std::max(lastId, a->ActorID);
    // Taken before the first step, so the placed hero and monsters do not count as summons.
    const uint32_t firstSummonId = lastId + 1;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        b.Step();
        // The highest id is followed every frame rather than read at the end, so a summoned actor
        // that has left the list by then still counts. This relies on ids rising by one per new
        // actor: from 9 to 14 is five summons.
        for (ActorEntity* a : ctx.actorMgr->m_listActor) lastId = std::max(lastId, a->ActorID);
        Fnv h = ActorFrameHash(b, {502, 503});
        trace.push_back(h.h);
    }
    // The chain ran: monsters were killed and summoned.
    const int summoned = static_cast<int>(lastId + 1 - firstSummonId);
    int alive = 0;
    for (ActorEntity* a : b.context->actorMgr->m_listActor) alive += a->IsDied() ? 0 : 1;
    EXPECT_GT(summoned, 0);
    // Nine actors were placed, so the left side is the number no longer alive. With 5 summons and
    // 8 alive it is 14 - 8 = 6, more than 5. The check holds exactly when fewer than nine are
    // alive.
    EXPECT_GT(9 + summoned - alive, summoned);
    EXPECT_GT(b.context->random.DrawCount(), 100u);
    return trace;
}

TEST(CastDeterminism, ChainedRuleEventsGiveTheSameTrace) {
    // The trace is compared as a whole vector, so the first differing index is the frame where two
    // runs part.
    const auto first = RunRuleScenario(21, 300);
    EXPECT_EQ(RunRuleScenario(21, 300), first);
    // The trace is dropped. The run is there to disturb any state that outlives a battle, which
    // would then show in the last comparison.
    RunScenario(11, 240);  // another kind of battle in between
    EXPECT_NE(RunRuleScenario(22, 300), first);
    EXPECT_EQ(RunRuleScenario(21, 300), first);
}

TEST(CastDeterminism, CastsChargesAndRepeatElementsGiveTheSameTrace) {
    const auto first = RunScenario(11, 240);
    EXPECT_EQ(RunScenario(11, 240), first);
    // Guards the equality checks: a trace that did not react to the seed would pass them without
    // proving anything. One differing frame is enough.
    EXPECT_NE(RunScenario(12, 240), first);
    EXPECT_EQ(RunScenario(11, 240), first);
}

}  // namespace
}  // namespace BattleCore
