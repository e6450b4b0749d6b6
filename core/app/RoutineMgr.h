#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app/BBehaviourSingleton.h"
#include "core/app/Singleton.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace KyvGame {

// An engine behaviour that only hosts routines.
class RoutineBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(RoutineBehaviour, Engine::Behaviour)
public:
    RoutineBehaviour() = default;
};

// The handle of a started routine. StopRoutine empties it; a routine that ended by itself, or with its
// host, leaves it as it was.
struct GameRoutine {
    std::string m_name;
    Engine::RoutineHandle m_cort;
    Engine::Ref<Engine::Behaviour> m_bindBehaviour;
};

// A framework behaviour singleton without state; the routine manager does not use it.
class GlobalRoutine : public WukGame::BBehaviourSingleton<GlobalRoutine> {
    ENGINE_OBJECT(GlobalRoutine, WukGame::BBehaviourSingleton<GlobalRoutine>)
public:
    static constexpr std::string_view kFullTypeName = "KyvGame.GlobalRoutine";
    GlobalRoutine() = default;
};

// Starts frame-spanning routines on a behaviour of the caller's (they end with its object) or on one
// persistent global host "RoutineMgr", and stops them by handle.
class RoutineMgr : public Singleton<RoutineMgr> {
public:
    static constexpr std::string_view kGlobalHostName = "RoutineMgr";

    RoutineMgr() = default;

    // None, with an editor-fatal line, when there is no host.
    std::optional<GameRoutine> StartRoutine(std::string_view name, Engine::Routine routine,
                                            Engine::Behaviour* bindBehaviour);
    std::optional<GameRoutine> StartRoutine(std::string_view name, Engine::Routine routine,
                                            Engine::SceneObject* bindGo);
    GameRoutine StartRoutine(Engine::Behaviour& behaviour, std::string_view name, Engine::Routine routine);
    GameRoutine StartGlobalRoutine(std::string_view name, Engine::Routine routine);

    // The object's RoutineBehaviour (added when missing); without an object, the global host, created
    // again when its object is gone.
    RoutineBehaviour* GetDefaultBehaviour(Engine::SceneObject* bindGo);

    // Nothing for a handle already stopped.
    void StopRoutine(GameRoutine& cort);

private:
    Engine::Ref<RoutineBehaviour> m_behaviour;
};

}  // namespace KyvGame
