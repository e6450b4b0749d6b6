#pragma once

// The debug system: a persistent debug object carrying the frame-rate panel, whose line the system
// extends every frame with the battle's frame figures.

#include <string>
#include <string_view>

#include "battle_client/scene/DebugBehaviours.h"
#include "core/app/ILogicSys.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"
#include "features/gm/EditorGuiLayout.h"

namespace KyvGame {

class DebugSys : public BaseLogicSys<DebugSys> {
public:
    static constexpr std::string_view kSysName = "DebugSys";

    bool OnInit() override;
    void OnUpdate() override;

    void OpenFpsPannel();
    Engine::SceneObject* GetDebugGo();
    // The frame figures the panel shows.
    static std::string BattleFigures();
    DebugOnGuiBehaviour* GetOnGuiBehaviour();
    ActorDebugerBehaviour* GetGlobalDebug();
    void SetGlobalDebug(const std::string& groupName, const std::string& key, const std::string& value);
    // "Other/DebugCubeMesh"'s mesh, loaded once; null while the asset is missing.
    Engine::Mesh* GetDebugCubeMesh();
    // The overlay: a white box in the lower right corner saying whether the battle core is a debug one.
    static EditorGuiLayout OnGuiShowDebug();
    FPSBehaviour* Panel() const { return m_behaviour.get(); }
    bool PanelEnabled() const { return m_behaviourEnable; }

private:
    Engine::Ref<Engine::SceneObject> m_debugGo;
    Engine::Ref<FPSBehaviour> m_behaviour;
    bool m_behaviourEnable = false;
    Engine::Ref<ActorDebugerBehaviour> m_globalDebug;
    Engine::Ref<Engine::Mesh> m_cubeMesh;
};

}  // namespace KyvGame
