/*
 * Takes a request from the static DHttpRequest calls to the registered service and on to an
 * HttpConnection, which builds the web request and starts a coroutine. The coroutine owns the
 * request: it sends it, waits, and reports 0 with the text or 1 without. Without a service or a
 * connection the path ends early and the callback is not called.
 */
#include "net/http/HttpConnection.h"

#include <memory>

#include "core/app/BLogger.h"
#include "engine/Routine.h"
#include "engine/WebRequest.h"

namespace WukGame {
namespace {

// The parameters are values because the coroutine runs on after the caller has returned;
// references to the caller's strings or callback could dangle.
Engine::Routine ReuqestCort(std::string url, std::unique_ptr<Engine::WebRequest> request, HttpCallBack callback,
                            int32_t timeout, bool recordLog) {
    if (recordLog) BLogger::Warning("http request: {0}", HttpConnection::LoggableUrl(url));
    // 0 and -5 both become 10; 1 stays 1.
    request->SetTimeout(timeout < 1 ? DHttpRequest::kDefaultTimeout : timeout);
    request->SendWebRequest();
    co_await *request;
    // A 404 with a body fails here, and so does a 200 that carries a network error.
    const bool ok = !request->isNetworkError() && !request->isHttpError() && request->error().empty();
    // The request goes before the callback: the callback may start the next one.
    std::optional<std::string> text;
    // Copied out before reset frees the request. An empty body gives an empty text that is
    // present, unlike a failure's.
    if (ok) text = request->text();
    request.reset();
    if (!callback) co_return;
    if (ok) {
        callback(0, text);
    } else {
        callback(1, std::nullopt);
    }
}

}  // namespace

std::string HttpConnection::LoggableUrl(std::string_view url) {
    // Without a '?' find gives npos and substr returns the whole text; a/b?k=1 becomes a/b.
    return std::string(url.substr(0, url.find('?')));
}

void HttpConnection::Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback,
                             int32_t timeout, bool recordLog) {
    std::unique_ptr<Engine::WebRequest> request = form ? Engine::WebRequest::Post(url, *form) : Engine::WebRequest::Post(url);
    StartRoutine(ReuqestCort(url, std::move(request), std::move(callback), timeout, recordLog));
}

void HttpConnection::RequestBody(const std::string& url, const std::string& body, const std::string& contentType,
                                 HttpCallBack callback, int32_t timeout, bool recordLog) {
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Post(url, Engine::Bytes(body.begin(), body.end()), contentType);
    StartRoutine(ReuqestCort(url, std::move(request), std::move(callback), timeout, recordLog));
}

void HttpConnection::Request(const std::string& url, const HttpRequestParam* param, HttpCallBack callback,
                             int32_t timeout, bool recordLog) {
    if (param == nullptr) {
        // The cast picks the overload with a form; a bare nullptr would fit both pointer types and
        // not compile.
        Request(url, static_cast<const Engine::WebForm*>(nullptr), std::move(callback), timeout, recordLog);
        return;
    }
    // ToString starts with "?" unless hasParamSign is off, so a url with a query of its own needs
    // it off.
    Request(url + param->ToString(), param->Form(), std::move(callback), timeout, recordLog);
}

HttpConnection* HttpRequestImp::Connection(const std::string& url) const {
    // The choice was fixed at construction: a given connection that is gone is not replaced by the
    // singleton.
    HttpConnection* connection = m_useSingleton ? HttpConnection::Instance() : m_connection.get();
    if (connection == nullptr) BLogger::Warning("http request dropped, no connection object: {0}", HttpConnection::LoggableUrl(url));
    return connection;
}

void HttpRequestImp::Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback,
                             int32_t timeout, bool recordLog) {
    if (HttpConnection* connection = Connection(url)) connection->Request(url, form, std::move(callback), timeout, recordLog);
}

void HttpRequestImp::RequestBody(const std::string& url, const std::string& body, const std::string& contentType,
                                 HttpCallBack callback, int32_t timeout, bool recordLog) {
    if (HttpConnection* connection = Connection(url)) connection->RequestBody(url, body, contentType, std::move(callback), timeout, recordLog);
}

void DHttpRequest::Request(const std::string& url, HttpCallBack callback, int32_t timeout, bool recordLog) {
    // Five arguments fit only the overload with a form, so this does not call itself.
    Request(url, nullptr, std::move(callback), timeout, recordLog);
}

void DHttpRequest::Request(const std::string& url, const Engine::WebForm* form, HttpCallBack callback,
                           int32_t timeout, bool recordLog) {
    if (IHttpRequest* imp = GetImp()) imp->Request(url, form, std::move(callback), timeout, recordLog);
}

void DHttpRequest::RequestBody(const std::string& url, const std::string& body, const std::string& contentType,
                               HttpCallBack callback, int32_t timeout, bool recordLog) {
    if (IHttpRequest* imp = GetImp()) imp->RequestBody(url, body, contentType, std::move(callback), timeout, recordLog);
}

}  // namespace WukGame
