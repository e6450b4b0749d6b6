/*
 * Hangs the debug aids on one object that is created on first use and kept across scene loads.
 * OnInit opens the frame-rate panel when the configuration asks for it, and opening it sets the
 * flag that OnUpdate checks before it writes the battle's figures into the panel. The helper
 * getters look for a component before they add one, so repeated calls share a single helper.
 */
#include "features/gm/DebugSys.h"

#include <functional>
#include <utility>

#include "battle/frame/BattleCoreMgr.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "startup/resource/XResource.h"

namespace KyvGame {

bool DebugSys::OnInit() {
    // Cleared before the panel opens, because OpenFpsPannel sets it; in the other order the panel
    // would never get its text.
    m_behaviourEnable = false;
    if (WukGame::BaseConfigInfo::showFps) OpenFpsPannel();
    // The immediate-mode overlay belongs to a debug battle core, which this client never is.
    if (BattleCore::BattleCoreMgr::IsDebugMode()) {
        if (DebugOnGuiBehaviour* gui = GetOnGuiBehaviour()) {
            // A callback that is already set is moved into the new one and runs first, so the
            // overlay adds to it instead of replacing it.
            std::function<void()> before = std::move(gui->m_onGui);
            gui->m_onGui = [before] {
                if (before) before();
                (void)OnGuiShowDebug();
            };
        }
    }
    return true;
}

// F1 is the input system's: it raises the console's event.
void DebugSys::OnUpdate() {
    if (!m_behaviourEnable || !m_behaviour) return;
    m_behaviour->m_customText = BattleFigures();
}

void DebugSys::OpenFpsPannel() {
    Engine::SceneObject* go = GetDebugGo();
    if (go == nullptr) return;
    FPSBehaviour* panel = go->GetComponent<FPSBehaviour>();
    if (panel == nullptr) panel = go->AddComponent<FPSBehaviour>();
    m_behaviour = panel;
    m_behaviourEnable = panel != nullptr;
}

Engine::SceneObject* DebugSys::GetDebugGo() {
    if (!m_debugGo) {
        m_debugGo = Engine::SceneObject::Create("DebugGO");
        Engine::DontDestroyOnLoad(m_debugGo.get());
    }
    return m_debugGo.get();
}

DebugOnGuiBehaviour* DebugSys::GetOnGuiBehaviour() {
    Engine::SceneObject* go = GetDebugGo();
    if (go == nullptr) return nullptr;
    DebugOnGuiBehaviour* gui = go->GetComponent<DebugOnGuiBehaviour>();
    return gui ? gui : go->AddComponent<DebugOnGuiBehaviour>();
}

ActorDebugerBehaviour* DebugSys::GetGlobalDebug() {
    // Kept after the first lookup; while it is empty, each call tries again.
    if (!m_globalDebug) {
        if (Engine::SceneObject* go = GetDebugGo()) {
            ActorDebugerBehaviour* found = go->GetComponent<ActorDebugerBehaviour>();
            m_globalDebug = found ? found : go->AddComponent<ActorDebugerBehaviour>();
        }
    }
    return m_globalDebug.get();
}

void DebugSys::SetGlobalDebug(const std::string& groupName, const std::string& key, const std::string& value) {
    if (ActorDebugerBehaviour* debug = GetGlobalDebug()) debug->SetDebugInfo(groupName, key, value);
}

Engine::Mesh* DebugSys::GetDebugCubeMesh() {
    if (m_cubeMesh) return m_cubeMesh.get();
    Engine::SceneObject* go = WukGame::XResource::AllocOrNewInstanceGo("Other/DebugCubeMesh", nullptr, true);
    if (go == nullptr) return nullptr;
    // The mesh is taken before the instance that carries it is destroyed. Without a filter
    // m_cubeMesh stays empty, so the call returns null and the next one loads again.
    if (auto* filter = go->GetComponent<Engine::MeshFilter>()) m_cubeMesh = filter->sharedMesh();
    Engine::Destroy(go);
    return m_cubeMesh.get();
}

EditorGuiLayout DebugSys::OnGuiShowDebug() {
    EditorGuiLayout gui;
    gui.BeginArea(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    gui.BeginHorizontal(0, 0);
    // Placed before the content, the space takes up the free room to the left of the column; the
    // one inside the column does the same above the box.
    gui.FlexibleSpace();
    gui.BeginVertical(0);
    gui.FlexibleSpace();
    gui.SetColor(Engine::Color::white());
    gui.Box(StringFormat::Format("Re|{0}", BattleCore::BattleCoreMgr::IsDebugMode() ? "De" : "Re"));
    gui.EndVertical();
    gui.EndHorizontal();
    gui.EndArea();
    return gui;
}

std::string DebugSys::BattleFigures() {
    const BattleCoreSys& core = BattleCoreSys::Instance();
    // A relay battle adds its queue figures: a rate of 30, then 2, 1 and 3 with status 4 read
    // "B:30-2-1-3[4]". Otherwise only the rate is shown, as "B:30".
    if (core.IsInRelayBattle())
        return StringFormat::Format("B:{0}-{1}-{2}-{3}[{4}]", core.BattleFps(), core.DelayFrameCount(), core.FrameCountInQueue(),
                                    core.SmoothWindowCount(), core.ClientStatus());
    return StringFormat::Format("B:{0}", core.BattleFps());
}

}  // namespace KyvGame
