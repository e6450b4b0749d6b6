#pragma once

// A relay battle for the tests: the sample level started with a relay step and a relay input over
// a relay client and its frame store, on the fake driver's clocks.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "battle/frame/FrameTestUtil.h"
#include "battle/relay/BattleRelayInput.h"
#include "battle/relay/BattleRelayStep.h"

namespace BattleCore::testing {

// Its level finishes in frame `finishFrame` (never, by default); every simulated frame's id goes into
// `ran`.
struct RelayBattle : FrameFixture {
    RelayBattle(BattleClient& client, RelayFrameDataSet& store,
                uint32_t finishFrame = std::numeric_limits<uint32_t>::max()) {
        context = mgr.CreateContext(30, 4321, 0);
        context->levelLogicFactory = [finishFrame](BattleContext& ctx, const StartLevelParam&) {
            return std::make_unique<FinishingLevelLogic>(ctx, finishFrame);
        };
        battle = BattleCoreMgr::CreateBattle(*context);
        input.BindSource(client, store);
        step.BindSource(client, store);
        step.SetLateStepAction([this](uint32_t frameId) { ran.push_back(frameId); });
    }
    ~RelayBattle() {
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }
    // The players of `param` become the battle's, in order; the server's frame rate must be known.
    bool Start() { return battle && battle->StartLevel(param, input, step); }
    // One host frame at real time `now`.
    void HostFrame(float now) {
        driver.realTime = now;
        ++driver.frameCount;
        step.UpdateStep();
    }
    // The commands of one player's frame in the input record.
    const InputCmdFrameData* RecordedFrame(uint32_t playerId, uint32_t frameId) const {
        for (const auto& set : battle->InputSet().AllPlayerSet()) {
            if (set->PlayerID() != playerId) continue;
            for (const auto& frame : set->FrameData()) {
                if (frame->m_frameId == frameId) return frame.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleRelayInput input;
    BattleRelayStep step;
    std::vector<uint32_t> ran;
};

}  // namespace BattleCore::testing
