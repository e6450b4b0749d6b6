#pragma once

#include <cstdint>
#include <memory>

namespace WukGame {

// A weak handle to an object of the framework's object pool that notices when the object has gone
// back to its pool: the pool renews the object's ValidId then. Held weakly, so it also never
// reaches an object whose memory is gone.
template <class T>
class PoolObjectRef {
public:
    PoolObjectRef() = default;
    explicit PoolObjectRef(const std::shared_ptr<T>& target) { SetTarget(target); }

    // Absent once the object was given back to its pool (also after the pool handed it out again).
    std::shared_ptr<T> Target() {
        std::shared_ptr<T> target = m_internalRef.lock();
        if (target && target->ValidId != m_validId) {
            m_internalRef.reset();
            return nullptr;
        }
        return target;
    }

    void SetTarget(const std::shared_ptr<T>& value) {
        m_internalRef = value;
        m_validId = value ? static_cast<uint32_t>(value->ValidId) : 0;
    }

private:
    uint32_t m_validId = 0;
    std::weak_ptr<T> m_internalRef;
};

}  // namespace WukGame
