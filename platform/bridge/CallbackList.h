#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace WukGame {

// An action with any number of handlers, called in the order added. Adding returns a token for
// removal; a call walks a copy, so handlers may add or remove handlers while it runs.
template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    uint64_t Add(Handler handler) {
        if (!handler) return 0;
        uint64_t token = ++m_nextToken;
        m_handlers.push_back({token, std::move(handler)});
        return token;
    }
    // Nothing for a token that is not (or no longer) added.
    void Remove(uint64_t token) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (it->first == token) {
                m_handlers.erase(it);
                return;
            }
        }
    }
    bool HasHandlers() const { return !m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }
    void Clear() { m_handlers.clear(); }

    // A handler removed during the call is not called after its removal.
    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        std::vector<uint64_t> tokens;
        tokens.reserve(m_handlers.size());
        for (const auto& h : m_handlers) tokens.push_back(h.first);
        for (uint64_t token : tokens) {
            Handler handler;
            for (const auto& h : m_handlers) {
                if (h.first == token) {
                    handler = h.second;
                    break;
                }
            }
            if (handler) handler(args...);
        }
    }

private:
    std::vector<std::pair<uint64_t, Handler>> m_handlers;
    uint64_t m_nextToken = 0;
};

}  // namespace WukGame
