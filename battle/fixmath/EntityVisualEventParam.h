#pragma once

// Parameters of visual events. Parameter objects are reused per event id through a cache that
// belongs to one battle; it owns every parameter it made, so one given back is only reused.

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace BattleCore {

// The base of every visual event parameter object.
class EntityVisualParamObject {
public:
    virtual ~EntityVisualParamObject() = default;
};

class EntityVisualEventParamCache {
public:
    // The most recently given-back parameter of eventId, or a new T. The object
    // is not reset. A cached object of another type throws std::bad_cast.
    template <typename T>
    T* CreateEventParam(int eventId) {
        auto& list = m_dictPoolCache[eventId];
        if (list.empty()) {
            m_all.push_back(std::make_unique<T>());
            return static_cast<T*>(m_all.back().get());
        }
        EntityVisualParamObject* param = list.back();
        list.pop_back();
        T* typed = dynamic_cast<T*>(param);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // Back to eventId's list when that list exists; otherwise nothing.
    void FreeEventParam(int eventId, EntityVisualParamObject* param) {
        auto it = m_dictPoolCache.find(eventId);
        if (param && it != m_dictPoolCache.end()) it->second.push_back(param);
    }
    // Parameters made so far, in use or given back.
    size_t MadeCount() const { return m_all.size(); }

private:
    std::map<int, std::vector<EntityVisualParamObject*>> m_dictPoolCache;
    std::vector<std::unique_ptr<EntityVisualParamObject>> m_all;
};

// One entity's view of the event being delivered to its visual.
class EntityVisualEventParam {
public:
    void BeginDispatchEvent(int eventId, EntityVisualParamObject* param) {
        m_eventId = eventId;
        m_currEventParam = param;
    }
    void EndDispatchEvent() {
        m_eventId = 0;
        m_currEventParam = nullptr;
    }
    EntityVisualParamObject* GetCurrentParam(int /*eventId*/) const { return m_currEventParam; }
    int EventId() const { return m_eventId; }

private:
    int m_eventId = 0;
    EntityVisualParamObject* m_currEventParam = nullptr;
};

}  // namespace BattleCore
