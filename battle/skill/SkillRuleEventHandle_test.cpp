/*
 * Checks which frames, ids, targets, points and random draws a rule produces. RuleBattle casts a
 * skill whose tree holds the rules and runs the battle frame by frame, which suits loops, the
 * attack gate and stopping. DirectRule calls Trigger on a standalone rule object, which suits
 * rolls, conditions and target choice without timers. Expected random results come from copying
 * the battle's generator or moving it to a wanted draw, so no drawn number is written into the
 * tests. Table cases each build their own battle, so nothing carries over between them.
 */
#include "battle/skill/SkillRuleEventHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillRuleEventTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using R = SkillRepeatTriggleEvent;
using Roll = SkillElemRuleRollType;
using Loop = SkillSelfTriggerLoopType;

// Creates the rule list first, then appends the rules in argument order. Arguments passed with
// std::move are moved in, others are copied.
template <class... Rules>
SkillDispData TreeOf(Rules&&... rules) {
    SkillDispData d;
    auto& list = d.m_allRuleEvent.emplace();
    (list.push_back(std::forward<Rules>(rules)), ...);
    return d;
}

// Frames at 10 per second; the cast starts at frame 10 (1 s), the self loop's frame timer first runs
// at frame 11.
TEST(SkillRuleEventHandle, SelfTriggerTimings) {
    struct Case {
        const char* name;
        // The second parameter gives access to the whole element, for settings outside its
        // self-trigger part.
        std::function<void(SkillRuleEventSelfTrigger&, SkillElemRuleEvent&)> set;
        FP atkSpeed;
        // Last frame to run; the expected list must contain every event up to it, so an extra
        // event fails the case too.
        uint32_t until;
        std::vector<uint32_t> frames;
    };
    // One second is ten frames. At attack speed 0.5 the rate is 1.5, so 2 s become 3 s and the
    // events lie 30 frames apart: 11, 41, 71. With a counter of 2, the attempts at 11 and 21 are
    // held back and 31 fires. A 2 s delay at rate 2 ends after 1 s, at frame 20, and the 1 s
    // interval grows to 2 s.
    const Case cases[] = {
        {"once fires at the start", [](auto& s, auto&) { s.m_loopType = Loop::Once; }, FP::Zero, 40, {10}},
        {"a loop fires on its first frame, then every interval", [](auto&, auto&) {}, FP::Zero, 35, {11, 21, 31}},
        {"the interval is multiplied by the speed rate",
         [](auto& s, auto&) { s.m_intervalTime = FP(2); },
         FP::Half,
         75,
         {11, 41, 71}},
        {"ignoring speed keeps the interval",
         [](auto& s, auto&) {
             // The rate would be 1.5 here as well, but it is ignored and 2 s stay 20 frames.
             s.m_intervalTime = FP(2);
             s.m_ignoreSpeedAdditive = true;
         },
         FP::Half,
         55,
         {11, 31, 51}},
        {"tick count 3 with run-when-trigger: start, first frame, one interval later",
         [](auto& s, auto&) {
             // The trigger at the start takes the first tick and does not start the interval, so
             // frame 11 fires too. Frame 21 takes the third tick and ends the loop.
             s.m_tickCount = 3;
             s.m_runWhenTrigger = true;
         },
         FP::Zero,
         60,
         {10, 11, 21}},
        {"a counter of 2 lets every third attempt fire",
         [](auto& s, auto&) { s.m_counterNeedTriggerCnt = 2; },
         FP::Zero,
         65,
         {31, 61}},
        // The cool-down runs from battle time 0 until the first event.
        {"the cool-down lets one attempt in five through",
         [](auto& s, auto&) { s.m_coolTime = FP(5); },
         FP::Zero,
         105,
         {51, 101}},
        {"a delayed start is divided by the speed rate, the interval multiplied",
         [](auto& s, auto&) { s.m_delayStartTime = FP(2); },
         FP(1),
         65,
         {20, 40, 60}},
        {"a minimum interval raises a shorter one",
         [](auto& s, auto&) { s.m_miniIntervalTime = FP(2); },
         FP::Zero,
         55,
         {11, 31, 51}},
        {"the config's attack interval",
         [](auto& s, auto&) { s.m_loadCfgAttackCD = true; },
         FP::Zero,
         22,
         {11, 16, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = SelfRule();
        // Set before the case's own changes, so that the first case can turn the loop off again.
        rule.m_selfTriggerEvent.m_loopType = Loop::Loop;
        c.set(rule.m_selfTriggerEvent, rule);
        RuleBattle rb(TreeOf(std::move(rule)));
        rb.Start();
        // The attack speed must be in place before the cast, because a start delay is divided by
        // the rate at that moment.
        rb.caster->ActorData_().AttrData().SetAtkSpeed(c.atkSpeed);
        rb.Cast();
        rb.RunTo(c.until);
        EXPECT_EQ(rb.Frames(R::TriggerSelf, 11), c.frames);
    }
}

TEST(SkillRuleEventHandle, CoolingAttemptsCountAsTriggers) {
    SkillElemRuleEvent rule = SelfRule();
    rule.m_selfTriggerEvent.m_loopType = Loop::Loop;
    rule.m_selfTriggerEvent.m_coolTime = FP(5);
    rule.m_triggleRepeat.m_triggersNumber = 6;
    RuleBattle rb(TreeOf(std::move(rule)));
    rb.Start();
    rb.Cast();
    rb.RunTo(120);
    // Attempts at 1.1 to 4.1 s cool, 5.1 s fires, 6.1 s cools: six triggers, the limit.
    EXPECT_EQ(rb.CastRule().m_RuleTriggerCnt, 6);
    // The cool-down alone would let another event through at frame 101, but by then the limit has
    // closed the rule.
    EXPECT_EQ(rb.Frames(R::TriggerSelf, 11), (std::vector<uint32_t>{51}));
}

TEST(SkillRuleEventHandle, AttackGate) {
    struct Case {
        const char* name;
        bool hero;
        bool aiCanAttack;
        bool dontNeed;
        bool muted;
        bool fires;
    };
    // The last row sets the ignore flag as well, showing that it lifts the AI condition and not
    // the muting.
    const Case cases[] = {
        {"hero that may attack", true, true, false, false, true},
        {"hero whose AI may not attack", true, false, false, false, false},
        {"hero whose AI may not attack, the rule ignores it", true, false, true, false, true},
        {"monster: the AI state is not asked", false, false, false, false, true},
        {"attacks muted by a buff", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = SelfRule();
        rule.m_selfTriggerEvent.m_dontNeedCanAttackState = c.dontNeed;
        RuleBattle rb(TreeOf(std::move(rule)));
        // The battle is started directly so that the test can choose the caster itself. The caster
        // must be set and watched before the cast, or its event would go unseen.
        rb.b.Start();
        rb.caster = c.hero ? rb.b.Hero() : rb.b.Monster();
        rb.caster->SetIsAICanAttackState(c.aiCanAttack);
        rb.caster->BuffMgr->m_muteAttack = c.muted;
        rb.Watch(rb.caster);
        rb.Cast();
        // Read straight after the cast, without running further frames: a rule that does not loop
        // triggers at the start.
        EXPECT_EQ(rb.Frames(R::TriggerSelf, 11).size(), c.fires ? 1u : 0u);
    }
}

// One trigger of a standalone rule on skill 1's caster, whose attached cast is running.
struct DirectRule {
    // The empty tree brings no rules of its own, so the events seen come from the rule under test.
    // The cast has to be running because self events look for the skill's attached play data.
    explicit DirectRule(int32_t seed = 1234) : rb(SkillDispData{}, SkillType::ATTACH_SKILL, seed) {
        rb.Start();
        rb.Cast();
        // The id must be that of the skill cast above, otherwise no attached play data would be
        // found.
        comm->Init(*rb.b.context, 1);
    }
    // Calls Trigger directly and so passes by the attack gate and the loops. With the default null
    // play data there is no locked target.
    bool Trigger(const SkillElemRuleEvent& rule, SkillPlayData* playData = nullptr) {
        return comm->Trigger(rb.caster, playData, rule);
    }
    RuleBattle rb;
    // Declared after the battle and therefore destroyed before it, so the context it points to
    // outlives it.
    std::shared_ptr<SkillRuleEventHandleComm> comm = std::make_shared<SkillRuleEventHandleComm>();
};

TEST(SkillRuleEventHandle, NormalAndTwoChooseOneRolls) {
    // Skill 1 carries an added chance of 0.2 for self id 11.
    BuffGlobalAttrConfig added;
    added.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AddRuleProbability);
    added.Attr.AddType = 1;
    added.Attr.Value = Tenths(2);
    added.Param[0] = FP(11);
    struct Case {
        const char* name;
        Roll roll;
        FP rate;
        std::function<bool(FP)> draw;  // which next draw to wait for
        uint64_t draws;
        // What Trigger returns, which is not the same as an event going out: a failed
        // two-choose-one roll returns false and still raises an id.
        bool result;
        std::vector<int32_t> ids;
    };
    // Draws up to 0.3 are left out, since they would pass on the configured rate alone. A draw
    // between 0.3 and 0.5 passes just because of the added 0.2.
    const auto low = [](FP d) { return d > Tenths(3) && d <= FP::Half; };
    const auto high = [](FP d) { return d > FP::Half; };
    const auto any = [](FP) { return true; };
    const Case cases[] = {
        {"rate 1 draws nothing", Roll::Normal, FP(1), any, 0, true, {11}},
        {"0.3 + 0.2 passes a draw of at most 0.5", Roll::Normal, Tenths(3), low, 1, true, {11}},
        {"0.3 + 0.2 fails a draw above 0.5", Roll::Normal, Tenths(3), high, 1, false, {}},
        {"two-choose-one success", Roll::TwoChooseOne, Tenths(3), low, 1, true, {11}},
        {"two-choose-one failure raises the second id", Roll::TwoChooseOne, Tenths(3), high, 1, false, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectRule d;
        d.rb.caster->ActorData_().GlobalAttrData().AddAttrData(added);
        SkillElemRuleEvent rule = SelfRule(11);
        rule.m_selfTriggerEvent.m_rollType = c.roll;
        rule.m_selfTriggerEvent.m_randomRate = c.rate;
        rule.m_selfTriggerEvent.m_triggerSelfId2 = 12;
        // Moves the generator until its next draw fits the case. This comes before the draw count
        // is taken, so the skipped draws are not counted.
        d.rb.AdvanceUntilNext01(c.draw);
        const uint64_t before = d.rb.Draws();
        EXPECT_EQ(d.Trigger(rule), c.result);
        EXPECT_EQ(d.rb.Draws() - before, c.draws);
        EXPECT_EQ(d.rb.SelfIds(), c.ids);
    }
}

TEST(SkillRuleEventHandle, NormalRollNeedsTheAttachedCastToCount) {
    DirectRule d;
    SkillElemRuleEvent rule = SelfRule(11);
    rule.m_triggleRepeat.m_triggersNumber = 5;
    // A needed count of 1 holds back one attempt and lets the second through.
    rule.m_selfTriggerEvent.m_counterNeedTriggerCnt = 1;
    EXPECT_FALSE(d.Trigger(rule));  // the counter holds the first attempt back
    EXPECT_TRUE(d.Trigger(rule));
    EXPECT_EQ(d.comm->m_RuleTriggerCnt, 1);
    CasterOf(d.rb.caster).StopAttachSkill(1);
    // The step must run before the lookup below, as stopping alone does not yet remove the play
    // data.
    d.rb.b.Step();  // the stopped cast is freed
    ASSERT_EQ(CasterOf(d.rb.caster).FindAttachPlayData(1), nullptr);
    d.Trigger(rule);  // attempt 1 of the new count
    // The event still reaches the repeat watchers, but without an attached cast the trigger fails
    // and the counter is not reset.
    EXPECT_FALSE(d.Trigger(rule));
    // One event from before the stop and one after it: the manager is told first, and the missing
    // cast is noticed afterwards.
    EXPECT_EQ(d.rb.SelfIds(), (std::vector<int32_t>{11, 11}));
    EXPECT_EQ(d.comm->m_counterTriggerCnt, 2);
    // The limit of 5 is there so that triggers are counted at all. Refused attempts leave the
    // count at 1.
    EXPECT_EQ(d.comm->m_RuleTriggerCnt, 1);
}

TEST(SkillRuleEventHandle, MoreChooseOneByLot) {
    struct Case {
        int32_t ball;
        int32_t id;
    };
    // Weights 1 and 3 make a total of 4. Ball 0 belongs to id 11 and balls 1 to 3 to id 12, so 1
    // and 3 test both ends of the second share.
    for (const Case& c : {Case{0, 11}, Case{1, 12}, Case{3, 12}}) {
        SCOPED_TRACE(c.ball);
        DirectRule d;
        SkillElemRuleEvent rule = SelfRule();
        rule.m_selfTriggerEvent.m_rollType = Roll::MoreChooseOne;
        rule.m_selfTriggerEvent.m_skillTriggerDataList = Entries({{1, 11}, {3, 12}});
        // The bound keeps the search from running forever should the wanted ball not turn up.
        for (int i = 0; i < 10000; ++i) {
            // Peeking on a copy leaves the battle's own generator in place, so the trigger draws
            // the ball just seen.
            TSRandom peek = d.rb.b.context->random;
            if (peek.Next(0, 4) == c.ball) break;
            d.rb.b.context->random.Next();
        }
        const uint64_t before = d.rb.Draws();
        EXPECT_TRUE(d.Trigger(rule));
        // One draw decides the lot, however many entries there are; the chance roll of the other
        // kinds is not made.
        EXPECT_EQ(d.rb.Draws() - before, 1u);
        EXPECT_EQ(d.rb.SelfIds(), (std::vector<int32_t>{c.id}));
    }
}

TEST(SkillRuleEventHandle, MoreChooseOneInTurnSharesTheActorsCursor) {
    DirectRule d;
    SkillElemRuleEvent three = SelfRule();
    three.m_selfTriggerEvent.m_rollType = Roll::MoreChooseOne;
    three.m_selfTriggerEvent.m_isMoreChooseOneOrder = true;
    // The weights are zero because choosing in turn does not look at them.
    three.m_selfTriggerEvent.m_skillTriggerDataList = Entries({{0, 11}, {0, 12}, {0, 13}});
    SkillElemRuleEvent two = SelfRule();
    two.m_selfTriggerEvent.m_rollType = Roll::MoreChooseOne;
    two.m_selfTriggerEvent.m_isMoreChooseOneOrder = true;
    two.m_selfTriggerEvent.m_skillTriggerDataList = Entries({{0, 13}, {0, 12}});
    const uint64_t before = d.rb.Draws();
    // Four triggers on three entries show the cursor wrapping from the last entry back to the
    // first.
    for (int i = 0; i < 4; ++i) d.Trigger(three);
    EXPECT_EQ(d.rb.SelfIds(), (std::vector<int32_t>{11, 12, 13, 11}));
    // The cursor keeps the first rule's count of 3: index 1, then 2, which wraps into the two entries.
    d.rb.raw.clear();
    d.Trigger(two);
    d.Trigger(two);
    d.Trigger(three);
    // Index 1 of the short rule is 12, and index 2 % 2 = 0 is 13. The cursor is then back at 0,
    // where the long rule has 11.
    EXPECT_EQ(d.rb.SelfIds(), (std::vector<int32_t>{12, 13, 11}));
    EXPECT_EQ(d.rb.Draws(), before);
}

TEST(SkillRuleEventHandle, HitPointConditionOnTheCaster) {
    struct Case {
        SkillElemRuleHPTriggerType type;
        FP limit;
        int32_t hp;  // of 1000
        bool fires;
    };
    using H = SkillElemRuleHPTriggerType;
    // A fraction of exactly 0.5 passes both kinds, as the bound is included. Below with limit 0
    // and Above with limit 1 are switched off, so 900 and 100 points pass them.
    const Case cases[] = {
        {H::Below, FP::Half, 600, false}, {H::Below, FP::Half, 500, true}, {H::Below, FP::Zero, 900, true},
        {H::Above, FP::Half, 400, false}, {H::Above, FP::Half, 500, true}, {H::Above, FP(1), 100, true},
        {H::None, FP::Half, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.hp));
        DirectRule d;
        d.rb.caster->ActorData_().SetHP(c.hp);
        SkillElemRuleEvent rule = SelfRule();
        rule.m_selfTriggerEvent.m_hpType = c.type;
        rule.m_selfTriggerEvent.m_triggerHP = c.limit;
        EXPECT_EQ(d.Trigger(rule), c.fires);
        EXPECT_EQ(d.rb.SelfIds().size(), c.fires ? 1u : 0u);
    }
}

// Builds on the self rule's settings and changes the kind. A distance of -1 removes the range
// limit, and one shot per call makes a call equal to one event when an enemy is present.
SkillElemRuleEvent SelectRule(SkillElemRuleLoopType loop) {
    SkillElemRuleEvent r = SelfRule();
    r.m_eventType = SkillRuleEventType::RuleSelectRandomEnemy;
    r.m_selectRandomEnemy.m_loopType = loop;
    r.m_selectRandomEnemy.m_shootId = 7;
    r.m_selectRandomEnemy.m_shootCnt = 1;
    r.m_selectRandomEnemy.m_distance = FP(-1);
    return r;
}

TEST(SkillRuleEventHandle, SelectEnemyLoops) {
    struct Case {
        const char* name;
        std::function<void(SkillRuleEventSelectRandomEnemy&)> set;
        FP atkSpeed;
        std::vector<uint32_t> frames;
    };
    using L = SkillElemRuleLoopType;
    const Case cases[] = {
        {"single layer: a call at the start, then one per interval up to the count",
         [](auto& e) {
             // The first call falls on the cast at frame 10, the others 10 frames apart. The timer
             // goes away on its fourth run, which finds the count used up.
             e.m_outerLayerCallCnt = 3;
             e.m_outerLayerDurTime = FP(1);
         },
         FP::Zero,
         {10, 20, 30}},
        {"single layer: the interval is divided by the speed rate",
         [](auto& e) {
             // Rate 2 halves the interval to 0.5 s, or 5 frames.
             e.m_outerLayerCallCnt = 3;
             e.m_outerLayerDurTime = FP(1);
         },
         FP(1),
         {10, 15, 20}},
        {"single layer: raised to the minimum",
         [](auto& e) {
             // The halved interval of 0.5 s lies below the minimum and is raised to 0.8 s, or 8
             // frames.
             e.m_outerLayerCallCnt = 3;
             e.m_outerLayerDurTime = FP(1);
             e.m_outerLayerMinDurTime = Tenths(8);
         },
         FP(1),
         {10, 18, 26}},
        {"double layer: bursts of 3 calls 0.2 s apart, 1 s between bursts",
         [](auto& e) {
             // The frame timer first runs at frame 11, not at the start. Calls at 11, 13 and 15
             // fill the burst, the 1 s wait runs from the last call to 25, and 3 × 2 = 6 calls end
             // the loop.
             e.m_loopType = L::DoubleLayer;
             e.m_innerLayerCallCnt = 3;
             e.m_outerLayerCallCnt = 2;
             e.m_innerLayerDurTime = Tenths(2);
             e.m_outerLayerDurTime = FP(1);
             e.m_outerLayerMinDurTime = FP(-1);
         },
         FP::Zero,
         {11, 13, 15, 25, 27, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = SelectRule(L::SingleLayer);
        c.set(rule.m_selectRandomEnemy);
        RuleBattle rb(TreeOf(std::move(rule)));
        rb.Start();
        // A single enemy, so each call gives one shoot event and the frame list shows the calls
        // themselves.
        rb.b.Monster(ActorEntitySide::SideDef, At(0, 3));
        rb.caster->ActorData_().AttrData().SetAtkSpeed(c.atkSpeed);
        rb.Cast();
        // Far enough past the last expected call for each loop to notice its end and drop its
        // timer.
        rb.RunTo(60);
        EXPECT_EQ(rb.Frames(R::ShootEvent, 7), c.frames);
        // Both loops have ended their timers.
        EXPECT_TRUE(IsNull(rb.CastRule().m_timer));
        EXPECT_TRUE(IsNull(rb.CastRule().m_delayTimer));
    }
}

TEST(SkillRuleEventHandle, SelectEnemiesNearTheCaster) {
    struct Case {
        FP distance;
        int32_t shootCnt;
        size_t hits;
        bool draws;
    };
    const Case cases[] = {
        {FP(3), 5, 2, false},   // the two within 3, in creation order
        {FP(-1), 5, 3, false},  // no distance limit
        {FP(3), 1, 1, true},    // more found than asked for: a drawn pick
    };
    for (const Case& c : cases) {
        // Distance times ten plus the shot count gives each case its own label: 35, -5 and 31.
        SCOPED_TRACE(c.distance.AsFloat() * 10 + c.shootCnt);
        DirectRule d;
        TestActor* near1 = d.rb.b.Monster(ActorEntitySide::SideDef, At(0, 1));
        TestActor* near2 = d.rb.b.Monster(ActorEntitySide::SideDef, At(2, 0));
        // At distance 5 it is beyond the range of 3 and is found only in the case without a limit.
        d.rb.b.Monster(ActorEntitySide::SideDef, At(0, 5));
        d.rb.b.Hero(At(1, 0));  // same side: never picked
        SkillElemRuleEvent rule = SelectRule(SkillElemRuleLoopType::SingleLayer);
        rule.m_selectRandomEnemy.m_distance = c.distance;
        rule.m_selectRandomEnemy.m_shootCnt = c.shootCnt;
        const uint64_t before = d.rb.Draws();
        EXPECT_TRUE(d.Trigger(rule));
        const auto seen = d.rb.Seen(R::ShootEvent, 7);
        ASSERT_EQ(seen.size(), c.hits);
        // The random generator is touched only when more enemies are in range than asked for;
        // otherwise the whole list is taken.
        EXPECT_EQ(d.rb.Draws() > before, c.draws);
        if (!c.draws) {
            EXPECT_EQ(seen[0].target, near1);
            EXPECT_EQ(seen[1].target, near2);
            EXPECT_EQ(seen[1].pos, At(2, 0));  // the incoming direction from the caster
        }
    }
    // Nobody in range still counts as a trigger.
    DirectRule d;
    // The search result is not reported back to Trigger, so an empty one still returns true.
    SkillElemRuleEvent rule = SelectRule(SkillElemRuleLoopType::SingleLayer);
    EXPECT_TRUE(d.Trigger(rule));
    EXPECT_TRUE(d.rb.Seen(R::ShootEvent).empty());
}

TEST(SkillRuleEventHandle, LockTargetHit) {
    const auto lockRule = [] {
        SkillElemRuleEvent rule = SelfRule();
        rule.m_eventType = SkillRuleEventType::RuleLockTargetHitEvent;
        rule.m_triggerShootEvent.m_shootId = 8;
        return rule;
    };
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        RuleBattle rb(TreeOf(lockRule()), SkillType::ACTIVE_SKILL);
        rb.Start();
        TestActor* target = rb.b.Monster(ActorEntitySide::SideDef, At(3, 4));
        // The target dies before the cast, so the rule meets a dead locked target at its start.
        if (dead) target->TriggerDie();
        rb.Cast(target);
        const auto seen = rb.Seen(R::ShootEvent, 8);
        ASSERT_EQ(seen.size(), dead ? 0u : 1u);
        if (!dead) {
            EXPECT_EQ(seen[0].target, target);
            // With the caster at the origin, the direction to the target equals the target's
            // position.
            EXPECT_EQ(seen[0].pos, At(3, 4));
        }
    }
    // Without a running cast there is no target.
    DirectRule d;
    // The kind returns early without play data, but Trigger still reports and counts the call.
    EXPECT_TRUE(d.Trigger(lockRule()));
    EXPECT_TRUE(d.rb.Seen(R::ShootEvent).empty());
}

// The default range of zero gives one hit at the centre; the count matters only together with a
// range.
SkillElemRuleEvent GroundRule(SkillElemRulePositionType type, TSVector offset, FP range = FP::Zero, FP count = FP(1)) {
    SkillElemRuleEvent r = SelfRule();
    r.m_eventType = SkillRuleEventType::RuleHitGroundEvent;
    r.m_triggerHitScene.m_shootId = RuleBattle::kSceneId;
    r.m_triggerHitScene.m_type = type;
    r.m_triggerHitScene.m_posOffset = offset;
    r.m_triggerHitScene.m_range = range;
    r.m_triggerHitScene.m_triggerCount = count;
    return r;
}

TEST(SkillRuleEventHandle, GroundHitCentres) {
    using P = SkillElemRulePositionType;
    struct Case {
        const char* name;
        P type;
        bool follow;
        std::vector<TSVector> points;
    };
    // The height of 2 must not show up in the hits, as the centre is put on the ground.
    const TSVector offset{FP(1), FP(2), FP(3)};
    // With the caster at (2, 0), adding the offset gives (3, 3). Facing +x, the forward part 3
    // goes along x and the sideways part 1 along -z, so the point is (5, -1).
    const Case cases[] = {
        {"world point, on the ground", P::WorldPos, false, {At(1, 3)}},
        {"caster plus offset", P::FromCaster, false, {At(3, 3)}},
        {"offset in the caster's frame (facing +x)", P::FromCaster, true, {At(5, -1)}},
        {"the locked target", P::FromLockTargetPos, false, {At(-4, 6)}},
        {"from the target: nothing", P::FromTarget, false, {}},
        {"from the hit point: nothing", P::FromHitPoint, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillElemRuleEvent rule = GroundRule(c.type, offset);
        rule.m_triggerHitScene.m_isfollowDir = c.follow;
        RuleBattle rb(TreeOf(std::move(rule)), SkillType::ACTIVE_SKILL);
        rb.b.Start();
        // The caster stands away from the origin so that the world point and the caster-based
        // points differ.
        rb.caster = rb.b.Hero(At(2, 0));
        rb.caster->SetIsAICanAttackState(true);
        rb.caster->SetForward(TSVector{FP(1), FP::Zero, FP::Zero});
        rb.Watch(rb.caster);
        TestActor* target = rb.b.Monster(ActorEntitySide::SideDef, At(-4, 6));
        rb.Cast(target);
        const auto seen = rb.Seen(R::HitSceneEvent, RuleBattle::kSceneId);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // number of hits.
        ASSERT_EQ(seen.size(), c.points.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].pos.y, FP::Zero);
            // A small tolerance, since turning the offset into the caster's frame need not be
            // exact in fixed-point numbers.
            EXPECT_LT(TSVector::Distance(seen[i].pos, c.points[i]), FP::EN3)
                << seen[i].pos.x.AsFloat() << "," << seen[i].pos.z.AsFloat();
        }
    }
}

TEST(SkillRuleEventHandle, ScatteredGroundHits) {
    struct Case {
        const char* name;
        FP count;
        TSVector centre;
        bool level;
        size_t hits;
    };
    // A count of 2.5 still admits index 2, which makes three hits. In the last case the centre
    // lies at x = 5 and the radius is 2, so some points pass the view edge at 6.
    const Case cases[] = {
        {"2.5 hits are three", FP(5) * FP::Half, At(1, 1), false, 3},
        {"whole count", FP(4), At(1, 1), false, 4},
        {"points outside the view fall back to the centre", FP(16), At(5, 0), true, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectRule d;
        BattleLevelLogic level(*d.rb.b.context);
        level.LevelMapWidth = FP(6);
        level.LevelMapHigh = FP(8);
        if (c.level) d.rb.b.context->logic = &level;
        // Copied before the trigger, this generator repeats the same offsets and predicts each
        // hit.
        TSRandom expected = d.rb.b.context->random;
        EXPECT_TRUE(d.Trigger(GroundRule(SkillElemRulePositionType::WorldPos, c.centre, FP(2), c.count)));
        // The level is a local that is destroyed before the battle, so the context must not keep
        // its address.
        d.rb.b.context->logic = nullptr;
        const auto seen = d.rb.Seen(R::HitSceneEvent, RuleBattle::kSceneId);
        ASSERT_EQ(seen.size(), c.hits);
        int fallbacks = 0;
        for (const auto& hit : seen) {
            const TSVector2 v = expected.RandomInsideCircle(FP(2));
            TSVector p{c.centre.x + v.x, FP::Zero, c.centre.z + v.y};
            // Checking x is enough: z stays within 2 of the centre, far from the upper and lower
            // edges.
            if (c.level && FP::Abs(p.x) > FP(6)) {
                p = c.centre;
                ++fallbacks;
            }
            EXPECT_EQ(hit.pos, p);
        }
        // Equal counts show that a point replaced by the centre is not drawn again.
        EXPECT_EQ(expected.DrawCount(), d.rb.Draws());
        if (c.level) {
            // Without at least one replaced point the case would pass without having tested the
            // fallback.
            EXPECT_GT(fallbacks, 0);
        }
    }
}

TEST(SkillRuleEventHandle, StopEndsTheLoopsAndTheTriggerLimitHolds) {
    // A looping self event on an active skill whose element stops at 2.5 s.
    SkillElemRuleEvent rule = SelfRule();
    rule.m_selfTriggerEvent.m_loopType = Loop::Loop;
    // The stop time counts from the cast: 1 s + 2.5 s is 3.5 s, frame 35, so 31 is the last event.
    testing::Trigger(rule.m_triggleStop, SkillTriggleEvent::TimeEvent, Tenths(25));
    SkillElemRuleEvent limited = SelfRule(12);
    limited.m_selfTriggerEvent.m_loopType = Loop::Loop;
    // With an interval of 0.5 s the two permitted triggers fall on frames 11 and 16. Later
    // attempts are refused, yet the loop goes on until the element stops at 3 s.
    limited.m_triggleRepeat.m_triggersNumber = 2;
    limited.m_selfTriggerEvent.m_intervalTime = Tenths(5);
    testing::Trigger(limited.m_triggleStop, SkillTriggleEvent::TimeEvent, FP(3));
    RuleBattle rb(TreeOf(std::move(rule), std::move(limited)), SkillType::ACTIVE_SKILL);
    rb.Start();
    rb.Cast();
    rb.RunTo(60);
    // Started at 1 s, the first stops during frame 35; the cast's pass runs after the timers.
    EXPECT_EQ(rb.Frames(R::TriggerSelf, 11), (std::vector<uint32_t>{11, 21, 31}));
    EXPECT_EQ(rb.Frames(R::TriggerSelf, 12), (std::vector<uint32_t>{11, 16}));
    // Reaching the trigger limit does not end a loop timer, so an empty count here shows that
    // stopping the elements removed both.
    EXPECT_EQ(rb.b.context->timerMgr->GetAllLoopTimerCount(), 0);
}

}  // namespace
}  // namespace BattleCore
