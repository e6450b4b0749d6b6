/*
 * Casts skills in small built battles, moves time by steps or by hand, and checks the state of
 * caster, cast and actor. The tests register their skills, call Start, create the actors and then
 * play; the results are read from the caster's public lists or from the handles of a cast. A
 * pointer to a cast record is good until the step that sweeps it, so the checks on it come before
 * that step. The first group covers queueing, refusal, cooldowns and trigger passes, the second
 * the length and choice of animations, and the last the energy store's charge and release.
 */
#include "battle/skill/SkillCaster.h"

#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;
using St = SkillPlayStatus;
using H = SkillElementStatus;

// An active skill whose main animation lasts `anim` and whose effect lives until `effectStop`.
SkillDispData AnimAndEffect(FP anim, FP effectStop) {
    SkillDispData d;
    d.m_allElemAnimation.emplace();
    d.m_allElemAnimation->push_back(MainAnim(anim));
    d.m_allElemEffect.emplace();
    // An effect that outlasts the animation gives the cast a back phase: with 0.5 and 0.8 it lies
    // between those two times.
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, FP::Zero, E::TimeEvent, effectStop));
    return d;
}

// The animation is the single handle, so its stop leaves nothing alive and the cast goes from the
// front phase straight to PlayingToFree.
SkillDispData AnimOnly(FP anim) {
    SkillDispData d;
    d.m_allElemAnimation.emplace();
    d.m_allElemAnimation->push_back(MainAnim(anim));
    return d;
}

// Run for a hero and a monster, because the facing stored with a queued request is restored for
// heroes alone.
TEST(SkillCaster, QueuedRequestStartsWhenTheFrontEndsAndHeroesTurnBack) {
    for (const bool hero : {true, false}) {
        CastBattle b(1234, 10);
        b.Skill(1, SkillType::ACTIVE_SKILL, AnimAndEffect(FP::Half, Tenths(8)));
        b.Skill(2, SkillType::ACTIVE_SKILL, AnimOnly(Tenths(3)));
        b.Start();
        ActorEntity* a = hero ? static_cast<ActorEntity*>(b.Hero()) : b.Monster();
        SkillCaster& c = CasterOf(a);
        a->SetForward(TSVector::right);
        c.PlaySkill(1, nullptr, true, false);
        EXPECT_EQ(c.CurrSkillId(), 1u);
        EXPECT_EQ(a->CurrState(), ActorStateID::Skill);
        EXPECT_FALSE(c.IsBusySkill());
        EXPECT_TRUE(c.IsHaveSkillToPlay());

        // The actor faces left for the request and right again afterwards, so a restored facing
        // can be told from an unchanged one.
        a->SetForward(TSVector::left);
        c.PlaySkill(2, nullptr, true, false);
        ASSERT_EQ(c.WaitingRequests().size(), 1u);
        EXPECT_EQ(c.WaitingRequests()[0].m_skillForward, TSVector::left);
        EXPECT_TRUE(c.IsBusySkill());
        a->SetForward(TSVector::right);

        // Still valid after the loop: the effect keeps the first cast in its list until 0.8 s.
        SkillPlayData* first = c.CurrPlayData();
        while (c.CurrSkillId() == 1) b.Step();
        // The front ended at 0.5 s; the second skill started in the next step while the first runs
        // its back phase (monsters update on every other frame).
        if (hero) {
            // The pass of frame 5 ends the front after that step has already checked the current
            // cast, so the slot is released and refilled in frame 6.
            EXPECT_EQ(b.frame, 6u);
        }
        EXPECT_EQ(c.CurrSkillId(), 2u);
        ASSERT_EQ(c.RunningPlays().size(), 2u);
        EXPECT_EQ(c.RunningPlays()[0], first);
        EXPECT_EQ(first->Status(), St::PlayingBack);
        if (hero) {
            EXPECT_EQ(first->m_startBackTime, b.context->deltaTime * FP(5));
        }
        // The hero is back to the facing of the request; the monster keeps the one it had when the
        // skill started.
        EXPECT_EQ(a->Forward(), hero ? TSVector::left : TSVector::right);
        EXPECT_FALSE(c.HaveWaitingSkillPlay());
    }
}

// A caster left idle for a while takes up a skill played on it as one that never was: the skill and
// the request queued behind it take the same steps.
TEST(SkillCaster, AnIdleCasterTakesUpAPlayedSkill) {
    std::vector<int32_t> stepsTaken;
    // No idle step is the reference; the other two let FixedUpdate run with nothing to do, where
    // it switches the caster's updates off. PlaySkill has to switch them on again.
    for (const int idle : {0, 1, 4}) {
        CastBattle b(1234, 10);
        b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(Tenths(3)));
        b.Skill(2, SkillType::ACTIVE_SKILL, AnimOnly(Tenths(2)));
        b.Start();
        TestActor* h = b.Hero();
        SkillCaster& c = CasterOf(h);
        for (int i = 0; i < idle; ++i) b.Step();
        c.PlaySkill(1, nullptr, true, false);
        c.PlaySkill(2, nullptr, true, false);
        int32_t steps = 0;
        // The limit of 100 ends the loop even if the caster never wakes, and the check below then
        // fails instead of the test hanging.
        for (; steps < 100 && c.IsHaveSkillToPlay(); ++steps) b.Step();
        EXPECT_FALSE(c.IsHaveSkillToPlay()) << idle;
        stepsTaken.push_back(steps);
    }
    // Guards against an empty pass: equal counts would prove nothing if both skills were dropped
    // at once.
    EXPECT_GT(stepsTaken[0], 2);
    EXPECT_EQ(stepsTaken, std::vector<int32_t>(3, stepsTaken[0]));
}

TEST(SkillCaster, BusyNeedsACastAndAQueuedRequest) {
    CastBattle b;
    b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half));
    b.Start();
    SkillCaster& c = CasterOf(b.Monster());
    // A blank request is put straight into the list with no cast running, which separates the two
    // halves of the condition. No step follows, as taking up a request with skill id 0 would hit
    // the assertion in PlaySkill.
    c.m_waitNextSkillPlayDataList.emplace_back();
    EXPECT_FALSE(c.IsBusySkill());
    EXPECT_TRUE(c.IsHaveSkillToPlay());
    EXPECT_TRUE(c.HaveWaitingSkillPlay());
}

TEST(SkillCaster, StopSkillKeepsTheQueue) {
    CastBattle b(1234, 10);
    b.Skill(1, SkillType::ACTIVE_SKILL, AnimAndEffect(FP(2), FP(3)));
    b.Skill(2, SkillType::ACTIVE_SKILL, AnimOnly(FP(1)));
    b.Start();
    TestActor* m = b.Hero();
    SkillCaster& c = CasterOf(m);
    c.PlaySkill(1, nullptr, true, false);
    c.PlaySkill(2, nullptr, true, false);
    SkillPlayData* first = c.CurrPlayData();
    // Stopped before any step, while the animation and the effect are both running from the first
    // pass inside PlaySkill.
    c.StopSkill();
    EXPECT_EQ(first->Status(), St::PlayingToFree);
    EXPECT_EQ(c.CurrSkillId(), 1u);  // current until the next step
    for (const auto& h : first->m_handleList) EXPECT_EQ(h->Status, H::ELEM_STATUS_STOP);
    // One step does it all: it drops the current cast, frees its record and starts the queued
    // skill, which is why a single play is left. The pointer first must not be read from here on.
    b.Step();
    EXPECT_EQ(c.CurrSkillId(), 2u);
    EXPECT_EQ(c.RunningPlays().size(), 1u);
    // The finished cast took the actor out of the state and the queued one brought it back within
    // the same step.
    EXPECT_EQ(m->CurrState(), ActorStateID::Skill);
}

TEST(SkillCaster, CooldownFromConfigOrAttackSpeed) {
    struct Case {
        FP skillCD;
        FP atkSpeed;
        FP expect;
    };
    // In order: a config cooldown is used as it is; with config and attack speed both zero an
    // entry of length zero is still written; with no config cooldown the attack speed of 0.5
    // becomes the length.
    for (const Case& k : {Case{Tenths(15), FP::Zero, Tenths(15)}, Case{FP::Zero, FP::Zero, FP::Zero},
                          Case{FP::Zero, FP::Half, FP::Half}}) {
        CastBattle b;
        b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(Tenths(1))).SkillCD = k.skillCD;
        b.Start();
        TestActor* m = b.Monster();
        // The base data is written directly, so it has to be marked dirty before the cast reads
        // the attack speed from it.
        m->ActorData_().BaseData().SourceAtkSpeed = k.atkSpeed;
        m->ActorData_().MarkBaseImpactDirty();
        SkillCaster& c = CasterOf(m);
        // A start time other than zero shows that the entry is stamped with the battle's clock.
        b.context->time = FP(2);
        c.PlaySkill(1, nullptr, true, false);
        ASSERT_EQ(c.m_skillCDMap.at(1).m_cdTime, k.expect);
        EXPECT_EQ(c.m_skillCDMap.at(1).m_startTime, FP(2));
        // A zero cooldown has no moment before its end at which the skill would be blocked, so
        // that case goes directly to the check at the end.
        if (k.expect > FP::Zero) {
            // Just before the end the skill is blocked, exactly at the end it is free. Both
            // queries are asked at both moments, since they have to stay opposites.
            b.context->time = FP(2) + k.expect - FP::Precision;
            EXPECT_FALSE(c.CanPlaySkill(1));
            EXPECT_TRUE(c.IsSkillInCD(1));
        }
        b.context->time = FP(2) + k.expect;
        EXPECT_TRUE(c.CanPlaySkill(1));
        EXPECT_FALSE(c.IsSkillInCD(1));
        EXPECT_TRUE(c.CanPlaySkill(99));  // no entry
    }
}

TEST(SkillCaster, StateGateRefusesSilentlyUnlessStateIsNotNeeded) {
    CastBattle b;
    b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half)).SkillCD = FP(3);
    b.Start();
    TestActor* m = b.Monster();
    SkillCaster& c = CasterOf(m);
    // A stunned actor does not follow the cast event into the Skill state, and that is what the
    // gate tests.
    ActorEntityEventHelper::SendStateEvent(m, ActorStateEvent::Actor_Enter_Stun);
    ASSERT_EQ(m->CurrState(), ActorStateID::Stun);
    c.PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(c.CurrSkillId(), 0u);
    // An empty map shows that the refusal came before the cooldown was set, so the skill can be
    // tried again at once.
    EXPECT_TRUE(c.m_skillCDMap.empty());
    // The same request without the need for the state goes through: the cast and its cooldown
    // start while the actor remains stunned.
    c.PlaySkill(1, nullptr, false, false);
    EXPECT_EQ(c.CurrSkillId(), 1u);
    EXPECT_EQ(m->CurrState(), ActorStateID::Stun);
    EXPECT_TRUE(c.IsSkillInCD(1));
}

TEST(SkillCaster, HeroSecondSkillBypassesTheStateGate) {
    CastBattle b;
    b.tables.Hero(7001, 1);
    b.tables.Compose(7001, 1, 0);
    b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half));
    b.Skill(2, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half));
    b.Start();
    // A real HeroEntity is needed, because the caster finds the second skill's id in the hero's
    // attack component. The factory must be in place before CreateActorEntity is called.
    b.context->actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData&) -> std::unique_ptr<ActorEntity> {
        return std::make_unique<HeroEntity>(ctx);
    });
    HeroCreateParam p;
    p.heroID = 7001;
    p.heroStar = 1;
    p.mergeLv = 1;
    auto* hero = static_cast<HeroEntity*>(
        b.context->actorMgr->CreateActorEntity(ActorEntityCreateData::CreateHeroCreateData(*b.context, p, nullptr)));
    ASSERT_NE(hero, nullptr);
    hero->AttackCmpt()->SetSecondSkillID(2);
    ActorEntityEventHelper::SendStateEvent(hero, ActorStateEvent::Actor_Enter_Stun);
    ASSERT_NE(hero->CurrState(), ActorStateID::Skill);
    SkillCaster& c = CasterOf(hero);
    // Both requests ask for the skill state and the hero is in another one for both, so the id set
    // as second skill is all that sets them apart.
    c.PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(c.CurrSkillId(), 0u);
    c.PlaySkill(2, nullptr, true, false);
    EXPECT_EQ(c.CurrSkillId(), 2u);
}

TEST(SkillCaster, TargetIsLockedAndBecomesTheActorsTarget) {
    CastBattle b;
    b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half));
    b.Start();
    TestActor* hero = b.Hero();
    TestActor* enemy = b.Monster(ActorEntitySide::SideDef, testing::At(3, 4));
    ActorEntity* chosen = nullptr;
    // The selector reads chosen by reference. It stays null during the first cast, so the enemy
    // found there can only come from the argument.
    b.context->skillTargetSelector = [&](ActorEntity&, uint32_t) { return chosen; };
    SkillCaster& c = CasterOf(hero);
    c.PlaySkill(1, enemy, true, false);
    TSVector pos;
    ASSERT_TRUE(c.CurrPlayData()->TryGetFireTargetPos(pos));
    EXPECT_EQ(pos, testing::At(3, 4));
    ASSERT_TRUE(c.CurrPlayData()->TryGetDestPosition(pos));
    EXPECT_EQ(pos, testing::At(3, 4));
    EXPECT_EQ(hero->Target(), enemy);

    // Without a target the selector picks one.
    c.StopSkill();
    // The step releases the slot; without it the next request would be queued and CurrPlayData
    // would still be the stopped cast.
    b.Step();
    chosen = enemy;
    enemy->SetPosition(testing::At(1, 1));
    c.PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(c.CurrPlayData()->m_targetActor, enemy);
}

TEST(SkillCaster, TriggerPassesAndTheAnimationStopEvent) {
    CastBattle b(1234, 10);
    SkillDispData d = AnimOnly(FP::Half);
    d.m_allElemEffect.emplace();
    // 0: 0.2 to 0.3; 1: from the animation's end, for one step; 2: from the end to 1 s.
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, Tenths(2), E::TimeEvent, Tenths(3)));
    // With NoneEvent as its stop this effect ends in the first pass after its start.
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::AnimStopEvent, FP::Zero, E::NoneEvent, FP::Zero));
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::AnimStopEvent, FP::Zero, E::TimeEvent, FP(1)));
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d));
    b.Start();
    TestActor* m = b.Hero();
    SkillCaster& c = CasterOf(m);
    c.PlaySkill(1, nullptr, true, false);
    SkillPlayData* p = c.CurrPlayData();
    ASSERT_EQ(p->m_handleList.size(), 4u);
    auto status = [&](size_t i) { return p->m_handleList[i]->Status; };
    EXPECT_EQ(p->m_animHandle, p->m_handleList[0].get());
    EXPECT_EQ(status(0), H::ELEM_STATUS_RUN);
    // One handle runs and three wait, each of these with a start trigger, so all four count.
    EXPECT_EQ(c.GetRunningElemNum(*p), 4);

    struct Row {
        uint32_t frame;
        St st;
        H anim, e0, e1, e2;
    };
    // Steps last 0.1 s, so frame 2 is 0.2 s, where the first effect starts, and frame 3 is 0.3 s,
    // where it stops. In frame 5 the animation ends at 0.5 s and the nested pass starts both
    // waiting effects in that same step. Frame 6 stops the one without a stop trigger, and frame
    // 10, at 1 s, stops the last.
    const Row rows[] = {
        {1, St::PlayingFront, H::ELEM_STATUS_RUN, H::ELEM_STATUS_INIT, H::ELEM_STATUS_INIT, H::ELEM_STATUS_INIT},
        {2, St::PlayingFront, H::ELEM_STATUS_RUN, H::ELEM_STATUS_RUN, H::ELEM_STATUS_INIT, H::ELEM_STATUS_INIT},
        {3, St::PlayingFront, H::ELEM_STATUS_RUN, H::ELEM_STATUS_STOP, H::ELEM_STATUS_INIT, H::ELEM_STATUS_INIT},
        {5, St::PlayingBack, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP, H::ELEM_STATUS_RUN, H::ELEM_STATUS_RUN},
        {6, St::PlayingBack, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP, H::ELEM_STATUS_RUN},
        // The pass that stops the last handle finds none alive.
        {10, St::PlayingToFree, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP, H::ELEM_STATUS_STOP},
    };
    // The rows leave out frames in which nothing changes; the loop steps up to the next listed
    // one.
    for (const Row& r : rows) {
        while (b.frame < r.frame) b.Step();
        SCOPED_TRACE(r.frame);
        EXPECT_EQ(p->Status(), r.st);
        EXPECT_EQ(status(0), r.anim);
        EXPECT_EQ(status(1), r.e0);
        EXPECT_EQ(status(2), r.e1);
        EXPECT_EQ(status(3), r.e2);
    }
    // The front ended at frame 5: the actor left the skill state in the next step.
    EXPECT_EQ(m->CurrState(), ActorStateID::Idle);
    EXPECT_EQ(c.CurrSkillId(), 0u);
    // Frame 11 sweeps the record that frame 10 marked, so p is not to be used after it.
    b.Step();
    EXPECT_TRUE(c.RunningPlays().empty());
}

TEST(SkillCaster, AnUnknownTriggerEventIsNamedByItsNumber) {
    // Design data may carry an event kind the build does not know: a warning, not a crash.
    CastBattle b(1234, 10);
    const E unknown = static_cast<E>(9);
    SkillDispData d = AnimOnly(FP::Half);
    d.m_allElemEffect.emplace();
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(unknown, FP::Zero, E::NoneEvent, FP::Zero));
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d));
    b.Start();
    SkillCaster& c = CasterOf(b.Hero());
    c.PlaySkill(1, nullptr, true, false);
    SkillPlayData* p = c.CurrPlayData();
    ASSERT_NE(p, nullptr);
    LogWatch log;
    // Raised by hand, because the caster's own steps send time passes. The effect's start trigger
    // carries the same value, so the kinds match and the check gets as far as its warning.
    c.TriggleEvent(*p, unknown);
    EXPECT_TRUE(log.Contains("invalid skill triggle event type: 9 SkillId[1]"));
}

TEST(SkillCaster, CastWithoutHandlesIsFreedByTheNextStep) {
    CastBattle b;
    // Empty display data is valid and gives a cast without handles. The first pass, inside
    // PlaySkill, finds nothing alive and marks the cast, but the record remains listed until a
    // step sweeps it.
    b.Skill(1, SkillType::ACTIVE_SKILL, SkillDispData());
    b.Start();
    SkillCaster& c = CasterOf(b.Hero());
    c.PlaySkill(1, nullptr, true, false);
    ASSERT_EQ(c.RunningPlays().size(), 1u);
    EXPECT_EQ(c.RunningPlays()[0]->Status(), St::PlayingToFree);
    b.Step();
    EXPECT_TRUE(c.RunningPlays().empty());
    EXPECT_EQ(c.CurrSkillId(), 0u);
}

TEST(SkillCaster, AttachedSkillStartsEverythingOnceAndRunsUntilStopped) {
    CastBattle b;
    SkillDispData d = AnimOnly(FP::Half);  // no animation handle in an attached cast
    d.m_allElemEffect.emplace();
    // Neither start trigger would fire at the moment of the cast: one waits for an animation's
    // end, the other for 5 s. Both handles running right after PlaySkill shows that an attached
    // cast ignores them.
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::AnimStopEvent, FP::Zero, E::TimeEvent, Tenths(1)));
    d.m_allElemEffect->push_back(Timed<SkillElemEffect>(E::TimeEvent, FP(5), E::TimeEvent, FP(6)));
    // The config names a cooldown of 9, so the empty map below shows that attached skills do not
    // set one.
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d)).SkillCD = FP(9);
    b.Start();
    TestActor* m = b.Hero();
    SkillCaster& c = CasterOf(m);
    c.PlaySkill(1, nullptr, true, false);
    SkillPlayData* p = c.FindAttachPlayData(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Status(), St::PlayingBack);
    EXPECT_EQ(c.CurrSkillId(), 0u);
    EXPECT_TRUE(c.m_skillCDMap.empty());
    EXPECT_EQ(m->CurrState(), ActorStateID::Idle);
    ASSERT_EQ(p->m_handleList.size(), 2u);
    for (const auto& h : p->m_handleList) EXPECT_EQ(h->Status, H::ELEM_STATUS_RUN);

    c.PlaySkill(1, nullptr, true, false);  // runs once
    EXPECT_EQ(c.RunningPlays().size(), 1u);
    // At 7 s both stop times, 0.1 and 6, are well past.
    b.StepUntil(FP(7));  // no passes: nothing stops
    for (const auto& h : p->m_handleList) EXPECT_EQ(h->Status, H::ELEM_STATUS_RUN);

    c.StopAttachSkill(1);
    // The record is still in the list at this point but marked PlayingToFree, and the search
    // passes over such records.
    EXPECT_EQ(c.FindAttachPlayData(1), nullptr);
    b.Step();
    EXPECT_TRUE(c.RunningPlays().empty());
}

TEST(SkillCaster, SwitchLevelElementsAndRefusedSkills) {
    CastBattle b;
    SkillDispData d = AnimOnly(FP::Half);
    // Two default effects: the first has no condition, the second asks for switch 3.
    d.m_allElemEffect.emplace(2);
    (*d.m_allElemEffect)[1].m_isUseSwitchLevel = true;
    (*d.m_allElemEffect)[1].m_switchParam.m_switchID = 3;
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d));
    // The config exists but points to display data that does not, so this request fails later than
    // the one for skill 77, which has no config at all. Neither leaves a current cast or a
    // cooldown.
    b.Skill(2, SkillType::ACTIVE_SKILL, AnimOnly(FP::Half)).SkillDispID = 404;  // no display data
    b.Start();
    TestActor* m = b.Hero();
    SkillCaster& c = CasterOf(m);
    c.PlaySkill(77, nullptr, true, false);  // no config
    c.PlaySkill(2, nullptr, true, false);
    EXPECT_EQ(c.CurrSkillId(), 0u);
    EXPECT_TRUE(c.m_skillCDMap.empty());

    c.PlaySkill(1, nullptr, true, false);
    // The animation and the unconditional effect; the switched one was left out when the handles
    // were built.
    EXPECT_EQ(c.CurrPlayData()->m_handleList.size(), 2u);
    c.StopSkill();
    b.Step();
    // Bit 2 is enough for switch 3. The level is read while a cast is being built, hence the stop
    // and the step before it and the new cast after it.
    m->SkillDispSwitchLevel = 1 << 2;
    c.PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(c.CurrPlayData()->m_handleList.size(), 3u);
}

TEST(SkillCaster, PlayAnnouncesTheCastToThePresentation) {
    CastBattle b;
    b.Skill(1, SkillType::ACTIVE_SKILL, SkillDispData());
    b.Start();
    TestActor* m = b.Hero();
    int plays = 0;
    m->Event->AddEventListener(EventId(ActorEntityEventType::PlaySkill), EventCallback::Bind<>(&plays, 1, [&] { ++plays; }),
                               &plays);
    CasterOf(m).PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(b.Count(1, EntityVisualEvent::ACTOR_SKILL_PLAY), 1);
    // The skill has no elements, so this one step frees the cast and its visual object is taken
    // down with it.
    b.Step();
    EXPECT_EQ(b.Count(1, EntityVisualEvent::ACTOR_SKILL_DESTROY), 1);
    // One cast took one id, which moved the next one on to 2.
    EXPECT_EQ(b.context->m_nextSkillGID, 2u);
}

// ---- animation --------------------------------------------------------------------------------

TEST(SkillAnimation, RateAndLengthFollowTheAttackInterval) {
    struct Case {
        FP clip, attackCD, atkSpeed;
        int32_t initAtkSpeed;
        FP rate, length;
    };
    // A clip shorter than the interval plays at rate 1 for its own length: 0.3 stays 0.3. A longer
    // one is sped up to fit: 0.8 in 0.5 gives rate 1.6 and length 0.5. In the third case the
    // attack speed of 1 shortens the length to 1, so the clip of 2 plays at rate 2. The expected
    // values are written as fixed-point operations because the comparison is exact and rounding
    // has to match.
    const Case cases[] = {
        {Tenths(3), FP::Half, FP::Zero, 0, FP(1), Tenths(3)},
        {Tenths(8), FP::Half, FP::Zero, 0, Tenths(8) / FP::Half, FP::Half},
        {FP(2), FP(2), FP(1), 0, FP(2), FP(2) * (FP(1) / FP(2))},
        // 1 + InitAtkSpeed at 0 counts as 0.01.
        {FP(8), FP(1) / FP(100), FP::Zero, -1, FP(8) / (FP(1) / FP(100) * (FP(1) / FP::EN2)),
         FP(1) / FP(100) * (FP(1) / FP::EN2)},
    };
    for (const Case& k : cases) {
        CastBattle b;
        b.Skill(1, SkillType::ACTIVE_SKILL, AnimOnly(k.clip), k.attackCD);
        b.Start();
        TestActor* m = b.Monster();
        m->ActorData_().BaseData().SourceAtkSpeed = k.atkSpeed;
        m->ActorData_().BaseData().InitAtkSpeed = k.initAtkSpeed;
        m->ActorData_().MarkBaseImpactDirty();
        CasterOf(m).PlaySkill(1, nullptr, false, false);
        const SkillAnimationHandle& h = *CasterOf(m).CurrPlayData()->m_animHandle;
        SCOPED_TRACE(k.clip.AsFloat());
        EXPECT_EQ(h.m_curAddRate, k.rate);
        EXPECT_EQ(h.m_animTime, k.length);
        // The stop trigger carries the adjusted length, so the front phase ends with the animation
        // as it is played and not with the raw clip.
        EXPECT_EQ(h.GetStopTriggleParam()->m_eventTime, k.length);
    }
}

TEST(SkillAnimation, StartAnimationDrawsOnceAndRepeatAnimationsMatchTheirId) {
    CastBattle b;
    SkillDispData d = AnimOnly(FP(1));
    SkillElemAnimation& a = (*d.m_allElemAnimation)[0];
    a.m_skill2AnimInfo.m_isSelect = true;
    // The info with id -1 is the one used when the cast starts; the one with id 4 waits for an
    // event of that number.
    a.m_skill2AnimInfo.m_triggerId = -1;
    a.m_skill3AnimInfo.m_isSelect = true;
    a.m_skill3AnimInfo.m_triggerId = 4;
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d), FP(1));
    b.Start();
    TestActor* m = b.Monster();
    // Draws are compared with the count before the cast, so those made during setup do not matter.
    const uint64_t before = b.context->random.DrawCount();
    CasterOf(m).PlaySkill(1, nullptr, true, false);
    EXPECT_EQ(b.context->random.DrawCount(), before + 1);
    EXPECT_EQ(m->VisualRuntime->SkillAnimName(), "skill2");

    SkillPlayData& p = *CasterOf(m).CurrPlayData();
    p.TriggerSelfEvent(5);  // no info with that id: no draw
    EXPECT_EQ(b.context->random.DrawCount(), before + 1);
    p.TriggerSelfEvent(4);
    EXPECT_EQ(b.context->random.DrawCount(), before + 2);
    EXPECT_EQ(m->VisualRuntime->SkillAnimName(), "skill3");
    b.StepUntil(FP(1) + Tenths(1));  // the repeat animation's timer has cleared it
    EXPECT_EQ(m->VisualRuntime->SkillAnimName(), "");
}

// ---- energy store -----------------------------------------------------------------------------

struct EnergyCase : ::testing::Test {
    // Skill 10 is attached, so its store starts charging inside PlaySkill and goes on until
    // stopped. Skills 11 and 12 stand for the early and the full release; they have no elements,
    // since it is enough to see which one becomes current.
    void SetUp() override {
        SkillDispData d;
        SkillElemEnergyStorage e;
        e.m_energyStorageTime = Tenths(2);
        e.m_incompleteSkillInfo.m_realSkillID = 11;
        e.m_incompleteSkillInfo.m_eventID = 1;
        e.m_completePowerSkillInfo.m_realSkillID = 12;
        e.m_completePowerSkillInfo.m_eventID = 2;
        d.m_allElemEnergyStorage.emplace();
        d.m_allElemEnergyStorage->push_back(std::move(e));
        // The repeat elements of the store's skill listen to its events.
        d.m_allElemSound.emplace();
        for (int32_t id : {1, 2}) {
            // Repeat elements get no handle in the cast, so the store is the first in the handle
            // list even though sounds are built before energy stores.
            SkillElemSound s = testing::Repeat<SkillElemSound>(SkillRepeatTriggleEvent::EnergyStorageEvent);
            s.m_triggleRepeat.m_energyStorageId = id;
            d.m_allElemSound->push_back(std::move(s));
        }
        b.Skill(10, SkillType::ATTACH_SKILL, std::move(d));
        b.Skill(11, SkillType::ACTIVE_SKILL, SkillDispData());
        b.Skill(12, SkillType::ACTIVE_SKILL, SkillDispData());
        b.Start();
        m = b.Monster();
        SkillRepeatVisualInterface& v = *CasterOf(m).RepeatTriggerMgr()->VisualInter;
        // Installed before the cast, because the store raises its first event while it starts. The
        // list records 1 for the incomplete event and 2 for the complete one.
        v.OnEnergyStorageTrigger = [this](uint32_t gid, uint32_t) { events.push_back(gid == 1 ? 1 : 2); };
        CasterOf(m).PlaySkill(10, nullptr, true, false);
        store = static_cast<SkillEnergyStorageHandle*>(CasterOf(m).FindAttachPlayData(10)->m_handleList[0].get());
    }
    CastBattle b{1234, 10};
    TestActor* m = nullptr;
    SkillEnergyStorageHandle* store = nullptr;
    std::vector<int> events;
};

TEST_F(EnergyCase, ChargesEveryFrameAndRaisesBothEventsWhenFull) {
    using S = SkillEnergyStorageHandle::StorageState;
    EXPECT_EQ(store->CurChargeState(), S::Charging);
    EXPECT_EQ(events, (std::vector<int>{1}));
    b.Step();
    b.Step();
    EXPECT_EQ(store->CurChargeState(), S::Charging);  // 0.2 is not above 0.2
    b.Step();
    EXPECT_EQ(store->CurChargeState(), S::Charged);
    // The first entry comes from the start and the next three from the ticks. The third tick
    // brings the time to 0.3, above 0.2, so it adds its own 1 and then the 2 of the change to
    // Charged.
    EXPECT_EQ(events, (std::vector<int>{1, 1, 1, 1, 2}));
    b.Step();
    EXPECT_EQ(events.size(), 5u);  // charged: no more events

    // A full release casts skill 12, clears the stored time and returns to Charging, and that
    // change raises the incomplete event again.
    store->HandlePlaySkill(nullptr);
    EXPECT_EQ(CasterOf(m).CurrSkillId(), 12u);
    EXPECT_EQ(store->m_curEnergyStorageTime, FP::Zero);
    EXPECT_EQ(events.back(), 1);  // back to charging
}

TEST_F(EnergyCase, ReleaseWhileChargingCastsTheOtherSkillWithoutAStateEvent) {
    b.Step();
    // Counted after one tick, so the comparison below sees just what the release adds.
    const size_t n = events.size();
    store->HandlePlaySkill(nullptr);
    EXPECT_EQ(CasterOf(m).CurrSkillId(), 11u);
    EXPECT_EQ(store->m_curEnergyStorageTime, FP::Zero);
    // The store was charging and still is, so the setter finds no change and stays silent; the
    // time alone starts over.
    EXPECT_EQ(events.size(), n);
}

}  // namespace
}  // namespace BattleCore
