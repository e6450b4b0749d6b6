#pragma once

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
    ~EventOwner() = default;

    std::weak_ptr<const void> LivenessToken() const { return m_alive; }

private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

}  // namespace KyvGame
