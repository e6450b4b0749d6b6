#pragma once

// Plays a second copy of the running battle frame by frame from the main battle's input and compares
// both after every frame; the first mismatch saves the battle record once.

#include <array>
#include <cstdint>
#include <memory>

namespace BattleCore {
class Battle;
class BattleContext;
class BattleStep;
class BattleStepInput;
class StartLevelParam;
}  // namespace BattleCore

namespace KyvGame {

class BattleCoreSys;

class BattleNativeStepDebugger {
public:
    explicit BattleNativeStepDebugger(BattleCoreSys& owner);
    ~BattleNativeStepDebugger();

    // Starts the copy; stays inactive when the rebuilt start parameters differ from the battle's.
    void Init(BattleCore::Battle& battle);
    // After every frame the main battle ran.
    void StepNext(BattleCore::Battle& mainBattle, uint32_t frameId);
    void Destroy() {}

    bool IsActive() const { return m_debugBattle != nullptr; }
    bool HaveSaveRecord() const { return m_haveSaveRecord; }
    // The last frame the copy ran; 0 while inactive.
    uint32_t DebugFrameId() const;

private:
    BattleCoreSys* m_owner;
    std::unique_ptr<BattleCore::StartLevelParam> m_startParam;
    std::unique_ptr<BattleCore::BattleContext> m_context;
    std::unique_ptr<BattleCore::BattleStep> m_step;
    std::unique_ptr<BattleCore::Battle> m_debugBattle;
    std::unique_ptr<BattleCore::BattleStepInput> m_stepInput;
    bool m_haveSaveRecord = false;
    bool m_stepLastFrame = false;
    std::array<uint8_t, 1024> m_stepInputBuff{};
};

}  // namespace KyvGame
