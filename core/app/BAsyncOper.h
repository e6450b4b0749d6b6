#pragma once

#include <cstdint>

namespace WukGame {

// Tells an owner whether the completion of an asynchronous operation still matters: the owner calls
// Begin before starting one and keeps CurrOperId; Cancel (or a later Begin) makes every earlier id
// stale. The id wraps around.
class BAsyncOper {
public:
    void Begin() { ++m_sessId; }
    uint32_t CurrOperId() const { return m_sessId; }
    void Cancel() { ++m_sessId; }
    bool IsCurrOperValid(uint32_t operId) const { return operId == m_sessId; }

private:
    uint32_t m_sessId = 0;
};

}  // namespace WukGame
