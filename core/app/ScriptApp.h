#pragma once

#include <string_view>

#include "core/app/BBehaviourSingleton.h"

namespace KyvGame {

// The engine-facing application behaviour: forwards the engine's start, frame, late, fixed-step,
// destroy and pause callbacks to GameLogicMain.
class ScriptApp : public WukGame::BBehaviourSingleton<ScriptApp> {
    ENGINE_OBJECT(ScriptApp, WukGame::BBehaviourSingleton<ScriptApp>)
public:
    static constexpr std::string_view kFullTypeName = "KyvGame.ScriptApp";

    ScriptApp() = default;

    void InitInGameMode();
    void InitInSkillEditorMode();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPause) override;
};

}  // namespace KyvGame
