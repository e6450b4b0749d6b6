#include "core/events/GameEvent.h"

#include "core/events/RegisterEventInterfaces.h"

namespace KyvGame {

DEventMgr& GameEvent::Mgr() {
    static DEventMgr mgr;
    return mgr;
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
