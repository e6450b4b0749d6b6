/*
 * Plays a small battle from a seed and reduces each frame to one hash, so two runs can be compared
 * frame by frame. RunScenario builds the heroes and monsters, lets the heroes deal drawn damage
 * and the monsters walk drawn strides, and hashes the state after each step. The tests check that
 * equal seeds give equal traces, also after another battle ran in between, and that the scenario
 * really has deaths and revivals.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/fixmath/TraceHashTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Heroes shoot at thinned, randomly drawn targets; monsters walk at the heroes, some revive, some
// linger after death. Every random choice draws from the battle's generator.
struct ScenarioStats {
    int deaths = 0;
    int revives = 0;
};

// Returns one hash per frame. When stats is given, it also receives the deaths and revivals;
// counting them draws no random numbers, so the trace is the same with or without it.
std::vector<uint64_t> RunScenario(int32_t seed, uint8_t skipFrameMode, int frames, ScenarioStats* stats = nullptr) {
    Testing::LoadGeneratedTables();
    ActorBattle b(skipFrameMode, seed);
    std::vector<ActorReliveCmpt*> relives;
    if (stats) b.Registry().OnActorDieAction.push_back([stats](ActorEntity*) { ++stats->deaths; });
    std::vector<TestActor*> heroes;
    for (int i = 0; i < 2; ++i) heroes.push_back(b.Hero(At(i * 2, 0)));
    for (int i = 0; i < 6; ++i) {
        // Inside this loop stats means the monster's values and hides the parameter. Monsters 0
        // and 3 can revive, 1 and 4 linger for a time of 1 after death, and 5 starts with an
        // appear time.
        TestActorStats stats;
        stats.maxHp = 300 + 50 * i;
        stats.hpCount = 1 + i % 2;
        stats.shield = 20 * i;
        stats.addRelive = i % 3 == 0;
        stats.diedDestroyTime = i % 3 == 1 ? FP(1) : FP::Zero;
        stats.appearTime = i == 5 ? FP::Half : FP::Zero;
        TestActor* m = b.Monster(Side::SideDef, At(-6 + 3 * i, 12), stats);
        if (stats.addRelive) {
            relives.push_back(m->GetCmpt<ActorReliveCmpt>());
            relives.back()->CreateRelive({FP(5000)});
        }
    }
    for (TestActor* hero : heroes) {
        auto* script = hero->AddCmpt<ProbeCmpt>();
        script->onUpdate = [&b](ProbeCmpt& p) {
            ActorEntity* self = p.OwnActor();
            BattleContext& ctx = self->Context();
            // A hero shoots on one frame in five, chosen by its id: id 7 shoots on frames 2, 7, 12
            // and so on.
            if (ctx.battle->m_currFrameId % 5 != self->ActorID % 5) return;
            std::vector<ActorEntity*> targets;
            b.Registry().FindNearEnemyActor(self->Position(), Side::SideAtk, FP(20), targets, 2,
                                            SkillRuleEventRandomSort::RandSortNone);
            for (ActorEntity* t : targets) {
                DamageInfo dmg;
                // One draw per target, so a different number of targets shifts the later draws and
                // shows up in the rest of the trace.
                dmg.damage = ctx.random.Next(10, 60);
                dmg.sourceType = DamageSourceType::SourceBullet;
                SkillImpactData impact;
                ActorEntityEventHelper::SendSkillImpacted(t, self, &dmg, &impact, nullptr);
            }
            if (ActorEntity* nearest = b.Registry().GetNearestTarget(self, FP(99))) self->SetTarget(nearest);
        };
    }
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        // Monsters walk toward the origin; the stride is drawn.
        const auto& defenders = b.Registry().GetAllActorsBySide(Side::SideDef, false);
        for (size_t i = 0; i < defenders.size(); ++i) {
            ActorEntity* m = defenders[i];
            // A dead monster draws no stride, so who is alive also shapes the random sequence.
            if (m->IsDied()) continue;
            TSVector p = m->Position();
            const FP stride = b.context->random.Next(FP::Zero, FP::EN1);
            p.z = p.z - stride;
            m->SetPosition(p);
        }
        b.Step();
        Fnv h;
        h.Add(b.frame);
        // The draw count exposes an extra or missing draw in the frame where it happens, even if
        // no actor has changed yet.
        h.Add(b.context->random.DrawCount());
        for (ActorEntity* a : b.Registry().AllActors()) {
            h.Add(a->ActorID);
            // Raw fixed-point values are hashed, so a difference in the last bit counts. The order
            // of the actors in the registry is part of the hash too.
            h.Add(static_cast<uint64_t>(a->Position().x.RawValue()));
            h.Add(static_cast<uint64_t>(a->Position().y.RawValue()));
            h.Add(static_cast<uint64_t>(a->Position().z.RawValue()));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(a->ActorData_().HP())));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(a->ActorData_().Shield())));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(a->ActorData_().HpCount())));
            h.Add(static_cast<uint64_t>(a->CurrState()));
        }
        trace.push_back(h.h);
    }
    if (stats) {
        // Read before b goes out of scope, because the components belong to its actors.
        for (ActorReliveCmpt* r : relives) stats->revives += r->ReliveCnt();
    }
    return trace;
}

TEST(ActorDeterminism, SameScenarioSameTraceTwiceAndAfterAnotherBattle) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{2}}) {
        const auto first = RunScenario(77, mode, 240);
        const auto second = RunScenario(77, mode, 240);
        EXPECT_EQ(first, second) << int(mode);
        // A different seed must change the trace; otherwise equality would say nothing about the
        // random draws. The repeat below then checks that this other battle left nothing behind.
        const auto other = RunScenario(78, mode, 240);
        EXPECT_NE(other, first);
        EXPECT_EQ(RunScenario(77, mode, 240), first) << int(mode);
    }
}

// Guards the test above: equal traces would prove little if nobody died or revived.
TEST(ActorDeterminism, ScenarioActuallyFights) {
    ScenarioStats stats;
    const auto trace = RunScenario(77, 0, 240, &stats);
    EXPECT_GT(stats.deaths, 0);
    EXPECT_GT(stats.revives, 0);
    // Traces differ frame to frame: draws and damage move the state.
    size_t distinct = 0;
    for (size_t i = 1; i < trace.size(); ++i) distinct += trace[i] != trace[i - 1];
    EXPECT_GT(distinct, trace.size() / 2);
}

}  // namespace
}  // namespace BattleCore
