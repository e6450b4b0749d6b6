#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/services/BaseClsTemplate.h"

namespace Engine {
class WebForm;
}

namespace WukGame {

// The answer of an HTTP request: 0 and the body text (empty for an empty body), or 1 and none.
using HttpCallBack = std::function<void(int32_t result, const std::optional<std::string>& text)>;

// The HTTP service: every request is a POST whose parameters travel in the URL's query; the body is
// the form when there is one, empty otherwise. A time-out below 1 means 10 s.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    virtual void Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback, int32_t timeout,
                         bool recordLog) = 0;
    // A POST whose body is `body` as it stands, sent as `contentType`. A service that cannot send one
    // fails the request at once.
    virtual void RequestBody(const std::string& /*url*/, const std::string& /*body*/, const std::string& /*contentType*/,
                             HttpCallBack callback, int32_t /*timeout*/, bool /*recordLog*/) {
        if (callback) callback(1, std::nullopt);
    }
};

// Every HTTP request of the game code. Without a registered service nothing happens at all and the
// callback is never called.
class DHttpRequest : public BaseClsTemplate<IHttpRequest> {
public:
    static constexpr int32_t kDefaultTimeout = 10;

    static void Request(const std::string& url, HttpCallBack callback, int32_t timeout = kDefaultTimeout,
                        bool recordLog = false);
    static void Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback,
                        int32_t timeout = kDefaultTimeout, bool recordLog = false);
    static void RequestBody(const std::string& url, const std::string& body, const std::string& contentType,
                            HttpCallBack callback, int32_t timeout = kDefaultTimeout, bool recordLog = false);
};

}  // namespace WukGame
