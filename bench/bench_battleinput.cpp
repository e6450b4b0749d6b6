// The battle input record and the relay frame store on battle-sized loads: a 20-minute battle at 30
// frames per second with a drag on most frames, written and read back; server frames turned into
// client frames and run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/input/BattleInput.h"
#include "battle/input/FrameCmdUtil.h"
#include "battle/input/InputTestUtil.h"
#include "battle/relay/RelayFrameDataSet.h"

namespace {

using namespace BattleCore;

constexpr uint32_t kFrames = 36000;

// Two players; a touch on three frames of four, a pick every 100 frames.
std::unique_ptr<InputCmdDataSet> RecordBattle() {
    testing::FakeCmdBattle battle;
    battle.AddPlayer(1);
    battle.AddPlayer(2);
    BattleRuntimeInput input;
    input.Init(battle);
    input.CreatePlayerCmdMgr(1);
    input.CreatePlayerCmdMgr(2);
    auto record = std::make_unique<InputCmdDataSet>();
    auto touch = BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    auto pick = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    for (uint32_t f = 1; f <= kFrames; ++f) {
        for (uint32_t p = 1; p <= 2; ++p) {
            if (f % 4 != 0) {
                touch->Data.TouchScreen->X = FP::FromRaw(static_cast<int64_t>(f) << 28);
                input.AddCmdData(*touch, p);
            }
            if (f % 100 == 0) input.AddCmdData(*pick, p);
        }
        input.BeginFrame(f);
        input.RunCmd(f);
        input.CollectFrameInputSet(*record, f);
        input.EndFrame(f);
    }
    return record;
}

void BM_InputRecordWrite(benchmark::State& state) {
    auto record = RecordBattle();
    std::vector<uint8_t> bytes(record->SerilizeSizeBound());
    for (auto _ : state) {
        ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        if (!record->ToSerilizeData(buf)) throw std::runtime_error("write failed");
        benchmark::DoNotOptimize(buf.getUsedSize());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_InputRecordWrite)->Unit(benchmark::kMillisecond);

void BM_InputRecordRead(benchmark::State& state) {
    auto record = RecordBattle();
    std::vector<uint8_t> bytes(record->SerilizeSizeBound());
    ProtoBase::PbWriteBuf out(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (!record->ToSerilizeData(out)) throw std::runtime_error("write failed");
    for (auto _ : state) {
        InputCmdDataSet back;
        ProtoBase::PbReadBuf in(bytes.data(), out.getUsedSize());
        if (!back.FromSerilizeData(in)) throw std::runtime_error("read failed");
        benchmark::DoNotOptimize(back.TotalRunFrameCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * out.getUsedSize());
}
BENCHMARK(BM_InputRecordRead)->Unit(benchmark::kMillisecond);

// One server frame of two players with a command each, into two client frames that then run.
void BM_RelayFrameIntake(benchmark::State& state) {
    RelayFrameDataSet store(30);
    store.Init(0, {}, 15);
    auto frame = std::make_unique<CSRelaySyncOneFrameData>();
    uint32_t svrFrame = 0;
    uint32_t clientFrame = 0;
    for (auto _ : state) {
        frame->FrameID = ++svrFrame;
        frame->PlayerCount = 2;
        for (auto& entry : frame->PlayerFrameData) {
            entry.FrameCmdCount = 1;
            entry.FrameCmdData[0].Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
            entry.FrameCmdData[0].create();
        }
        store.ProcessFrameData(*frame);
        while (store.CanRunNextFrame(clientFrame + 1)) {
            benchmark::DoNotOptimize(store.GetFrameData(++clientFrame));
            store.EndFrame(clientFrame);
        }
    }
}
BENCHMARK(BM_RelayFrameIntake);

}  // namespace
