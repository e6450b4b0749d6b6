#include "core/events/GameEvent.h"

#include "core/events/RegisterEventInterfaces.h"

namespace KyvGame {

DEventMgr& GameEvent::Mgr() {
    // Never destroyed: listener sets in static storage (singletons) remove themselves at exit, after
    // any function-local bus would be gone.
    static DEventMgr* mgr = new DEventMgr();
    return *mgr;
}

void GameEvent::Init() {
    RegisterEventInterface_Logic::Register(Mgr());
    RegisterEventInterface_UI::Register(Mgr());
}

bool GameEvent::AddListener(int32_t eventType, const EventListener& listener) {
    return Mgr().GetDispatcher().AddListener(eventType, listener);
}

void GameEvent::RemoveListener(int32_t eventType, const EventListener& listener) {
    Mgr().GetDispatcher().RemoveListener(eventType, listener);
}

}  // namespace KyvGame
