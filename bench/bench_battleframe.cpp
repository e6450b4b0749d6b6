/*
 * Measures one battle frame under four loads: an empty level, the same level with 200 moving
 * entities and 50 timers, a sample level played from start to end, and that level's crowded
 * stretch. Two fixtures, EmptyLevel and SampleLevel, each build a whole battle in their
 * constructor and report through `started` whether it can be run. The benchmarks test that flag
 * first, then advance the battle through its BattleStep inside the timed loop. Global new is
 * replaced so that the sample level benchmarks can read a counter before and after a frame and
 * report allocations per frame.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/input/BattleInput.h"
#include "battle/level/SampleLevelPlayTestUtil.h"
#include "bench/BattleBenchFakes.h"
#include "tools/fixlut/FixLutGen.h"

// Heap allocations of the whole program, counted by the replaced global operators below.
namespace {
// Relaxed order is enough everywhere, since the number is only a tally and no other data is
// published through it.
std::atomic<int64_t> g_heapAllocs{0};
}  // namespace

// None is inlined: the compiler would otherwise pair malloc and free with new and delete at a call site.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_heapAllocs.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read here as out of memory, so a zero size asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwarding to the scalar form counts an array allocation once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
// Frees are not counted, so the counter only rises and a difference of two readings is the number
// of allocations between them.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace BattleCore;
using BattleBench::BenchDriver;

class FolderLoader : public IBinAssetLoader {
public:
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        std::ifstream in(std::string(GC_BATTLE_TABLE_DIR) + "/" + fileName + ".bytes", std::ios::binary);
        // A table that cannot be opened is reported as absent, while an empty file gives an empty
        // vector.
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Takes the place of real visuals, so that event delivery is measured without any drawing; one
// instance serves all the entities of a level.
class NullVisual : public IEntityVisual {
public:
    void OnEntityEvent(int32_t) override { ++events; }
    int64_t events = 0;
};

class BenchEntity : public Entity {
public:
    // Within this body the object is already a BenchEntity, so a virtual call to GetTypeId reaches
    // the override below; from the Entity constructor it would not.
    explicit BenchEntity(BattleContext& context) : Entity(context) { CreateVisual(); }
    std::string name() const override { return {}; }
    // Must equal the key under which EmptyLevel registers its visual factory.
    int32_t GetTypeId() const override { return 2; }
};

struct EmptyLevel {
    // Members are built in declaration order, so `loader` has to stay declared above `tables`,
    // which is given it here.
    EmptyLevel() : tables(loader) {
        BattleBench::LoadLookupTables();
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = 10101;
        param.m_mapID = 1;
        param.m_needRecordInputSet = true;
        PlayerCreateParam player;
        player.roleId = 1;
        param.AddPlayerCreateParam(player);
        context = mgr.CreateContext(30, 1, 0);
        // The factory hands out the address of a member, so the release callback has nothing to
        // free, and the fixture must not move while the context holds the lambda.
        context->visualFactory->RegVisualFactory(
            2, [this](int32_t, Entity&) -> IEntityVisual* { return &visual; }, [](int32_t, IEntityVisual*) {});
        battle = BattleCoreMgr::CreateBattle(*context);
        // The short circuit leaves `started` false when no battle was made, without touching the
        // null pointer.
        started = battle && battle->StartLevel(param, input, step);
    }
    ~EmptyLevel() {
        // The entities were built on the context, and members are destroyed only after this body;
        // clearing them here lets them go before the battle is ended.
        entities.clear();
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }

    BenchDriver driver;
    FolderLoader loader;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    StartLevelParam param;
    NullVisual visual;
    // Declared ahead of `battle`, so it is destroyed after it.
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleRuntimeInput input;
    BattleStep step;
    std::vector<std::unique_ptr<BenchEntity>> entities;
    bool started = false;
};

// The frame's own overhead: input, systems, timers, level logic and recording of an empty level.
void BM_EmptyLevelFrame(benchmark::State& state) {
    EmptyLevel level;
    if (!level.started) {
        state.SkipWithError("the sample level does not start");
        return;
    }
    for (auto _ : state) level.step.StepNext();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = frames");
}
BENCHMARK(BM_EmptyLevelFrame);

// 200 entities moving every frame, each delivering one merged transform event; plus 50 frame timers.
void BM_MovingEntitiesFrame(benchmark::State& state) {
    EmptyLevel level;
    if (!level.started) {
        state.SkipWithError("the sample level does not start");
        return;
    }
    // Created before the timed loop, so their construction is not part of a frame's time.
    for (int i = 0; i < 200; ++i) level.entities.push_back(std::make_unique<BenchEntity>(*level.context));
    std::vector<FTimerHandle> timers(50);
    int64_t calls = 0;
    for (FTimerHandle& t : timers) level.context->timerMgr->CreateLoopFrameTimer(t, "bench", [&] { ++calls; });
    FP x = FP::Zero;
    for (auto _ : state) {
        // A new x on each pass keeps the positions from repeating those of the frame before.
        x = x + FP::EN3;
        for (auto& e : level.entities) {
            // Two different positions are written per entity, 400 writes a frame, so that there is
            // something to merge; the second, with z at one, is what remains.
            e->transform->SetPosition(TSVector(x, FP::Zero, FP::Zero));
            e->transform->SetPosition(TSVector(x, FP::Zero, FP::One));
        }
        level.step.StepNext();
        // Flushed after the step, so delivery of the events belongs to the measured frame.
        for (auto& e : level.entities) e->FlushVisualEvent();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MovingEntitiesFrame);


// The sample level 10102 with its two heroes, the captain placed and auto-fire on in the first frames.
struct SampleLevel {
    SampleLevel() : tables(loader) {
        // A static initialiser runs once per process, so the many levels built by the benchmarks
        // share one table load. If it throws, the static stays unset and the next construction
        // tries again.
        static const bool lut = [] {
            std::string error;
            if (!Fix64LutData::LoadLut(Tools::FixLut::BuildLutAsset(), &error)) throw std::runtime_error(error);
            return true;
        }();
        (void)lut;
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = SampleLevelPlay::kLevelId;
        param.m_mapID = 1;
        param.m_mapWidth = 6;
        param.m_mapHeight = 8;
        PlayerCreateParam player;
        player.roleId = 1;
        player.playerLv = 12;
        player.heroBaseData = {SampleLevelPlay::StrongHero(SampleLevelPlay::kCaptainId),
                               SampleLevelPlay::StrongHero(SampleLevelPlay::kSecondHeroId)};
        param.AddPlayerCreateParam(player);
        context = mgr.CreateContext(30, 7, 0);
        // All three entity types share the one counting visual, again owned by the fixture.
        for (EntityTypeDefine type : {EntityTypeDefine::BattleLevelLogic, EntityTypeDefine::EntityHero, EntityTypeDefine::EntityMonster}) {
            context->visualFactory->RegVisualFactory(
                static_cast<int32_t>(type), [this](int32_t, Entity&) -> IEntityVisual* { return &visual; },
                [](int32_t, IEntityVisual*) {});
        }
        battle = BattleCoreMgr::CreateBattle(*context);
        started = battle && battle->StartLevel(param, input, step);
        if (!started) return;
        // Runs within the step and captures `this`, so the level must keep its address; the
        // benchmarks hold it through a unique_ptr. `scratch` is a member so that the same vector
        // is passed each time.
        step.SetLateStepAction([this](uint32_t) { SampleLevelPlay::LandCasts(*context, scratch); });
    }
    ~SampleLevel() {
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }
    // Needs a battle, so `started` has to be checked first.
    bool Finished() const { return battle->HasBattleProcessFinish(); }
    size_t LiveMonsters() const {
        // Gives 0 when the logic is of another type or has no monster manager, so callers need no
        // check of their own.
        auto* logic = dynamic_cast<NormalLevelLogic*>(context->logic);
        return logic && logic->GetCurLevelMonsterMgr() ? logic->GetCurLevelMonsterMgr()->GetMonsterList().size() : 0;
    }
    void Frame() {
        BattlePlayer& player = *context->playerMgr->GetPlayerByIdx(0);
        // Counted before the commands are chosen, so the first call is frame 1 and sends nothing;
        // the commands go out on frames 2, 3 and 4, one each, ahead of the step of that frame.
        ++frame;
        if (frame == 2) input.SendSelectHeroCmd(player, SampleLevelPlay::kCaptainId);
        if (frame == 3) input.SendAutoAtkCmd(player, true);
        if (frame == 4) input.SendSelectHeroCmd(player, SampleLevelPlay::kSecondHeroId);
        step.StepNext();
    }

    BenchDriver driver;
    FolderLoader loader;
    BattleConfigSet tables;
    BattleCoreMgr mgr;
    StartLevelParam param;
    NullVisual visual;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleRuntimeInput input;
    BattleStep step;
    std::vector<ActorEntity*> scratch;
    int frame = 0;
    bool started = false;
};

// Frames of the sample level from its start to its win, again and again: waves, spawns, walking,
// AI, targeting, kills and the sweep.
void BM_SampleLevelFrame(benchmark::State& state) {
    auto level = std::make_unique<SampleLevel>();
    if (!level->started) {
        state.SkipWithError("the sample level does not start");
        return;
    }
    int64_t frames = 0;
    int64_t allocs = 0;
    int64_t levels = 0;
    for (auto _ : state) {
        if (level->Finished()) {
            state.PauseTiming();
            // Released before the next one is built; assigning directly would keep both levels
            // alive for a while.
            level.reset();
            level = std::make_unique<SampleLevel>();
            ++levels;
            state.ResumeTiming();
        }
        // Read after any rebuild, so the allocations of setting up a level stay out of the sum.
        const int64_t before = g_heapAllocs.load(std::memory_order_relaxed);
        level->Frame();
        allocs += g_heapAllocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.SetItemsProcessed(frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
    // Counted when a finished level is replaced, so one that finishes on the very last iteration
    // is not included.
    state.counters["levels_won"] = static_cast<double>(levels);
    state.SetLabel("items = frames");
}
BENCHMARK(BM_SampleLevelFrame)->Unit(benchmark::kMicrosecond);

// Steady frames at the peak: about a hundred monsters on the field, no wave starting, heroes
// shooting and monsters walking and casting (frames 100 to 400 of the level).
void BM_SampleLevelPeakFrame(benchmark::State& state) {
    constexpr int kFirst = 100;
    constexpr int kLast = 400;
    // Plays a new level up to frame 100. One that did not start comes back at once, with `started`
    // still false for the caller to see.
    auto fresh = [&] {
        auto level = std::make_unique<SampleLevel>();
        while (level->started && level->frame < kFirst) level->Frame();
        return level;
    };
    auto level = fresh();
    if (!level->started) {
        state.SkipWithError("the sample level does not start");
        return;
    }
    int64_t frames = 0;
    int64_t allocs = 0;
    int64_t live = 0;
    for (auto _ : state) {
        // A level enters at frame 100 and is replaced once it has reached 400, so it yields 300
        // measured frames, 101 to 400, unless it finishes sooner.
        if (level->frame >= kLast || level->Finished()) {
            state.PauseTiming();
            level.reset();
            level = fresh();
            state.ResumeTiming();
        }
        const int64_t before = g_heapAllocs.load(std::memory_order_relaxed);
        level->Frame();
        allocs += g_heapAllocs.load(std::memory_order_relaxed) - before;
        // Taken after the allocation reading, so it cannot add to that count, though it does fall
        // inside the timed part.
        live += static_cast<int64_t>(level->LiveMonsters());
        ++frames;
    }
    state.SetItemsProcessed(frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
    state.counters["live_monsters"] = benchmark::Counter(static_cast<double>(live) / static_cast<double>(frames));
    state.SetLabel("items = frames");
}
BENCHMARK(BM_SampleLevelPeakFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
