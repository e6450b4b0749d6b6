#include "core/events/GameEvent.h"

#include <memory>

#include "core/events/RegisterEventInterfaces.h"

namespace KyvGame {

DEventMgr*& GameEvent::Slot() {
    // Never destroyed: listener sets in static storage (singletons) remove themselves at exit, after
    // any function-local bus would be gone.
    static DEventMgr* mgr = new DEventMgr();
    return mgr;
}

DEventMgr& GameEvent::Mgr() { return *Slot(); }

void GameEvent::ResetForTests() {
    std::unique_ptr<DEventMgr> old(Slot());
    Slot() = new DEventMgr();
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
