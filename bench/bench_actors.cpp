// Actor collision and search costs: 20,000 rectangle-circle tests, and target searches over a
// battle of 100 actors, each reported in nanoseconds per query.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench/BattleBenchFakes.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorPhysicsShape.h"
#include "battle/config/BattleConfigSet.h"
#include "battle/fixmath/TSRandom.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleCoreMgr.h"

namespace {

using namespace BattleCore;
using BattleBench::NoTables;
using BattleBench::BenchDriver;

constexpr int kBoxCircleQueries = 20000;

// Each iteration counts as this many queries and the rate is inverted, giving seconds per query:
// 20,000 queries in a 2 ms iteration come out as 100 ns.
benchmark::Counter PerQuery(double queries) {
    return benchmark::Counter(queries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BoxCircle20000(benchmark::State& state) {
    // The fixed seed gives the same shapes on every run, and they are made before the timed loop,
    // so only the overlap tests are measured.
    TSRandom random = TSRandom::New(5);
    std::vector<BoxVer> boxes;
    std::vector<std::pair<TSVector2, FP>> circles;
    for (int i = 0; i < kBoxCircleQueries; ++i) {
        const TSVector2 c{random.Next(FP(-20), FP(20)), random.Next(FP(-20), FP(20))};
        boxes.push_back(PhysPrimitives::GetAABBBoxVers(c, TSVector2{random.Next(FP::Half, FP(3)), random.Next(FP::Half, FP(3))}));
        circles.push_back({TSVector2{random.Next(FP(-20), FP(20)), random.Next(FP(-20), FP(20))}, random.Next(FP::Half, FP(4))});
    }
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kBoxCircleQueries; ++i) {
            hits += PhysPrimitives::CheckBoxOverlapCircle(boxes[static_cast<size_t>(i)], circles[static_cast<size_t>(i)].first,
                                                          circles[static_cast<size_t>(i)].second);
        }
        // Using the sum keeps the compiler from dropping the tests as work without a result.
        benchmark::DoNotOptimize(hits);
    }
    state.counters["per_query"] = PerQuery(kBoxCircleQueries);
}
BENCHMARK(BM_BoxCircle20000);

// Implements just enough of ActorEntity to be created and searched for: one config id for every
// actor, with hit points and radius set directly, since NoTables has no files to supply them.
class BenchActor : public ActorEntity {
public:
    BenchActor(BattleContext& context, ActorEntityType type) : ActorEntity(context), m_type(type) {}
    int32_t GetTypeId() const override { return static_cast<int32_t>(m_type); }
    uint32_t ActorConfigId() const override { return 1; }
    ActorEntityType ActorType() const override { return m_type; }
    bool OnInitActorAttr() override {
        ActorData_().BaseData().MaxHP = 1000;
        return true;
    }
    void InitModelAttr() override { ConfigData->SetCapusRadius(FP::Half); }

private:
    ActorEntityType m_type;
};

// A hero among 99 monsters scattered over a 40 × 40 field.
struct SearchBattle {
    SearchBattle() : tables(loader) {
        // Lookup tables, driver and config tables are in place before the context is made, and the
        // factory is set before the first actor is created.
        BattleBench::LoadLookupTables();
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        context = mgr.CreateContext(30, 9, 0);
        battle = BattleCoreMgr::CreateBattle(*context);
        ActorEntityMgr& reg = *context->actorMgr;
        reg.SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) -> std::unique_ptr<ActorEntity> {
            return std::make_unique<BenchActor>(ctx, d.m_actorType);
        });
        TSRandom random = TSRandom::New(3);
        for (int i = 0; i < 100; ++i) {
            auto* data = context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
            data->m_actorType = i == 0 ? ActorEntityType::eHero : ActorEntityType::eMonster;
            data->m_side = i == 0 ? ActorEntitySide::SideAtk : ActorEntitySide::SideDef;
            // Drawing x and z in separate statements fixes the order of the draws; as two function
            // arguments they could be evaluated in either order, and the field would differ
            // between compilers.
            const FP x = random.Next(FP(-20), FP(20));
            const FP z = random.Next(FP(-20), FP(20));
            data->SetBornPos(TSVector{x, FP::Zero, z}, TSVector::forward);
            ActorEntity* a = reg.CreateActorEntity(data);
            if (i == 0) hero = a;
        }
    }
    // The body runs before the members are destroyed, so battle and context still exist while the
    // battle is taken down.
    ~SearchBattle() { BattleCoreMgr::DestroyBattle(*battle); }

    // The order of these members matters: tables is built from loader, and members are destroyed
    // in reverse, so battle, context and mgr go before the tables, driver and loader they were set
    // up with.
    NoTables loader;
    BenchDriver driver;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    ActorEntity* hero = nullptr;
};

void BM_NearestTarget100Actors(benchmark::State& state) {
    // The battle is built once, outside the timed loop, and an iteration is a single search, hence
    // the count of 1 below.
    SearchBattle b;
    for (auto _ : state) benchmark::DoNotOptimize(b.context->actorMgr->GetNearestTarget(b.hero, FP(99)));
    state.counters["per_query"] = PerQuery(1);
}
BENCHMARK(BM_NearestTarget100Actors);

void BM_NearestSortedBySide100Actors(benchmark::State& state) {
    SearchBattle b;
    // Built from the hero's own side, once, so its construction is not timed.
    const ActorEntitySideFilter enemies(ActorEntitySide::SideAtk, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.context->actorMgr->FindNearActorBySide(b.hero->Position(), enemies, FP(15), 1, nullptr, 2));
    }
    state.counters["per_query"] = PerQuery(1);
}
BENCHMARK(BM_NearestSortedBySide100Actors);

void BM_ThinnedEnemySearch100Actors(benchmark::State& state) {
    SearchBattle b;
    // Shared by all iterations, so constructing the vector is not timed and capacity it has grown
    // can be used again.
    std::vector<ActorEntity*> out;
    for (auto _ : state) {
        b.context->actorMgr->FindNearEnemyActor(b.hero->Position(), ActorEntitySide::SideAtk, FP(15), out, 3,
                                                SkillRuleEventRandomSort::RandSortNone);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["per_query"] = PerQuery(1);
}
BENCHMARK(BM_ThinnedEnemySearch100Actors);

}  // namespace
