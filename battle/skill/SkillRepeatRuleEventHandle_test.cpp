/*
 * Runs the repeating rule element inside a small simulated battle and checks what it raises, when,
 * and with how many random draws. RepeatRuleBattle builds a skill from one rule, casts it and
 * hands out the caster's repeat manager; the tests fire events through that manager and then read
 * the recorded shoot and self events. Setup leaves the battle at frame 10 and ten frames make a
 * second, which is where the expected frame numbers come from. Table-driven tests build a fresh
 * battle per case, so timers, buffs and random state do not leak between cases.
 */
#include "battle/skill/SkillRepeatRuleEventHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/skill/SkillRuleEventTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using namespace testing;
using R = SkillRepeatTriggleEvent;
using Kind = SkillRuleEventType;
using H = SkillElemRuleHPTriggerType;

// Buff 501 only shows that a shoot event of id 8 was raised. Buff 502 carries state 19, the state
// the buff condition asks for, so the condition names the state and not the buff id.
constexpr int32_t kMarkBuff = 501;
constexpr int32_t kStateBuff = 502;
constexpr uint16_t kState = 19;

// A repeat rule on event `event` (shoot and kill events of shoot id 5, self events of id 3,
// translations of id 2).
SkillElemRuleEvent RepeatRule(Kind kind, R event, bool global = false) {
    SkillElemRuleEvent r = Repeat<SkillElemRuleEvent>(event, global);
    r.m_eventType = kind;
    // The ids heard (5, 3, 2) differ from the ids raised (self 11, shoot 8), so the rule passes
    // the installation checks by default and a recorded id tells which side it belongs to.
    r.m_triggleRepeat.m_shootId = 5;
    r.m_triggleRepeat.m_triggerSelfId = 3;
    r.m_triggleRepeat.m_translateId = 2;
    r.m_selfTriggerEvent.m_triggerSelfId = 11;
    r.m_hitRandomTriggerHit.m_shootId = 8;
    r.m_hitRandomTriggerHit.m_hpType = H::None;
    return r;
}

// Skill 1 holds `rule` and a repeat buff on the caster for every shoot event of id 8, which marks
// that one was raised even without targets. Skill 2 is a short active skill.
struct RepeatRuleBattle {
    // The rule is moved through Tree into the battle, so a test has to finish setting it up before
    // constructing this. Buffs and skills are registered before Start, and the three targets stand
    // at (1, 2), (2, 2) and (3, 2) before the cast, so a rule that fires on the cast already finds
    // them.
    explicit RepeatRuleBattle(SkillElemRuleEvent rule, int32_t seed = 1234)
        : rb(Tree(std::move(rule)), SkillType::ATTACH_SKILL, seed) {
        rb.b.Buff(kMarkBuff);
        rb.b.Buff(kStateBuff, kState);
        SkillDispData other;
        other.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(3)));
        rb.b.Skill(2, SkillType::ACTIVE_SKILL, std::move(other));
        rb.Start();
        for (int i = 0; i < 3; ++i) targets.push_back(rb.b.Monster(ActorEntitySide::SideDef, At(i + 1, 2)));
        rb.Cast();
        // Borrowed from the caster and usable only while the caster exists.
        mgr = CasterOf(rb.caster).RepeatTriggerMgr();
    }
    static SkillDispData Tree(SkillElemRuleEvent rule) {
        SkillDispData d;
        d.m_allRuleEvent.emplace().push_back(std::move(rule));
        // A second element in the same skill, so one cast installs the rule under test and the
        // marker together.
        SkillElemBuff mark = Repeat<SkillElemBuff>(R::ShootEvent);
        mark.m_triggleRepeat.m_shootId = 8;
        mark.m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER;
        mark.m_buffId = kMarkBuff;
        d.m_allElemBuff.emplace().push_back(std::move(mark));
        return d;
    }
    // The id is the one the rule listens to by default. Targets keep the order of the list, which
    // is also the order in which the random hit rule draws for them.
    SkillTriggleShootData Shot(std::vector<ActorEntity*> hit, int32_t shootId = 5) {
        SkillTriggleShootData d;
        d.Reset(shootId);
        for (ActorEntity* t : hit) d.AddTarget(t, false, false, TSVector::forward, FP(1));
        return d;
    }
    void Shoot(std::vector<ActorEntity*> hit) {
        SkillTriggleShootData d = Shot(std::move(hit));
        mgr->TriggerShootEvent(1, d);
    }
    // The skill also holds the marker buff's handle, so the rule is picked out by its dynamic
    // type. Null means that the skill is not installed or that the rule was refused at
    // installation.
    SkillRepeatRuleEventHandle* Handle() const {
        SkillRepeatPlayData* p = mgr->FindRepeatPlayData(1);
        if (!p) return nullptr;
        for (const auto& h : p->m_listHandle) {
            if (auto* rule = dynamic_cast<SkillRepeatRuleEventHandle*>(h.get())) return rule;
        }
        return nullptr;
    }
    // Targets in the order they were raised, so comparing with an expected list checks order as
    // well as membership.
    std::vector<ActorEntity*> Passed() const {
        std::vector<ActorEntity*> out;
        for (const auto& e : rb.Seen(R::ShootEvent, 8)) out.push_back(e.target);
        return out;
    }
    // Tells an event raised with no targets from no event at all, which Passed cannot do because
    // it is empty in both cases.
    bool Marked() const { return rb.caster->BuffMgr->CheckHasBuffID(kMarkBuff); }

    RuleBattle rb;
    std::vector<TestActor*> targets;
    SkillRepeatMgr* mgr = nullptr;
};

// Checks which targets are passed on, how many draws that takes and that the event is raised even
// when nobody is left. Hit points are out of 1000, so 600 stands for 0.6. With a chance of 1 the
// draw cannot fail, which leaves the hit-point limit as the only filter in those cases.
TEST(SkillRepeatRuleEventHandle, RandomHitOnAShootEvent) {
    struct Case {
        const char* name;
        H hpType;
        FP triggerHP;
        FP random;
        std::vector<int32_t> hp;           // of 1000, per hit target
        std::function<bool(FP)> nextDraw;  // null: any
        uint64_t draws;
        // Indices refer to the hit list of the case, not to shoot ids or positions.
        std::vector<size_t> passed;  // indices of the targets passed on; empty with `fromDraws`
        bool fromDraws;
    };
    const Case cases[] = {
        {"0.3: each of three draws decides", H::None, FP::Zero, Tenths(3), {1000, 1000, 1000}, nullptr, 3, {}, true},
        {"all draws above: raised with no target",
         H::None,
         FP::Zero,
         Tenths(3),
         {1000, 1000, 1000},
         [](FP d) { return d > FP::Half; },
         3,
         {},
         false},
        {"below 0.5: 0.6 is skipped without a draw, 0.5 tested",
         H::Below,
         FP::Half,
         FP(1),
         {600, 500},
         nullptr,
         1,
         {1},
         false},
        {"above 1: nobody is skipped", H::Above, FP(1), FP(1), {200, 600}, nullptr, 2, {0, 1}, false},
        {"above 0.5", H::Above, FP::Half, FP(1), {400, 900}, nullptr, 1, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = RepeatRule(Kind::RuleHitRandomTriggerHit, R::ShootEvent);
        rule.m_hitRandomTriggerHit.m_hpType = c.hpType;
        rule.m_hitRandomTriggerHit.m_triggerHP = c.triggerHP;
        rule.m_hitRandomTriggerHit.m_random = c.random;
        RepeatRuleBattle t(std::move(rule));
        std::vector<ActorEntity*> hit;
        for (size_t i = 0; i < c.hp.size(); ++i) {
            t.targets[i]->ActorData_().SetHP(c.hp[i]);
            hit.push_back(t.targets[i]);
        }
        if (c.nextDraw) {
            // Wait for three draws in a row that all satisfy it.
            for (int i = 0; i < 1000; ++i) {
                // The look-ahead works on a copy, so only the single draw below moves the real
                // generator. Once the next three draws all exceed 0.5, they also exceed the chance
                // of 0.3 and nobody can be passed on.
                TSRandom peek = t.rb.b.context->random;
                if (c.nextDraw(peek.Next01()) && c.nextDraw(peek.Next01()) && c.nextDraw(peek.Next01())) break;
                t.rb.b.context->random.Next01();
            }
        }
        std::vector<ActorEntity*> expected;
        // Copied after the waiting loop and before the shot, so the model yields the very draws
        // the rule is about to use.
        TSRandom model = t.rb.b.context->random;
        if (c.fromDraws) {
            for (ActorEntity* a : hit) {
                if (model.Next01() <= c.random) expected.push_back(a);
            }
        } else {
            for (size_t i : c.passed) expected.push_back(hit[i]);
        }
        // Taken right before the shot, so setup and the waiting loop do not count. In the Below
        // case the target at 0.6 is skipped without a draw, which leaves one draw for two targets.
        const uint64_t before = t.rb.Draws();
        t.Shoot(hit);
        EXPECT_EQ(t.rb.Draws() - before, c.draws);
        EXPECT_EQ(t.Passed(), expected);
        EXPECT_TRUE(t.Marked());
        // The handle's own record carries the raised id 8, not the id 5 that was heard.
        EXPECT_EQ(t.Handle()->m_shootData->m_shootId, 8);
    }
}

// Installs a recording sink and raises the log level for the length of a test; the destructor sets
// the level back to 0. It has to be created before the events whose messages are counted.
struct LogLevelScope {
    LogLevelScope() {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
    }
    ~LogLevelScope() { WukGame::BLogger::SetLevel(0); }
    int Count(const std::string& text) const {
        int n = 0;
        // Only the end of a message is compared, so text in front of it does not matter.
        for (const auto& e : sink->events) n += e.Message.ends_with(text) ? 1 : 0;
        return n;
    }
    KyvGame::testing::RecordingBLogSink* sink = nullptr;
};

// A second shoot event during the delay does not get a timer of its own. It replaces the targets
// in the shared record, so the pending event goes out at its first due time with the newer
// targets.
TEST(SkillRepeatRuleEventHandle, DelayedRandomHitCarriesTheLastFill) {
    LogLevelScope logs;
    SkillElemRuleEvent rule = RepeatRule(Kind::RuleHitRandomTriggerHit, R::ShootEvent);
    rule.m_hitRandomTriggerHit.m_random = FP(1);
    rule.m_delayTime = FP(1);
    RepeatRuleBattle t(std::move(rule));
    t.Shoot({t.targets[0]});  // frame 10: due at 2 s
    t.rb.RunTo(14);
    // The record is refilled before the pending timer is noticed, so targets 1 and 2 replace
    // target 0 and the warning is logged once.
    t.Shoot({t.targets[1], t.targets[2]});
    EXPECT_EQ(logs.Count("Delay Trigger timer is not null.maybe other skill is running"), 1);
    t.rb.RunTo(30);
    const auto seen = t.rb.Seen(R::ShootEvent, 8);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, t.targets[1]);
    EXPECT_EQ(seen[1].target, t.targets[2]);
    // Due from the first shot: frame 10 plus one second is 20, not 24 as counted from the second.
    EXPECT_EQ(seen[0].frame, 20u);
    // The timer is free again.
    t.Shoot({t.targets[0]});
    // A shot at frame 30 is due at 40, and it adds one target to the two already seen.
    t.rb.RunTo(41);
    EXPECT_EQ(t.rb.Seen(R::ShootEvent, 8).size(), 3u);
}

// The kill version ignores the configured delay, builds its own direction and applies the limit as
// an upper bound whatever the type. That is why 0.6 fails against 0.5 with type None, while
// exactly 0.5 passes even with type Above.
TEST(SkillRepeatRuleEventHandle, RandomHitOnAKill) {
    struct Case {
        const char* name;
        H hpType;
        FP triggerHP;
        int32_t hp;
        TSVector pos;
        bool killed;  // raised
        TSVector dir;
    };
    const Case cases[] = {
        {"raised at once despite the delay, flat direction", H::None, FP::Zero, 1000, TSVector{FP(3), FP(2), FP(4)},
         true, At(3, 4)},
        {"a target on the caster's spot: forward", H::None, FP::Zero, 1000, TSVector::zero, true, TSVector::forward},
        {"above the hit-point limit, whatever the type", H::None, FP::Half, 600, At(1, 1), false, {}},
        {"at the limit", H::Above, FP::Half, 500, At(1, 1), true, At(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = RepeatRule(Kind::RuleHitRandomTriggerHit, R::KillTarget);
        rule.m_hitRandomTriggerHit.m_random = FP(1);
        rule.m_hitRandomTriggerHit.m_hpType = c.hpType;
        rule.m_hitRandomTriggerHit.m_triggerHP = c.triggerHP;
        // Set only to show that it has no effect: the event is looked for straight after the kill,
        // without a step in between.
        rule.m_delayTime = FP(1);
        RepeatRuleBattle t(std::move(rule));
        TestActor* target = t.targets[0];
        target->SetPosition(c.pos);
        target->ActorData_().SetHP(c.hp);
        t.mgr->TriggerKillTargetEvent(1, 5, target);
        const auto seen = t.rb.Seen(R::ShootEvent, 8);
        ASSERT_EQ(seen.size(), c.killed ? 1u : 0u);
        if (c.killed) {
            EXPECT_EQ(seen[0].target, target);
            // The recorded pos holds the direction given to AddTarget. It is not normalised: (3,
            // 2, 4) gives (3, 0, 4).
            EXPECT_EQ(seen[0].pos, c.dir);
        }
    }
}

// A rule that hears the id it raises would run without end, so it is not installed. The check
// needs the same kind of id on both sides: shoot id 11 and self id 11 do not collide.
TEST(SkillRepeatRuleEventHandle, InstallationRefusesSelfFeedingRules) {
    struct Case {
        const char* name;
        Kind kind;
        R event;
        int32_t listened;  // shoot id, or self id for self rules
        bool installed;
    };
    const Case cases[] = {
        {"random hit raising the shoot id it hears", Kind::RuleHitRandomTriggerHit, R::ShootEvent, 8, false},
        {"on kills as well", Kind::RuleHitRandomTriggerHit, R::KillTarget, 8, false},
        {"another shoot id", Kind::RuleHitRandomTriggerHit, R::ShootEvent, 5, true},
        {"self rule raising the self id it hears", Kind::RuleSelfTrigger, R::TriggerSelf, 11, false},
        {"self rule on another self id", Kind::RuleSelfTrigger, R::TriggerSelf, 3, true},
        {"self rule on a shoot id equal to its self id", Kind::RuleSelfTrigger, R::ShootEvent, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = RepeatRule(c.kind, c.event);
        // The same number goes into both id fields; the event type decides which of them the rule
        // listens to.
        rule.m_triggleRepeat.m_shootId = c.listened;
        rule.m_triggleRepeat.m_triggerSelfId = c.listened;
        RepeatRuleBattle t(std::move(rule));
        // Refusal shows as a missing handle, not as an error.
        EXPECT_EQ(t.Handle() != nullptr, c.installed);
    }
}

// A self rule (certain roll, id 11) listening to each kind of event.
TEST(SkillRepeatRuleEventHandle, EventsTriggerTheRule) {
    struct Case {
        const char* name;
        R event;
        bool global;
        std::function<void(RepeatRuleBattle&)> fire;
        size_t fires;
    };
    const Case cases[] = {
        {"skill start: at the cast", R::SkillStartEvent, false, [](auto&) {}, 1},
        {"shoot event", R::ShootEvent, false, [](auto& t) { t.Shoot({t.targets[0]}); }, 1},
        {"kill", R::KillTarget, false, [](auto& t) { t.mgr->TriggerKillTargetEvent(1, 5, t.targets[0]); }, 1},
        {"self event", R::TriggerSelf, false, [](auto& t) { t.mgr->TriggerSelfEvent(1, 3); }, 1},
        {"translation end", R::TranslateFinishEvent, false, [](auto& t) { t.mgr->TriggerTranslateFinEvent(1, 2); }, 1},
        {"scene hit: not heard", R::HitSceneEvent, false, [](auto& t) { t.mgr->TriggerHitSceneEvent(1, 5, At(1, 1)); },
         0},
        {"battle start", R::TriggerStartBattle, false,
         [](auto& t) {
             int32_t count = 0;
             t.mgr->TriggerStartBattle(count);
             t.rb.b.Step();
         },
         1},
        {"owner killed", R::KilledByOther, true, [](auto& t) { t.mgr->TriggleKilledByOtherEvent(); }, 1},
        {"owner hit", R::TriggerHitted, true, [](auto& t) { t.mgr->TriggerOnHittedEvent(DamageInfo{}); }, 1},
        {"another skill cast", R::PlaySkill, true,
         [](auto& t) { CasterOf(t.rb.caster).PlaySkill(2, nullptr, false, false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case raises self id 11, so counting self ids counts triggers of the rule. For
        // skill start the trigger comes from the cast in the constructor, and its fire function
        // does nothing.
        SkillElemRuleEvent rule = RepeatRule(Kind::RuleSelfTrigger, c.event, c.global);
        rule.m_triggleRepeat.m_useSkillTrigger = true;
        RepeatRuleBattle t(std::move(rule));
        c.fire(t);
        EXPECT_EQ(t.rb.SelfIds().size(), c.fires);
        // A second cast of the skill does not start the rule again.
        CasterOf(t.rb.caster)
            .RepeatTriggerMgr()
            ->TriggerSkillStartEvent(t.rb.caster, *CasterOf(t.rb.caster).FindAttachPlayData(1));
        EXPECT_EQ(t.rb.SelfIds().size(), c.fires);
    }
}

// For shoot events the configured side decides who needs the state: one of the hit targets is
// enough, or else the caster alone counts. Each side has a case where only the other one has the
// buff and the rule must stay silent.
TEST(SkillRepeatRuleEventHandle, BuffCondition) {
    using S = BuffTriggerSide;
    struct Case {
        const char* name;
        S side;
        bool casterHas;
        std::vector<size_t> targetsWith;
        bool fires;
    };
    const Case cases[] = {
        {"targets: the second of two has the state", S::Target, false, {1}, true},
        {"targets: neither", S::Target, true, {}, false},
        {"caster has it", S::Caster, true, {}, true},
        {"caster lacks it, targets have it", S::Caster, false, {0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = RepeatRule(Kind::RuleSelfTrigger, R::ShootEvent);
        rule.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
        rule.m_conditionParam->m_isUseTriggerCondition = true;
        rule.m_conditionParam->m_triggerConditionType = SkillTriggerConditionType::NeedHasBuff;
        rule.m_conditionParam->m_buffType = kState;
        rule.m_conditionParam->m_triggerSide = c.side;
        RepeatRuleBattle t(std::move(rule));
        if (c.casterHas) t.rb.caster->BuffMgr->AddBuff(kStateBuff, t.rb.caster, 0, 0, 0);
        // Indices 0 and 1 are the two targets shot below; the third is never hit.
        for (size_t i : c.targetsWith) t.targets[i]->BuffMgr->AddBuff(kStateBuff, t.rb.caster, 0, 0, 0);
        t.Shoot({t.targets[0], t.targets[1]});
        EXPECT_EQ(t.rb.SelfIds().size(), c.fires ? 1u : 0u);
    }
    // On kills the killed target is tested.
    SkillElemRuleEvent rule = RepeatRule(Kind::RuleSelfTrigger, R::KillTarget, true);
    rule.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
    rule.m_conditionParam->m_isUseTriggerCondition = true;
    rule.m_conditionParam->m_triggerConditionType = SkillTriggerConditionType::NeedHasBuff;
    rule.m_conditionParam->m_buffType = kState;
    RepeatRuleBattle t(std::move(rule));
    t.targets[1]->BuffMgr->AddBuff(kStateBuff, t.rb.caster, 0, 0, 0);
    // With a condition in force a missing target fails it, so the null kill is ignored like the
    // kill of a target without the state.
    t.mgr->TriggerKillTargetEvent(1, 5, nullptr);  // global kill handles hear missing targets too
    t.mgr->TriggerKillTargetEvent(1, 5, t.targets[0]);
    EXPECT_TRUE(t.rb.SelfIds().empty());
    t.mgr->TriggerKillTargetEvent(1, 5, t.targets[1]);
    EXPECT_EQ(t.rb.SelfIds().size(), 1u);
}

// Attack speed 1 doubles the rate, so 2 s become 1 s and events at 10 and 12 trigger at 20 and 22.
// Ignoring speed gives 30 and 32. For hits the one at frame 12 finds the first delay pending and
// is dropped, leaving 20 alone.
TEST(SkillRepeatRuleEventHandle, DelayedSelfTriggers) {
    struct Case {
        const char* name;
        R event;
        bool global;
        FP atkSpeed;
        bool ignoreSpeed;
        std::vector<uint32_t> frames;
    };
    // Events at frames 10 and 12; a delay of 2 s.
    const Case cases[] = {
        {"self events: each schedules its own", R::TriggerSelf, false, FP(1), false, {20, 22}},
        {"ignoring speed", R::TriggerSelf, false, FP(1), true, {30, 32}},
        {"hits: none while one is pending", R::TriggerHitted, true, FP(1), false, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = RepeatRule(Kind::RuleSelfTrigger, c.event, c.global);
        rule.m_selfTriggerEvent.m_delayStartTime = FP(2);
        rule.m_selfTriggerEvent.m_ignoreSpeedAdditive = c.ignoreSpeed;
        RepeatRuleBattle t(std::move(rule));
        // Must be set before the first event, because the rate is read when the delay is scheduled
        // and not when it ends.
        t.rb.caster->ActorData_().AttrData().SetAtkSpeed(c.atkSpeed);
        const auto fire = [&] {
            if (c.event == R::TriggerSelf) {
                t.mgr->TriggerSelfEvent(1, 3);
            } else {
                t.mgr->TriggerOnHittedEvent(DamageInfo{});
            }
        };
        fire();
        t.rb.RunTo(12);
        fire();
        // Runs past the latest expected frame, 32, so a surplus trigger would show up too.
        t.rb.RunTo(40);
        EXPECT_EQ(t.rb.Frames(R::TriggerSelf, 11), c.frames);
    }
}

// Destroying the element cancels only the delay its handle still holds. The loop and a delay that
// was replaced earlier belong to the rule logic and go on after the skill is reinstalled.
TEST(SkillRepeatRuleEventHandle, TimersThatOutliveTheElementKeepTriggering) {
    // A skill-start rule looping every second, and a self-event rule with a delay of 2 s.
    SkillElemRuleEvent loop = RepeatRule(Kind::RuleSelfTrigger, R::SkillStartEvent);
    loop.m_selfTriggerEvent.m_loopType = SkillSelfTriggerLoopType::Loop;
    SkillDispData tree = RepeatRuleBattle::Tree(std::move(loop));
    SkillElemRuleEvent delayed = RepeatRule(Kind::RuleSelfTrigger, R::TriggerSelf);
    // Raises id 12 so its triggers can be told from those of the loop, which raises 11.
    delayed.m_selfTriggerEvent.m_triggerSelfId = 12;
    delayed.m_selfTriggerEvent.m_delayStartTime = FP(2);
    tree.m_allRuleEvent->push_back(std::move(delayed));
    RuleBattle rb(std::move(tree));
    rb.Start();
    rb.Cast();
    SkillRepeatMgr* mgr = CasterOf(rb.caster).RepeatTriggerMgr();
    rb.RunTo(14);
    mgr->TriggerSelfEvent(1, 3);  // due at frame 34
    rb.RunTo(15);
    mgr->TriggerSelfEvent(1, 3);  // due at frame 35; the element keeps only this one
    // Both delays are still pending at this point, so the reinstallation meets one replaced timer
    // and one held timer.
    rb.RunTo(25);
    // Reinstall the skill: the old elements go, the old loop and the replaced delay stay.
    CasterOf(rb.caster).ReloadSkillDisp(1);
    // Stopping removes the installed elements, and the cast after the next step creates new
    // handles whose start flag is unset. That is what lets the start rule run again.
    CasterOf(rb.caster).StopAttachSkill(1);
    rb.b.Step();
    CasterOf(rb.caster).PlaySkill(1, nullptr, false, false);
    rb.RunTo(45);
    // The new installation's loop fires from frame 27, the old one goes on at 31 and 41.
    EXPECT_EQ(rb.Frames(R::TriggerSelf, 11), (std::vector<uint32_t>{11, 21, 27, 31, 37, 41}));
    // The delay due at 35 was held by the destroyed element and is gone; the one due at 34 had
    // been replaced and still fires.
    EXPECT_EQ(rb.Frames(R::TriggerSelf, 12), (std::vector<uint32_t>{34}));
}

// The replaced timer keeps the rule logic alive but refers to the caster by an ActorRef, so it
// fires, finds the caster gone and raises nothing.
TEST(SkillRepeatRuleEventHandle, AReplacedDelayOfADestroyedCasterRaisesNothing) {
    SkillElemRuleEvent rule = RepeatRule(Kind::RuleSelfTrigger, R::TriggerSelf);
    rule.m_selfTriggerEvent.m_delayStartTime = FP(2);
    RepeatRuleBattle t(std::move(rule));
    t.mgr->TriggerSelfEvent(1, 3);
    t.rb.RunTo(12);
    t.mgr->TriggerSelfEvent(1, 3);  // replaces the first delay, which still fires
    t.rb.RunTo(14);
    // The caster goes, and with it its repeat manager; the test lets go of its actors too, so that
    // nothing but the pending delay could keep the caster.
    t.rb.b.context->actorMgr->DestroyActor(t.rb.caster);
    t.rb.b.held.clear();
    // Both delays, due at frames 30 and 32 without a speed bonus, would have ended well before
    // this.
    t.rb.RunTo(60);
    EXPECT_TRUE(t.rb.Frames(R::TriggerSelf, 11).empty());
}

// The installation checks cover random hit and self rules only, so a random enemy rule may hear
// the shoot id it raises. What ends this chain is the limit in the rule logic behind m_comm, not
// m_hitDepth.
TEST(SkillRepeatRuleEventHandle, RulesThatReachThemselvesAreCutOff) {
    LogLevelScope logs;
    // Picks an enemy on every hit of 7 and raises 7 there.
    SkillElemRuleEvent pick = RepeatRule(Kind::RuleSelectRandomEnemy, R::ShootEvent);
    pick.m_triggleRepeat.m_shootId = 7;
    pick.m_selectRandomEnemy.m_shootId = 7;
    pick.m_selectRandomEnemy.m_distance = FP(-1);
    RepeatRuleBattle t(std::move(pick));
    // Shot under id 7 instead of the default 5, because this rule listens to the id it raises.
    SkillTriggleShootData shot = t.Shot({t.targets[0]}, 7);
    t.mgr->TriggerShootEvent(1, shot);
    EXPECT_EQ(logs.Count("rule event of skill 1 reaches itself without end; trigger dropped"), 1);
    // The first hit and one drawn enemy per nested trigger.
    EXPECT_EQ(t.rb.Seen(R::ShootEvent, 7).size(), 1u + 64u);
}

}  // namespace
}  // namespace BattleCore
