#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/BBehaviourSingleton.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"

namespace WukGame {

// The engine-driven object on which every HTTP request runs as a routine over the engine's web
// request. Callbacks come in completion order, on a later frame.
class HttpConnection : public BBehaviourSingleton<HttpConnection> {
    ENGINE_OBJECT(HttpConnection, BBehaviourSingleton<HttpConnection>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.HttpConnection";

    HttpConnection() = default;

    void Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback, int32_t timeout,
                 bool recordLog);
    // The URL gets param's query and the request param's form; without a param it is the form-less one.
    void Request(const std::string& url, const HttpRequestParam* param, HttpCallBack callback, int32_t timeout,
                 bool recordLog);
    void RequestBody(const std::string& url, const std::string& body, const std::string& contentType, HttpCallBack callback,
                     int32_t timeout, bool recordLog);

    // The address as it may be logged: without its query, which can carry secrets.
    static std::string LoggableUrl(std::string_view url);

    bool m_needLog = false;
};

// The registered HTTP service: runs each request on the HttpConnection given, or on the singleton.
class HttpRequestImp final : public IHttpRequest {
public:
    explicit HttpRequestImp(HttpConnection* connection = nullptr)
        : m_connection(connection), m_useSingleton(connection == nullptr) {}
    void Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback, int32_t timeout,
                 bool recordLog) override;
    void RequestBody(const std::string& url, const std::string& body, const std::string& contentType, HttpCallBack callback,
                     int32_t timeout, bool recordLog) override;

private:
    HttpConnection* Connection(const std::string& url) const;

    Engine::Ref<HttpConnection> m_connection;
    bool m_useSingleton = true;
};

}  // namespace WukGame
