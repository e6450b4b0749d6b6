#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace KyvGame {

// Base of objects that listen on the event bus. Its token dies with the object, and the bus skips
// (and then drops) every listener whose owner's token is gone, so a listener never outlives its
// owner even when the owner forgot to remove it or died during a dispatch.
class EventOwner {
public:
    EventOwner() = default;
    // A copy is another owner with its own token.
    EventOwner(const EventOwner&) : m_alive(std::make_shared<const char>(0)) {}
    EventOwner& operator=(const EventOwner&) { return *this; }
    ~EventOwner() {
        if (m_listenerFlag) {
            m_listenerFlag->store(false, std::memory_order_relaxed);
            s_listenerDeaths.fetch_add(1, std::memory_order_relaxed);
        }
    }

    std::weak_ptr<const void> LivenessToken() const { return m_alive; }
    // True until the owner dies; kept by its listeners, so a dispatch reads it in one load where the
    // token costs two. Made by the first listener (the bus is used from one thread).
    std::shared_ptr<const std::atomic<bool>> ListenerFlag() const {
        if (!m_listenerFlag) m_listenerFlag = std::make_shared<std::atomic<bool>>(true);
        return m_listenerFlag;
    }
    // Counts the deaths of owners that had listeners. While it stays the same, every listener that
    // was alive is still alive, so a dispatch reads this one word instead of each owner's flag.
    static uint64_t ListenerDeaths() { return s_listenerDeaths.load(std::memory_order_relaxed); }

private:
    inline static std::atomic<uint64_t> s_listenerDeaths{0};
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
    mutable std::shared_ptr<std::atomic<bool>> m_listenerFlag;
};

}  // namespace KyvGame
