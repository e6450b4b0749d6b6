#pragma once

#include <cstdint>
#include <memory>

namespace WukGame {

// Tells an owner whether the completion of an asynchronous operation still matters: the owner calls
// Begin before starting one and keeps CurrOperId; Cancel (or a later Begin) makes every earlier id
// stale. The id wraps around.
class BAsyncOper {
public:
    BAsyncOper() = default;
    // A copy is a separate operation that starts at the same id.
    BAsyncOper(const BAsyncOper& other) : m_sessId(std::make_shared<uint32_t>(*other.m_sessId)) {}
    BAsyncOper& operator=(const BAsyncOper& other) {
        *m_sessId = *other.m_sessId;
        return *this;
    }

    void Begin() { ++*m_sessId; }
    uint32_t CurrOperId() const { return *m_sessId; }
    void Cancel() { ++*m_sessId; }
    bool IsCurrOperValid(uint32_t operId) const { return operId == *m_sessId; }

private:
    friend class BAsyncOperWatch;
    std::shared_ptr<uint32_t> m_sessId = std::make_shared<uint32_t>(0);
};

// What a completion that arrives frames later keeps of its operation: the id current at the start and a
// weak view of the operation, so an owner that went away reads as cancelled instead of being touched.
class BAsyncOperWatch {
public:
    BAsyncOperWatch() = default;
    explicit BAsyncOperWatch(const BAsyncOper* oper) {
        if (oper == nullptr) return;
        m_given = true;
        m_sessId = oper->m_sessId;
        m_operId = *oper->m_sessId;
    }
    bool Given() const { return m_given; }
    // True without an operation.
    bool IsValid() const {
        if (!m_given) return true;
        auto current = m_sessId.lock();
        return current && *current == m_operId;
    }

private:
    bool m_given = false;
    std::weak_ptr<const uint32_t> m_sessId;
    uint32_t m_operId = 0;
};

}  // namespace WukGame
