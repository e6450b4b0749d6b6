#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// Listeners called in the order they were added, on a snapshot: a listener added or removed during a
// call takes effect at the next one.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    uint64_t AddListener(Listener fn) {
        uint64_t id = ++m_next;
        m_listeners.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(uint64_t id) {
        for (size_t i = 0; i < m_listeners.size(); ++i)
            if (m_listeners[i].id == id) {
                m_listeners.erase(m_listeners.begin() + static_cast<long>(i));
                return;
            }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(m_listeners.size()); }
    void Invoke(Args... args) const {
        auto snapshot = m_listeners;
        for (auto& l : snapshot)
            if (l.fn) l.fn(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    uint64_t m_next = 0;
};

}  // namespace Engine
