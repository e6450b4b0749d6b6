/*
 * Starts routines on a host behaviour and stops them through the handle it returns. The pointer
 * overloads check for null and find the host, then all paths meet in the overload that takes a
 * Behaviour reference. The global host is created on first need and kept in m_behaviour.
 */
#include "core/app/RoutineMgr.h"

#include <utility>

#include "core/app/DLogger.h"
#include "core/services/DEngineUtil.h"

namespace KyvGame {

std::optional<GameRoutine> RoutineMgr::StartRoutine(std::string_view name, Engine::Routine routine,
                                                    Engine::Behaviour* bindBehaviour) {
    if (bindBehaviour == nullptr) {
        // In editor mode EditorFatal raises, so the empty result is returned only when it comes
        // back.
        DLogger::EditorFatal("StartRoutine {0} failed, bindBehaviour is null", name);
        return std::nullopt;
    }
    return StartRoutine(*bindBehaviour, name, std::move(routine));
}

std::optional<GameRoutine> RoutineMgr::StartRoutine(std::string_view name, Engine::Routine routine,
                                                    Engine::SceneObject* bindGo) {
    if (bindGo == nullptr) {
        DLogger::EditorFatal("StartRoutine {0} failed, BindGo is null", name);
        return std::nullopt;
    }
    return StartRoutine(*GetDefaultBehaviour(bindGo), name, std::move(routine));
}

GameRoutine RoutineMgr::StartRoutine(Engine::Behaviour& behaviour, std::string_view name, Engine::Routine routine) {
    GameRoutine handle;
    handle.m_name.assign(name);
    handle.m_bindBehaviour = &behaviour;
    // The routine runs its first step inside this call, before the caller has the handle.
    handle.m_cort = behaviour.StartRoutine(std::move(routine));
    return handle;
}

GameRoutine RoutineMgr::StartGlobalRoutine(std::string_view name, Engine::Routine routine) {
    return StartRoutine(*GetDefaultBehaviour(nullptr), name, std::move(routine));
}

RoutineBehaviour* RoutineMgr::GetDefaultBehaviour(Engine::SceneObject* bindGo) {
    if (bindGo != nullptr) return WukGame::DEngineUtil::AddBehaviour<RoutineBehaviour>(bindGo);
    // The reference also compares equal to null once the host's object was destroyed, so a new
    // host is made then.
    if (m_behaviour == nullptr) {
        Engine::SceneObject* go = Engine::SceneObject::Create(std::string(kGlobalHostName));
        // Keeps the host, and the routines on it, alive across scene loads.
        Engine::DontDestroyOnLoad(go);
        m_behaviour = go->AddComponent<RoutineBehaviour>();
    }
    return m_behaviour.get();
}

void RoutineMgr::StopRoutine(GameRoutine& cort) {
    if (!cort.m_cort) return;
    // A host whose object is gone has ended the routine already.
    if (Engine::Behaviour* host = cort.m_bindBehaviour.get()) host->StopRoutine(cort.m_cort);
    // Done even when the host is gone, so a repeated stop returns at the top. The name is kept.
    cort.m_cort = Engine::RoutineHandle();
    cort.m_bindBehaviour.Reset();
}

}  // namespace KyvGame
