#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "config/ResBinUtil.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/Debug.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "protocol/schema/HeroData.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/player/PlayerData.h"

namespace {

using namespace KyvGame;

// Every hero id of the sample tables, green ones included, so the growth checks and the one-key
// plans have work on every refresh.
constexpr uint32_t kSampleHeroIds[] = {1001, 1002, 1011, 1012, 1021, 2001, 2002, 5001};

// A whole roster of `count` heroes, as the 9002 push delivers it.
std::unique_ptr<net::CSHeroData> FullRoster(uint32_t count) {
    auto data = std::make_unique<net::CSHeroData>();
    data->IsAll = 1;
    data->BagSize = 600;
    data->HeroExp = 100000;
    data->HeroNum = count;
    for (uint32_t i = 0; i < count; ++i) {
        net::CSHeroEntry& e = data->HeroList[i];
        e.HeroNO = i + 1;
        e.HeroID = kSampleHeroIds[i % std::size(kSampleHeroIds)];
        e.Level = 1 + (i * 7) % 60;
        e.Star = 1 + i % 3;
    }
    return data;
}

// The logged-in role over the sample tables, with the hero feature's player data hooks.
class BenchRole {
public:
    BenchRole() : m_before(ResBinUtil::Loader()) {
        Engine::Debug::SetConsoleOutput(false);
        ResBinUtil::SetLoader(&m_loader);
        InstallSessionConfigHooks();
        InstallHeroSessionHooks();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 5151;
        player->Gold = 1000000;
        player->HeroExp = 100000;
        m_player = player.get();
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    ~BenchRole() {
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        HeroRoleData::Instance().Clear();
        ResBinUtil::SetLoader(m_before);
    }
    BenchRole(const BenchRole&) = delete;
    BenchRole& operator=(const BenchRole&) = delete;
    PlayerData& Player() { return *m_player; }

private:
    ProtoBase::testing::FolderBinAssetLoader m_loader{GC_CONFIG_TABLE_DIR};
    IBinAssetLoader* m_before;
    PlayerData* m_player = nullptr;
};

// The role's whole roster refreshed: every hero's five attribute sets, the sort orders, the growth
// checks with their red dots and the one-key star-up plans, over a full bag of 512 heroes.
void BM_HeroRosterRefreshOf512(benchmark::State& state) {
    BenchRole role;
    const std::unique_ptr<net::CSHeroData> roster = FullRoster(512);
    for (auto _ : state) {
        role.Player().UpdateHeroData(roster.get());
        benchmark::DoNotOptimize(HeroRoleData::MainRoster());
    }
    HeroDataMgr* mgr = HeroRoleData::MainRoster();
    state.counters["heroes"] = mgr ? static_cast<double>(mgr->GetHeroAllCnt()) : 0.0;
}
BENCHMARK(BM_HeroRosterRefreshOf512)->Unit(benchmark::kMillisecond);

// The red-dot pass the login reruns over a roster of 512 heroes (every hero's growth checks).
void BM_HeroRedDotPassOf512(benchmark::State& state) {
    BenchRole role;
    const std::unique_ptr<net::CSHeroData> roster = FullRoster(512);
    role.Player().UpdateHeroData(roster.get());
    HeroDataMgr* mgr = HeroRoleData::MainRoster();
    if (mgr == nullptr) {
        state.SkipWithError("no roster");
        return;
    }
    for (auto _ : state) mgr->CheckHeroRedNoteState();
}
BENCHMARK(BM_HeroRedDotPassOf512)->Unit(benchmark::kMillisecond);

}  // namespace
