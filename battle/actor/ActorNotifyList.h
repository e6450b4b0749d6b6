#pragma once

// One of the registry's notifications: listeners called in registration order. A listener added
// during a call is called in that call too; one removed during a call is not called again and
// leaves the list once the outermost call has ended, so no listener is moved or freed while it
// runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace BattleCore {

template <class... A>
class ActorNotifyList {
public:
    using Listener = std::function<void(A...)>;
    // 0 is never a token.
    using Token = uint64_t;

    Token Add(Listener listener) {
        m_entries.push_back(std::make_unique<Entry>(Entry{++m_lastToken, std::move(listener)}));
        return m_lastToken;
    }
    void push_back(Listener listener) { Add(std::move(listener)); }

    void Remove(Token token) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i]->token != token) continue;
            if (m_depth > 0) {
                m_entries[i]->token = 0;
                m_swept = true;
            } else {
                m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void operator()(A... args) {
        ++m_depth;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            Entry* entry = m_entries[i].get();
            if (entry->token != 0) entry->listener(args...);
        }
        if (--m_depth == 0 && m_swept) {
            m_swept = false;
            std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->token == 0; });
        }
    }

    // Listeners still registered.
    size_t size() const {
        size_t n = 0;
        for (const auto& e : m_entries) n += e->token != 0 ? 1 : 0;
        return n;
    }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<std::unique_ptr<Entry>> m_entries;
    Token m_lastToken = 0;
    int32_t m_depth = 0;
    bool m_swept = false;
};

}  // namespace BattleCore
