#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/BattleStep.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/input/BattleInput.h"

namespace {

using namespace BattleCore;

class BenchDriver : public IBattleCoreDriver {
public:
    float GetHostTime() const override { return 0; }
    float GetHostRealTime() const override { return 0; }
    int32_t GetHostFrameCount() const override { return 0; }
};

class FolderLoader : public IBinAssetLoader {
public:
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        std::ifstream in(std::string(GC_BATTLE_TABLE_DIR) + "/" + fileName + ".bytes", std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

class NullVisual : public IEntityVisual {
public:
    void OnEntityEvent(int32_t) override { ++events; }
    int64_t events = 0;
};

class BenchEntity : public Entity {
public:
    explicit BenchEntity(BattleContext& context) : Entity(context) { CreateVisual(); }
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return 2; }
};

struct EmptyLevel {
    EmptyLevel() : tables(loader) {
        mgr.RegDriver(driver);
        mgr.RegTables(tables);
        param.m_levelID = 10101;
        param.m_mapID = 1;
        param.m_needRecordInputSet = true;
        PlayerCreateParam player;
        player.PlayerID = 1;
        param.AddPlayerCreateParam(player);
        context = mgr.CreateContext(30, 1, 0);
        context->visualFactory->RegVisualFactory(
            2, [this](int32_t, Entity&) -> IEntityVisual* { return &visual; }, [](int32_t, IEntityVisual*) {});
        battle = BattleCoreMgr::CreateBattle(*context);
        started = battle && battle->StartLevel(param, input, step);
    }
    ~EmptyLevel() {
        entities.clear();
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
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
    for (int i = 0; i < 200; ++i) level.entities.push_back(std::make_unique<BenchEntity>(*level.context));
    std::vector<FTimerHandle> timers(50);
    int64_t calls = 0;
    for (FTimerHandle& t : timers) level.context->timerMgr->CreateLoopFrameTimer(t, "bench", [&] { ++calls; });
    FP x = FP::Zero;
    for (auto _ : state) {
        x = x + FP::EN3;
        for (auto& e : level.entities) {
            e->transform->SetPosition(TSVector(x, FP::Zero, FP::Zero));
            e->transform->SetPosition(TSVector(x, FP::Zero, FP::One));
        }
        level.step.StepNext();
        for (auto& e : level.entities) e->FlushVisualEvent();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MovingEntitiesFrame);

}  // namespace
