#pragma once

// The debug system: a persistent debug object carrying the frame-rate panel, whose line the system
// extends every frame with the battle's frame figures.

#include <string>
#include <string_view>

#include "core/app/ILogicSys.h"
#include "engine/SceneObject.h"

namespace KyvGame {

// The on-screen frame-rate panel: the frames per second over the last second, then the custom text.
class FPSBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(FPSBehaviour, Engine::Behaviour)
public:
    FPSBehaviour() = default;
    std::string Line() const { return "FPS:" + std::to_string(m_fps) + " " + m_customText; }

    std::string m_customText;
    int m_fps = 0;

protected:
    void Update() override;

private:
    float m_elapsed = 0;
    int m_frames = 0;
};

class DebugSys : public BaseLogicSys<DebugSys> {
public:
    static constexpr std::string_view kSysName = "DebugSys";

    bool OnInit() override;
    void OnUpdate() override;

    void OpenFpsPannel();
    Engine::SceneObject* GetDebugGo();
    // The frame figures the panel shows.
    static std::string BattleFigures();
    FPSBehaviour* Panel() const { return m_behaviour.get(); }
    bool PanelEnabled() const { return m_behaviourEnable; }

private:
    Engine::Ref<Engine::SceneObject> m_debugGo;
    Engine::Ref<FPSBehaviour> m_behaviour;
    bool m_behaviourEnable = false;
};

}  // namespace KyvGame
