#pragma once

#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace KyvGame {

// Entries a helper adds to an object's event trigger, taken out again when the helper dies: the
// trigger outlives plain helpers that put their own `this` into its callbacks.
class EventTriggerBinding {
public:
    using Callback = std::function<void(Engine::BaseEventData&)>;

    EventTriggerBinding() = default;
    ~EventTriggerBinding() { Clear(); }
    EventTriggerBinding(const EventTriggerBinding&) = delete;
    EventTriggerBinding& operator=(const EventTriggerBinding&) = delete;

    // The object's trigger, added when it has none; entries added before go first.
    void Attach(Engine::SceneObject* go);
    void Add(Engine::EventTriggerType kind, Callback fn);
    void Clear();
    Engine::EventTrigger* Trigger() const { return m_trigger.get(); }

private:
    static uint64_t NextTag();

    Engine::Ref<Engine::EventTrigger> m_trigger;
    uint64_t m_tag = NextTag();
};

}  // namespace KyvGame
