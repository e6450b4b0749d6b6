#include "features/gm/DebugSys.h"

#include "battle/frame/BattleCoreMgr.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/StringFormat.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukPlatform.h"
#include "engine/Time.h"
#include "engine/media/Input.h"

namespace KyvGame {

bool DebugSys::OnInit() {
    m_behaviourEnable = false;
    if (WukGame::BaseConfigInfo::showFps) OpenFpsPannel();
    // The immediate-mode overlay belongs to a debug battle core, which this client never is.
    (void)BattleCore::BattleCoreMgr::IsDebugMode();
    return true;
}

void DebugSys::OnUpdate() {
    // F1 asks for the GM console on PC and in the editor; no input system of this client raises it.
    if (WukPlatform::IsPcOrEditorPlatform() && Engine::Input::GetKeyDown(Engine::KeyCode::F1)) {
        if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowGmPannel();
    }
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

std::string DebugSys::BattleFigures() {
    const BattleCoreSys& core = BattleCoreSys::Instance();
    if (core.IsInRelayBattle())
        return StringFormat::Format("B:{0}-{1}-{2}-{3}[{4}]", core.BattleFps(), core.DelayFrameCount(), core.FrameCountInQueue(),
                                    core.SmoothWindowCount(), core.ClientStatus());
    return StringFormat::Format("B:{0}", core.BattleFps());
}

}  // namespace KyvGame
