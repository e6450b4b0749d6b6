/*
 * Puts a helper's callbacks into a scene object's event trigger, each marked with the helper's
 * tag, so that Clear can take out its own entries and leave those of others in place.
 */
#include "ui/framework/EventTriggerBinding.h"

#include <utility>
#include <vector>

namespace KyvGame {

// Hands out 1, 2, 3 and so on, so two bindings never share a tag.
uint64_t EventTriggerBinding::NextTag() {
    static uint64_t next = 0;
    return ++next;
}

void EventTriggerBinding::Attach(Engine::SceneObject* go) {
    // Moving to another object first takes the entries off the old one; Attach(nullptr) therefore
    // just detaches.
    Clear();
    if (go == nullptr) return;
    Engine::EventTrigger* trigger = go->GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = go->AddComponent<Engine::EventTrigger>();
    m_trigger = Engine::Ref<Engine::EventTrigger>(trigger);
}

void EventTriggerBinding::Add(Engine::EventTriggerType kind, Callback fn) {
    Engine::EventTrigger* trigger = m_trigger.get();
    if (trigger == nullptr || !fn) return;
    Engine::EventTrigger::Entry entry;
    entry.eventID = kind;
    entry.callback.AddListener(std::move(fn));
    entry.ownerTag = m_tag;
    trigger->triggers.push_back(std::move(entry));
}

void EventTriggerBinding::Clear() {
    if (Engine::EventTrigger* trigger = m_trigger.get()) {
        std::erase_if(trigger->triggers, [this](const Engine::EventTrigger::Entry& e) { return e.ownerTag == m_tag; });
    }
    m_trigger = Engine::Ref<Engine::EventTrigger>();
}

}  // namespace KyvGame
