// The effect system's cost per frame at the sample level's peak: 100 monsters, each followed by its buff
// effect, taking hits whose 2 s effects come and go, over the frame's late update.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle_client/actors/GameActor.h"
#include "battle_client/effects/EffectSys.h"
#include "core/app/BehaviourSingleton.h"
#include "core/app/GameTime.h"
#include "engine/Asset.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/testing/ManualClock.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"

namespace {

using namespace KyvGame;

// Fills the 10 x 10 grid that step() lays out, and gives 10 hits per frame.
constexpr int kMonsters = 100;
constexpr const char* kLoopFx = "Effect/bench/loop";
constexpr const char* kHitFx = "Effect/bench/hit";

// The least a concrete actor needs here: its ids and levels are 0, and it has a model transform
// for effects to follow. The constructor creates a scene object, so the engine must be initialized
// before a monster is made.
class BenchMonster final : public GameActor {
public:
    BenchMonster() { m_modelTrans = Engine::SceneObject::Create("model")->transform(); }
    uint32_t GetActorModelID() override { return 0; }
    uint32_t GetActorComposeLv() override { return 0; }
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override { return 0; }
};

void BM_EffectSysPeakFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    Engine::EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-effects";
    config.writeLogFile = false;
    config.clock = std::make_unique<Engine::ManualClock>();
    Engine::Initialize(std::move(config));
    WukGame::XResCacheMgr::ResetForTests();
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
    // Both effects are registered as files in memory under the path plus ".template.json", while
    // the effect system is asked for them by the bare path.
    for (const char* path : {kLoopFx, kHitFx}) {
        Engine::Resources::AddFile(std::string(path) + ".template.json",
                                   R"({"format": "template/1", "root": {"name": "fx", "components": [{"type": "SpriteRenderer"}]}})");
    }
    EffectSys& sys = EffectSys::Instance();
    // The system is a singleton and Google Benchmark may call this function several times, so
    // state from an earlier call is dropped before OnInit.
    sys.ResetForTests();
    sys.OnInit();
    std::vector<std::unique_ptr<BenchMonster>> monsters;
    for (int i = 0; i < kMonsters; ++i) {
        monsters.push_back(std::make_unique<BenchMonster>());
        EffectPos pos;
        pos.Init(monsters.back().get(), 0, 1, 0);
        sys.CreateFollowingEffect(kLoopFx, pos, Engine::Quaternion::identity(), 1, 0, 0, true, {}, false,
                                  SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
    }
    const float dt = 1.0f / 45.0f;
    int frame = 0;
    // One frame in order: the clock, the moves and hits, the engine tick, the behaviours' update,
    // then the effects' late update, which sees the positions set in this frame.
    auto step = [&] {
        ++frame;
        GameTime::deltaTime = dt;
        GameTime::time += dt;
        // Every monster moves; a tenth of them is hit each frame.
        for (int i = 0; i < kMonsters; ++i) {
            Engine::Transform* t = monsters[static_cast<size_t>(i)]->ModelTrans();
            // Ten monsters to a row: monster 37 stands at x = 7, z = 3 plus a drift of 0 to 0.99
            // that starts again every 100 frames.
            t->SetPosition(Engine::Vector3(static_cast<float>(i % 10), 0, static_cast<float>(i / 10) + 0.01f * static_cast<float>(frame % 100)));
            // Spreads the hits evenly: frame 1 hits monsters 9, 19, ... 99, and each monster is
            // hit once in 10 frames.
            if ((i + frame) % 10 == 0)
                sys.CreateWorldPosEffect(kHitFx, t->position(), t->forward(), 1, 2,
                                         EffectNumLimitParam::Of(EffectNumLimitType::HitEffect), 0, 0,
                                         SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
        }
        Engine::Tick(dt);
        BehaviourSingleSystem::Instance().OnUpdate();
        sys.OnLateUpdate();
    };
    // 120 frames at 1/45 s are about 2.7 s, longer than a hit effect's 2 s.
    for (int i = 0; i < 120; ++i) step();  // warm: loads arrive, hit effects reach their steady count
    for (auto _ : state) step();
    // Read before the reset below, which would spoil the count.
    state.counters["live_effects"] = static_cast<double>(sys.LiveCount());
    state.SetItemsProcessed(state.iterations());
    // Effects go first, while the monsters they follow still exist. The monsters are then cleared
    // by hand, because the vector would otherwise outlive the engine's shutdown.
    sys.ResetForTests();
    monsters.clear();
    WukGame::DResources::Unregist();
    Engine::Shutdown();
}
BENCHMARK(BM_EffectSysPeakFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
