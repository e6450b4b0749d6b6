/*
 * Answers web transfers from a script instead of a network. Start records the request and picks
 * its answer, Pump counts down the delay and fills in the transfer, and Cancel drops it before
 * that.
 */
#include "engine/testing/ScriptedWebTransport.h"

#include <algorithm>

namespace Engine::Testing {

void ScriptedWebTransport::Script(std::string url, Answer answer) { m_scripts.emplace_back(std::move(url), std::move(answer)); }

void ScriptedWebTransport::Start(WebTransfer& t) {
    Recorded r{t.method, t.url, t.headers, t.body, t.form, t.useForm};
    m_requests.push_back(std::move(r));
    Answer answer;
    answer.status = 404;
    answer.body = "not scripted";
    // Searches from the newest script back, which is what lets a later one override an earlier
    // one.
    for (auto it = m_scripts.rbegin(); it != m_scripts.rend(); ++it) {
        const std::string& pattern = it->first;
        bool prefix = !pattern.empty() && pattern.back() == '*';
        // rfind with position 0 tests only the start of the address. A lone "*" leaves an empty
        // prefix and matches every address.
        if (prefix ? t.url.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0 : t.url == pattern) {
            answer = it->second;
            break;
        }
    }
    // The answer is copied, so later scripts do not affect this transfer. The transfer itself is
    // only pointed to and must live until it is done or cancelled.
    m_pending.push_back({&t, answer, answer.delayFrames});
}

void ScriptedWebTransport::Cancel(WebTransfer& t) {
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.transfer == &t; }),
                    m_pending.end());
}

void ScriptedWebTransport::Pump() {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A delay of 0 is answered by the first Pump, a delay of 2 by the third.
        if (it->answer.never || it->framesLeft-- > 0) {
            ++it;
            continue;
        }
        WebTransfer& t = *it->transfer;
        if (!it->answer.networkError.empty()) {
            t.networkError = true;
            t.error = it->answer.networkError;
        } else {
            t.responseCode = it->answer.status;
            t.data.assign(it->answer.body.begin(), it->answer.body.end());
            t.responseHeaders = it->answer.headers;
        }
        t.done = true;
        it = m_pending.erase(it);
    }
}

}  // namespace Engine::Testing
