#pragma once

// Parameters of visual events, reused per event id. The cache belongs to one
// battle; it owns every parameter it made, so one given back is only reused.

#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace BattleCore {

class EntityVisualEventParam {
public:
    virtual ~EntityVisualEventParam() = default;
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
        EntityVisualEventParam* param = list.back();
        list.pop_back();
        T* typed = dynamic_cast<T*>(param);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // Back to eventId's list when that list exists; otherwise nothing.
    void FreeEventParam(int eventId, EntityVisualEventParam* param) {
        auto it = m_dictPoolCache.find(eventId);
        if (param && it != m_dictPoolCache.end()) it->second.push_back(param);
    }

private:
    std::map<int, std::vector<EntityVisualEventParam*>> m_dictPoolCache;
    std::vector<std::unique_ptr<EntityVisualEventParam>> m_all;
};

}  // namespace BattleCore
