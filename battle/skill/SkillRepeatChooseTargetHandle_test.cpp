/*
 * Plays a skill in a small battle and checks which raised shoot events reach a recorder, on which
 * frame and after how many random draws. RepeatChoice builds the battle, plays the skill and hooks
 * the recorder; a test then sends a trigger through Hit or the manager and reads events. Positions
 * decide the outcome: with a radius of 2, the far monsters share one area and the near one lies in
 * the hero's. The last test builds its own battles and looks at the installed handles instead.
 */
#include "battle/skill/SkillRepeatChooseTargetHandle.h"

#include <gtest/gtest.h>

#include "battle/skill/SkillRepeatLightChainHandle.h"
#include "battle/skill/SkillRepeatShootPointHandle.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using R = SkillRepeatTriggleEvent;

constexpr int32_t kHeard = 1;
constexpr uint8_t kRaised = 5;

SkillElemChooseTargetEvent Choice(R event, int32_t count, FP interval, uint8_t raised = kRaised) {
    SkillElemChooseTargetEvent c = Repeat<SkillElemChooseTargetEvent>(event);
    // The same id goes into the shoot, self-trigger and translate fields, so one helper serves
    // every event kind the tests use.
    c.m_triggleRepeat.m_shootId = kHeard;
    c.m_triggleRepeat.m_triggerSelfId = kHeard;
    c.m_triggleRepeat.m_translateId = kHeard;
    c.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RADIUS;
    c.m_shootTestParam.m_range.m_radiusOut = FP(2);
    c.m_shootCnt = count;
    c.m_shootId = raised;
    c.m_seqInterval = interval;
    return c;
}

SkillElemEffect Watcher(int32_t shootId) {
    SkillElemEffect e = Repeat<SkillElemEffect>(R::ShootEvent);
    e.m_triggleRepeat.m_shootId = shootId;
    return e;
}

// Skill 1 (attached) holds the given choices and a watcher of shoot id 5 (and 6); the hero stands
// at the origin, three monsters around (10, 10), one near the hero.
struct RepeatChoice {
    template <class... C>
    explicit RepeatChoice(C&&... choices) : b(31, 10) {
        SkillDispData d;
        auto& list = d.m_allChooseTargetEvent.emplace();
        (list.push_back(std::move(choices)), ...);
        d.m_allElemEffect.emplace().push_back(Watcher(kRaised));
        d.m_allElemEffect->push_back(Watcher(6));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        hero = b.Hero();
        for (int32_t x : {10, 11, 9}) far.push_back(b.Monster(ActorEntitySide::SideDef, At(x, 10)));
        near = b.Monster(ActorEntitySide::SideDef, At(1, 0));
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
        mgr = CasterOf(hero).RepeatTriggerMgr();
        // The watchers listen to 5 and 6, so the trigger with id 1 leaves no entry of its own. The
        // lambda holds this, so the struct must stay where it was built.
        mgr->VisualInter->OnShootTarget = [this](uint32_t, uint32_t, const SkillShootTargetData& t) {
            events.push_back({b.frame, t.m_target, t.m_inDir});
        };
    }
    void Hit(std::vector<ActorEntity*> targets, int32_t shootId = kHeard) {
        SkillTriggleShootData d;
        d.Reset(shootId);
        for (ActorEntity* t : targets) d.AddTarget(t, false, false, TSVector::forward, FP(1));
        mgr->TriggerShootEvent(1, d);
    }
    uint64_t Draws() const { return b.context->random.DrawCount(); }
    struct Event {
        uint32_t frame;
        ActorEntity* target;
        TSVector inDir;
    };
    std::vector<Event> events;
    // Declared after events, so the battle is destroyed first and a late callback still finds the
    // vector alive.
    CastBattle b;
    TestActor* hero = nullptr;
    std::vector<TestActor*> far;
    TestActor* near = nullptr;
    SkillRepeatMgr* mgr = nullptr;
};

TEST(SkillRepeatChooseTargetHandle, PicksAroundTheHitActor) {
    struct Case {
        int32_t count;
        size_t events;
    };
    // Three actors are in range: 2 draws distinct ones, 3 takes them all, 5 takes them all plus
    // two repeats, and 0 or -1 raises nothing.
    for (const Case& k : {Case{2, 2}, Case{3, 3}, Case{5, 5}, Case{0, 0}, Case{-1, 0}}) {
        RepeatChoice c(Choice(R::ShootEvent, k.count, FP::Zero));
        // The draws the choice should make, on a copy of the generator.
        TSRandom predict = c.b.context->random;
        std::vector<ActorEntity*> pool(c.far.begin(), c.far.end());
        std::vector<ActorEntity*> expect;
        if (k.count > 0 && static_cast<size_t>(k.count) < pool.size()) {
            for (int32_t n = 0; n < k.count; ++n) {
                // The upper bound is excluded, as the result indexes the pool. For a count of 2
                // the calls are Next(0, 3) and then Next(0, 2), because the pick leaves the pool.
                const int32_t i = predict.Next(0, static_cast<int32_t>(pool.size()));
                expect.push_back(pool[static_cast<size_t>(i)]);
                pool.erase(pool.begin() + i);
            }
        } else if (k.count > 0) {
            // The whole pool goes first, in list order and without a draw; a count of 5 then makes
            // two draws from all three.
            expect = pool;
            for (size_t n = pool.size(); n < static_cast<size_t>(k.count); ++n) {
                expect.push_back(pool[static_cast<size_t>(predict.Next(0, static_cast<int32_t>(pool.size())))]);
            }
        }
        // The near monster comes second and must not matter: the area is laid around the first
        // target.
        c.Hit({c.far[0], c.near});
        ASSERT_EQ(c.events.size(), k.events);
        for (size_t i = 0; i < k.events; ++i) {
            EXPECT_EQ(c.events[i].target, expect[i]);
            EXPECT_EQ(c.events[i].inDir, expect[i]->Position() - c.hero->Position());
        }
        // Equal counts show that the choice made no extra draw, which would shift the random
        // results that follow in the battle.
        EXPECT_EQ(c.Draws(), predict.DrawCount());
    }
}

TEST(SkillRepeatChooseTargetHandle, ADeadOrMissingTriggerRaisesNothingAndDrawsNothing) {
    for (const bool deadCaster : {false, true}) {
        RepeatChoice c(Choice(R::ShootEvent, 2, FP::Zero));
        if (deadCaster) {
            c.hero->TriggerDie();
        } else {
            c.far[0]->TriggerDie();
        }
        // Read after the death, so draws made while dying are not blamed on the choice.
        const uint64_t draws = c.Draws();
        c.Hit({c.far[0], c.far[1]});  // only the first target counts
        c.Hit({});
        EXPECT_TRUE(c.events.empty());
        EXPECT_EQ(c.Draws(), draws);
    }
}

TEST(SkillRepeatChooseTargetHandle, OtherEventsPickAroundTheCaster) {
    for (const R event : {R::TriggerSelf, R::HitSceneEvent, R::TranslateFinishEvent}) {
        RepeatChoice c(Choice(event, 1, FP::Zero));
        switch (event) {
            case R::TriggerSelf:
                c.mgr->TriggerSelfEvent(1, kHeard);
                break;
            case R::HitSceneEvent:
                // The wall is hit among the far monsters, yet the near one is expected: the hit
                // position plays no part in the choice.
                c.mgr->TriggerHitSceneEvent(1, kHeard, At(10, 10));
                break;
            default:
                c.mgr->TriggerTranslateFinEvent(1, kHeard);
                break;
        }
        ASSERT_EQ(c.events.size(), 1u);
        EXPECT_EQ(c.events[0].target, c.near);
    }
}

TEST(SkillRepeatChooseTargetHandle, ANewTriggerAbandonsARunningSequence) {
    RepeatChoice c(Choice(R::ShootEvent, 3, FP::Half));
    c.Hit({c.far[0]});
    // At 0.3 s the first sequence is still waiting for its first tick at 0.5 s.
    c.b.StepUntil(Tenths(3));
    EXPECT_TRUE(c.events.empty());
    c.Hit({c.far[1]});
    c.b.StepUntil(FP(3));
    std::vector<uint32_t> frames;
    for (const auto& e : c.events) frames.push_back(e.frame);
    // The new sequence: 0.5 s after the second trigger, then every 0.5 s; the first one's picks are lost.
    EXPECT_EQ(frames, (std::vector<uint32_t>{8, 13, 18}));
    // The cast relies on the choice being the first handle installed.
    auto* h = static_cast<SkillRepeatChooseTargetHandle*>(c.mgr->FindRepeatPlayData(1)->m_listHandle[0].get());
    // The last pick is raised on frame 18; the tick at frame 23 finds the list used up and
    // destroys the timer, well before the 3 s mark.
    EXPECT_TRUE(IsNull(h->m_fireTimer));
}

TEST(SkillRepeatChooseTargetHandle, RaisedEventsChainToTheElementsHearingTheirId) {
    // 1 -> 5 around the hit actor, 5 -> 6 around each pick.
    SkillElemChooseTargetEvent second = Choice(R::ShootEvent, 1, FP::Zero, 6);
    second.m_triggleRepeat.m_shootId = kRaised;
    RepeatChoice c(Choice(R::ShootEvent, 2, FP::Zero), std::move(second));
    c.Hit({c.far[0]});
    ASSERT_EQ(c.events.size(), 4u);  // 5, its 6, 5, its 6
    // The far monsters stand at most 2 apart and well away from the near one, so the second picks
    // are far ones too, whatever is drawn.
    for (const auto& e : c.events) {
        EXPECT_TRUE(e.target == c.far[0] || e.target == c.far[1] || e.target == c.far[2]);
    }
}

// The three repeat elements that raise their own shoot id refuse to hear it.
TEST(SkillRepeatChooseTargetHandle, AnElementHearingTheIdItRaisesIsNotInstalled) {
    struct Case {
        R event;
        int32_t heard;
        bool installed;
    };
    // The elements below raise 4. Hearing 4 is refused for ShootEvent and KillTarget; hearing 3
    // passes, and so does TriggerSelf even with 4 in the shoot id field.
    const Case cases[] = {
        {R::ShootEvent, 4, false}, {R::KillTarget, 4, false}, {R::ShootEvent, 3, true}, {R::TriggerSelf, 4, true}};
    for (const Case& k : cases) {
        SkillDispData d;
        SkillElemChooseTargetEvent c = Repeat<SkillElemChooseTargetEvent>(k.event);
        c.m_triggleRepeat.m_shootId = k.heard;
        c.m_shootId = 4;
        SkillElemShootPoint sp = Repeat<SkillElemShootPoint>(k.event);
        sp.m_triggleRepeat.m_shootId = k.heard;
        sp.m_impactData.m_shootId = 4;
        SkillElemLightChain lc = Repeat<SkillElemLightChain>(k.event);
        lc.m_triggleRepeat.m_shootId = k.heard;
        lc.m_impactData.m_shootId = 4;
        std::string field;
        const std::string expect = k.installed ? "" : "无效的shootid, 触发的shootid和产生的shootid不能一样";
        EXPECT_EQ(SkillRepeatChooseTargetHandle(c).CheckElementConfig(field), expect);
        EXPECT_EQ(SkillRepeatShootPointHandle(sp).CheckElementConfig(field), expect);
        EXPECT_EQ(SkillRepeatLightChainHandle(lc).CheckElementConfig(field), expect);
        d.m_allChooseTargetEvent.emplace().push_back(std::move(c));
        d.m_allElemShootPoint.emplace().push_back(std::move(sp));
        d.m_allElemLightChain.emplace().push_back(std::move(lc));
        CastBattle b;
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        TestActor* hero = b.Hero();
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
        const auto& handles = CasterOf(hero).RepeatTriggerMgr()->FindRepeatPlayData(1)->m_listHandle;
        // A refused element is left out while the skill still plays, so the play data exists with
        // an empty list. The assert also guards the indexing below.
        ASSERT_EQ(handles.size(), k.installed ? 3u : 0u);
        if (k.installed) {
            EXPECT_NE(dynamic_cast<SkillRepeatChooseTargetHandle*>(handles[0].get()), nullptr);
            EXPECT_NE(dynamic_cast<SkillRepeatShootPointHandle*>(handles[1].get()), nullptr);
            EXPECT_NE(dynamic_cast<SkillRepeatLightChainHandle*>(handles[2].get()), nullptr);
        }
    }
}

}  // namespace
}  // namespace BattleCore
