#pragma once

// The host services of the battle core. Host time only paces the steppers and feeds the stopwatch; it
// never changes battle state. Table bytes come through the table set's IBinAssetLoader and skill
// display trees through its ISkillDispDataLoader, not through the driver.

#include <cstdint>
#include <string>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/relay/IBattleHostClock.h"

namespace BattleCore {

class IBattleCoreDriver : public IBattleHostClock {
public:
    // Seconds of host game time; stands still while the host is paused.
    virtual float GetHostTime() const = 0;
    // Never called by the core.
    virtual float GetHostRandom01() const { return 0; }
    virtual int32_t NameToLayer(const std::string& /*layerName*/) const { return 0; }
    // GM command output.
    virtual void ShowGmText(const std::string& /*text*/) {}
    // Every exception the core catches (visual creation and release, event delivery).
    virtual void ReportException(const std::string& /*exceptionText*/, const std::string& /*message*/) {}
    // Debug drawing.
    virtual void PushGizmozColor(int32_t /*r*/, int32_t /*g*/, int32_t /*b*/) {}
    virtual void PopGizmozColor() {}
    virtual void DrawGizmozSphere(const TSVector& /*center*/, FP /*radius*/) {}
    virtual void DrawGizmozCube(const TSVector& /*center*/, const TSVector& /*size*/) {}
    virtual void DrawGizmozCube(const TSVector& /*center*/, const TSVector& /*size*/, const TSVector& /*forward*/) {}
    virtual void DrawLine(const TSVector& /*from*/, const TSVector& /*to*/) {}
    // Profiler samples.
    virtual void BeginProfile(const std::string& /*sampleName*/) {}
    virtual void EndProfile() {}
    // Real time in ticks of 100 ns, for the stopwatch and trace logs only.
    virtual int64_t GetHostTick() const { return static_cast<int64_t>(static_cast<double>(GetHostRealTime()) * 1e7); }
};

}  // namespace BattleCore
