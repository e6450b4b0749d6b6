/*
 * Checks the query builders on their own, then requests from DHttpRequest or HttpConnection down
 * to a scripted web transport. A typical test scripts an answer for an address, starts the
 * request, lets frames or seconds pass, and then compares what the transport received with what
 * the callback recorded. Time has to be driven by the test, since answers do not arrive inside the
 * call.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "net/NetTestUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "net/http/HttpRequestUrl.h"

namespace WukGame {
namespace {

using Answer = Engine::Testing::ScriptedWebTransport::Answer;

// An empty networkError stands for a working connection, so by default the status alone decides
// between success and failure.
Answer Reply(long status, std::string body, std::string networkError = {}) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.networkError = std::move(networkError);
    return a;
}

TEST(HttpRequestUrlTest, ParametersFollowAQuestionMarkAndAreEscaped) {
    HttpRequestUrl url("http://dir.example.com/list");
    EXPECT_EQ(url.UrlFullPath(), "http://dir.example.com/list");
    url.AddParam("a", "1");
    url.AddParam("b", "2");
    EXPECT_EQ(url.UrlFullPath(), "http://dir.example.com/list?a=1&b=2");
    // The space becomes "+", "&" becomes %26 and "=" becomes %3D, so the value cannot be taken for
    // further parameters.
    url.AddParam("na me", "x&y=z");
    EXPECT_EQ(url.UrlFullPath(), "http://dir.example.com/list?a=1&b=2&na+me=x%26y%3Dz");
}

TEST(HttpRequestParamTest, TheQueryKeepsFirstAddedOrderAndTheSignIsOptional) {
    HttpRequestParam param;
    EXPECT_EQ(param.ToString(), "");
    param.AddParam("a", "1");
    param.AddParam("b", "2");
    param.AddParam("a", "3");
    EXPECT_EQ(param.ToString(), "?a=3&b=2");
    param.hasParamSign = false;
    EXPECT_EQ(param.ToString(), "&a=3&b=2");

    EXPECT_EQ(param.Form(), nullptr);
    param.AddPostParam("field", "v");
    // Four arguments choose the overload that writes to the form, so this does not show up in the
    // query.
    param.AddParam("upload_img", Engine::Bytes{1, 2, 3}, "a.png", "image/png");
    ASSERT_NE(param.Form(), nullptr);
    EXPECT_TRUE(param.Form()->isMultipart());
    param.Clear();
    EXPECT_EQ(param.ToString(), "");
    // Both the text field and the file are still there: Clear emptied the query alone.
    EXPECT_EQ(param.Form()->fields().size(), 2u);
}

// Gives each test its own connection object, registered as the service's target instead of the
// singleton, and a recorder that appends answers to m_results in order of arrival.
class HttpConnectionTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        m_connection = Engine::SceneObject::Create("http")->AddComponent<HttpConnection>();
        DHttpRequest::RegistImp(std::make_unique<HttpRequestImp>(m_connection));
    }
    void TearDown() override {
        // The registration is static and would otherwise last into the next test, with a service
        // tied to this test's connection.
        DHttpRequest::Unregist();
        NetFixture::TearDown();
    }
    HttpCallBack Recorder() {
        return [this](int32_t result, const std::optional<std::string>& text) {
            m_results.emplace_back(result, text);
        };
    }

    HttpConnection* m_connection = nullptr;
    std::vector<std::pair<int32_t, std::optional<std::string>>> m_results;
};

TEST_F(HttpConnectionTest, EveryRequestIsAPostAndItsAnswerComesOnALaterFrame) {
    web()->Script("http://svc.example.com/auth?uin=1", Reply(200, R"({"uin":1})"));
    web()->Script("http://svc.example.com/empty", Reply(200, ""));
    DHttpRequest::Request("http://svc.example.com/auth?uin=1", Recorder());
    DHttpRequest::Request("http://svc.example.com/empty", Recorder());
    // Had a callback run inside Request, its result would already be here.
    EXPECT_TRUE(m_results.empty());
    RunFrames(3);
    ASSERT_EQ(web()->requests().size(), 2u);
    EXPECT_EQ(web()->requests()[0].method, "POST");
    EXPECT_TRUE(web()->requests()[0].body.empty());
    ASSERT_EQ(m_results.size(), 2u);
    EXPECT_EQ(m_results[0], (std::pair<int32_t, std::optional<std::string>>{0, std::string(R"({"uin":1})")}));
    EXPECT_EQ(m_results[1], (std::pair<int32_t, std::optional<std::string>>{0, std::string()}));
}

TEST_F(HttpConnectionTest, FailuresGiveOneAndNoText) {
    web()->Script("http://svc.example.com/missing", Reply(404, "not here"));
    // Status 200, yet the network error alone makes it a failure.
    web()->Script("http://svc.example.com/down", Reply(200, "", "connection refused"));
    DHttpRequest::Request("http://svc.example.com/missing", Recorder());
    DHttpRequest::Request("http://svc.example.com/down", Recorder());
    RunFrames(3);
    ASSERT_EQ(m_results.size(), 2u);
    for (const auto& r : m_results) EXPECT_EQ(r, (std::pair<int32_t, std::optional<std::string>>{1, std::nullopt}));
}

TEST_F(HttpConnectionTest, ATimeOutBelowOneMeansTenSeconds) {
    Answer never;
    never.never = true;
    web()->Script("http://svc.example.com/slow", never);
    DHttpRequest::Request("http://svc.example.com/slow", Recorder(), 0);
    // A time-out of 0 is replaced by 10: after 9 s nothing has come, and three more seconds pass
    // the limit.
    for (int i = 0; i < 9; ++i) Tick(1.0f);
    EXPECT_TRUE(m_results.empty());
    for (int i = 0; i < 3; ++i) Tick(1.0f);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].first, 1);
}

TEST_F(HttpConnectionTest, AFormIsTheBodyAndLoggedAddressesLeaveTheirQueryOut) {
    // The pattern ends in "*" because the address gains the query from param.
    web()->Script("http://svc.example.com/feedback*", Reply(200, "ok"));
    HttpRequestParam param;
    param.AddParam("pwd", "secret");
    param.AddPostParam("text", "hello");
    // Called on the connection, as DHttpRequest has no overload for an HttpRequestParam; true
    // turns on the log line.
    m_connection->Request("http://svc.example.com/feedback", &param, Recorder(), 5, true);
    RunFrames(3);
    ASSERT_EQ(web()->requests().size(), 1u);
    EXPECT_EQ(web()->requests()[0].url, "http://svc.example.com/feedback?pwd=secret");
    const Engine::Bytes& body = web()->requests()[0].body;
    EXPECT_EQ(std::string(body.begin(), body.end()), "text=hello");
    EXPECT_TRUE(LogHas("http request: http://svc.example.com/feedback"));
    EXPECT_FALSE(LogHas("secret"));
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].second, std::optional<std::string>("ok"));
}

TEST_F(HttpConnectionTest, ARawBodyGoesAsItStandsWithItsContentType) {
    web()->Script("https://svc.example.com/report*", Reply(200, "ok"));
    // Escaping would alter "+", "/" and "=", so they show that the body is left alone.
    DHttpRequest::RequestBody("https://svc.example.com/report?roleID=7", "a+b/c==", "application/octet-stream", Recorder());
    RunFrames(3);
    ASSERT_EQ(web()->requests().size(), 1u);
    const auto& sent = web()->requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://svc.example.com/report?roleID=7");
    EXPECT_FALSE(sent.multipart);
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), "a+b/c==");
    // Looks through all headers, so their order does not matter.
    bool typed = false;
    for (const auto& [name, value] : sent.headers) typed = typed || (name == "Content-Type" && value == "application/octet-stream");
    EXPECT_TRUE(typed);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].second, std::optional<std::string>("ok"));
}

TEST_F(HttpConnectionTest, WithoutAServiceNothingHappensAtAll) {
    DHttpRequest::Unregist();
    // The recorder stays silent: a missing service is not reported as a failure with 1.
    DHttpRequest::Request("http://svc.example.com/x", Recorder());
    RunFrames(3);
    EXPECT_TRUE(web()->requests().empty());
    EXPECT_TRUE(m_results.empty());
}

}  // namespace
}  // namespace WukGame
