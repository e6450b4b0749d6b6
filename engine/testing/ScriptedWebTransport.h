#pragma once

#include <string>
#include <vector>

#include "engine/WebRequest.h"

namespace Engine::Testing {

// A web transport with scripted answers. Every request is recorded; an unscripted address answers 404.
class ScriptedWebTransport final : public IWebTransport {
public:
    struct Answer {
        long status = 200;
        std::string body;
        int delayFrames = 0;       // frames before the answer arrives
        std::string networkError;  // set: the transfer fails with this text
        Headers headers;
        bool never = false;        // never answers (for time-outs)
    };
    struct Recorded {
        std::string method, url;
        Headers headers;
        Bytes body;
        WebForm form;
        bool multipart = false;
    };

    // An exact address, or a prefix ending in "*". Later scripts win.
    void Script(std::string url, Answer answer);
    const std::vector<Recorded>& requests() const { return m_requests; }
    size_t pendingCount() const { return m_pending.size(); }

    void Start(WebTransfer& transfer) override;
    void Cancel(WebTransfer& transfer) override;
    void Pump() override;

private:
    struct Pending {
        WebTransfer* transfer;
        Answer answer;
        int framesLeft;
    };
    std::vector<std::pair<std::string, Answer>> m_scripts;
    std::vector<Recorded> m_requests;
    std::vector<Pending> m_pending;
};

}  // namespace Engine::Testing
