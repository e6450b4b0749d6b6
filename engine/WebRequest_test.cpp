/*
 * Tests web requests from sending to result, along two routes. CurlRequestTest runs the libcurl
 * transport against LoopbackServer, whose threads answer real sockets and record the last request
 * under a mutex; ScriptedRequestTest uses the fixture's scripted transport, where answers, delays
 * and silence are set in advance. In both, a request completes only when the test runs frames, and
 * timeouts follow the engine clock instead of real time. The remaining tests check address parsing
 * and URL escaping from tables.
 */
#include "engine/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <zlib.h>

#include "engine/Application.h"
#include "engine/BundleWriter.h"
#include "engine/WebAddress.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;
using Testing::ScriptedWebTransport;

// A tiny HTTP/1.1 server on loopback, on a port the system picks. "/hang" never answers.
class LoopbackServer {
public:
    // The order matters: the port is known only after bind, when getsockname reads back what the
    // system picked, and listen comes before the thread starts, so a client can connect as soon as
    // the constructor returns.
    LoopbackServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        ::listen(m_listen, 16);
        m_thread = std::thread([this] { Serve(); });
    }
    // Ends the threads before the members go. Shutting down the listening socket ends the accept
    // loop, and shutting down the open connections wakes handlers blocked in recv. The lock is
    // released before join, because handlers need it in Close to finish.
    ~LoopbackServer() {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (int fd : m_open) ::shutdown(fd, SHUT_RDWR);
        }
        m_thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string lastBody() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastBody;
    }
    std::string lastHead() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastHead;
    }

private:
    static std::string GzipZeros(size_t size) {
        std::string zeros(size, '\0'), out(size / 100 + 1024, '\0');
        z_stream z{};
        // Window bits of 31 are 15 plus 16, which makes zlib write a gzip wrapper. For 8,388,608
        // zeros the output buffer is 83,886 + 1,024 = 84,910 bytes; zeros shrink about a
        // thousandfold, so a single deflate call with Z_FINISH has room to complete.
        deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(zeros.data());
        z.avail_in = static_cast<uInt>(zeros.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }

    // Gives each connection its own thread, so one stuck in "/hang" does not hold up the others.
    // Workers are joined here, which means that joining m_thread waits for them too.
    void Serve() {
        std::vector<std::thread> workers;
        while (!m_stop) {
            int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) break;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_open.push_back(fd);
            }
            workers.emplace_back([this, fd] { Handle(fd); });
        }
        for (auto& w : workers) w.join();
    }

    void Handle(int fd) {
        std::string request;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return Close(fd);
            request.append(buf, static_cast<size_t>(n));
            headerEnd = request.find("\r\n\r\n");
        }
        size_t length = 0;
        size_t cl = request.find("Content-Length: ");
        // The header has to lie before headerEnd, or the same words in a body would be taken for
        // it. 16 is the length of "Content-Length: " with its space.
        if (cl != std::string::npos && cl < headerEnd) length = std::stoul(request.substr(cl + 16));
        while (request.size() < headerEnd + 4 + length) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        // Takes the text between the first two spaces: "GET /ok HTTP/1.1" becomes "/ok HTTP/1.1"
        // and then "/ok".
        std::string path = request.substr(request.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        {
            // Recorded before any answer is sent, so once a client has its answer, lastBody and
            // lastHead already show the request behind it.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastBody = request.substr(headerEnd + 4);
            m_lastHead = request.substr(0, headerEnd);
        }
        if (path.rfind("/moved?to=", 0) == 0) {
            std::string response = "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + path.substr(10) +
                                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            return Close(fd);
        }
        if (path == "/bomb") {
            // The Content-Length sent is the zipped size, a few kilobytes, so it passes a bound of
            // 1 MiB. Only counting the decoded bytes can catch this answer.
            std::string zipped = GzipZeros(8 << 20);
            std::string response = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                                   std::to_string(zipped.size()) + "\r\nConnection: close\r\n\r\n" + zipped;
            ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            return Close(fd);
        }
        if (path == "/drip") {
            // A byte now and then, never enough silence for a stall, never the end.
            std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\nConnection: close\r\n\r\n";
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            while (!m_stop && ::send(fd, "x", 1, MSG_NOSIGNAL) == 1) std::this_thread::sleep_for(std::chrono::milliseconds(15));
            return Close(fd);
        }
        if (path == "/hang") {
            // recv returns 0 once the client closes or the destructor shuts the socket down, which
            // is the way out of this loop.
            while (::recv(fd, buf, sizeof buf, 0) > 0) {
            }
            return Close(fd);
        }
        std::string status = path == "/ok" || path == "/echo" ? "200 OK" : "404 Not Found";
        std::string body = path == "/ok" ? "hello" : path == "/echo" ? request.substr(headerEnd + 4) : "no such page";
        std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\nX-Test: yes\r\n\r\n" + body;
        ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
        Close(fd);
    }

    // Removing and closing happen under one lock. Otherwise the destructor could shut down a
    // descriptor number that the system had already given to something else.
    void Close(int fd) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.erase(std::remove(m_open.begin(), m_open.end(), fd), m_open.end());
        ::close(fd);
    }

    int m_listen = -1;
    int m_port = 0;
    // Written by the test's thread and read by the server's threads without the mutex, hence
    // atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<int> m_open;
    std::string m_lastBody;
    std::string m_lastHead;
};

int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound once, never listened on: connecting is refused
    return ntohs(addr.sin_port);
}

class CurlRequestTest : public EngineFixture {
protected:
    // With no transport in the configuration, GetWebTransport makes the libcurl one on first use.
    void Configure(EngineConfig& config) override { config.webTransport.reset(); }
    // Pumps frames, waiting for network activity between them, with a bound.
    bool Pump(WebRequest& r) {
        // 500 rounds of at most 20 ms keep a request that never ends to about ten seconds of
        // waiting.
        for (int i = 0; i < 500 && !r.isDone(); ++i) {
            GetWebTransport().Wait(20);
            Tick();
        }
        return r.isDone();
    }
    LoopbackServer server;
};

TEST_F(CurlRequestTest, SuccessNotFoundRefusedAndTimeout) {
    auto ok = WebRequest::Get(server.Url("/ok"));
    ok->SendWebRequest();
    EXPECT_FALSE(ok->isDone());  // never inside the call
    ASSERT_TRUE(Pump(*ok));
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hello");
    EXPECT_EQ(ok->error(), "");
    EXPECT_FALSE(ok->isNetworkError() || ok->isHttpError());
    // The server sends "X-Test"; the lower-case lookup shows that header names are matched without
    // case.
    EXPECT_EQ(ok->GetResponseHeader("x-test"), "yes");

    auto missing = WebRequest::Get(server.Url("/missing"));
    missing->SendWebRequest();
    ASSERT_TRUE(Pump(*missing));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_NE(missing->error(), "");

    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/ok");
    refused->SendWebRequest();
    ASSERT_TRUE(Pump(*refused));
    EXPECT_TRUE(refused->isNetworkError());
    EXPECT_NE(refused->error().find("connect"), std::string::npos) << refused->error();

    auto hang = WebRequest::Get(server.Url("/hang"));
    hang->SetTimeout(1);
    hang->SendWebRequest();
    // The fixture runs 60 frames to an engine second. After 59 the one-second limit is not
    // reached, and after 61 it has passed, however little real time went by.
    RunFrames(59);
    EXPECT_FALSE(hang->isDone());
    RunFrames(2);  // one second on the engine clock
    ASSERT_TRUE(hang->isDone());
    EXPECT_TRUE(hang->isNetworkError());
    EXPECT_EQ(hang->error(), "Request timeout");
}

TEST_F(CurlRequestTest, AnAnswerThatDripsWithoutStallingEndsAtTheDefaultTimeout) {
    auto drip = WebRequest::Get(server.Url("/drip"));
    drip->SendWebRequest();
    // Ten seconds of engine time a frame, a few bytes each: never a stall, but the total runs out.
    int frames = 0;
    for (; frames < 200 && !drip->isDone(); ++frames) {
        GetWebTransport().Wait(40);
        // At ten seconds a frame the stall limit of 60 seconds needs six frames without a byte,
        // while the server sends one about every 15 ms.
        Tick(10.0f);
    }
    ASSERT_TRUE(drip->isDone());
    EXPECT_EQ(drip->error(), "Request timeout");
    EXPECT_TRUE(drip->isNetworkError());
    // The 300-second default at ten seconds a frame is 30 frames; 29 to 32 are accepted.
    EXPECT_GE(frames, WebRequest::kDefaultTimeout / 10 - 1);
    EXPECT_LE(frames, WebRequest::kDefaultTimeout / 10 + 2);
}

TEST_F(CurlRequestTest, PostsFormsUrlEncoded) {
    WebForm form;
    form.AddField("user name", "a&b");
    auto post = WebRequest::Post(server.Url("/echo"), form);
    post->SendWebRequest();
    ASSERT_TRUE(Pump(*post));
    // The "&" inside the value must arrive as "%26", or the server would read it as the start of a
    // second field.
    EXPECT_EQ(post->text(), "user+name=a%26b");
}

TEST_F(CurlRequestTest, RedirectsKeepOurHeadersAndBodyWithinTheirOrigin) {
    LoopbackServer other;
    auto same = WebRequest::Post(server.Url("/moved?to=/echo"), Bytes{'p', 'w'}, "text/plain");
    same->SetRequestHeader("X-Key", "secret");
    same->SendWebRequest();
    ASSERT_TRUE(Pump(*same));
    EXPECT_EQ(same->text(), "pw");
    // lastHead holds the latest request, the one to "/echo", so this shows that the header went
    // along on the second hop and not just on the first.
    EXPECT_NE(server.lastHead().find("X-Key: secret"), std::string::npos);
    EXPECT_EQ(same->url(), server.Url("/moved?to=/echo"));
    EXPECT_EQ(same->finalUrl(), server.Url("/echo"));

    // The second server shares the host and differs only in its port, which is enough to make it
    // another origin. The GET is followed, but without the caller's headers.
    auto get = WebRequest::Get(server.Url("/moved?to=" + other.Url("/ok")));
    get->SetRequestHeader("X-Key", "secret");
    get->SendWebRequest();
    ASSERT_TRUE(Pump(*get));
    EXPECT_EQ(get->text(), "hello");
    EXPECT_EQ(other.lastHead().find("X-Key"), std::string::npos) << other.lastHead();

    // 307 asks for the body to be sent again, so the request is refused before anything reaches
    // the other server.
    auto post = WebRequest::Post(server.Url("/moved?to=" + other.Url("/echo")), Bytes{'p', 'w'}, "text/plain");
    post->SendWebRequest();
    ASSERT_TRUE(Pump(*post));
    EXPECT_TRUE(post->isNetworkError());
    EXPECT_EQ(post->error(), "Redirect of a request body to another origin refused");
    EXPECT_EQ(other.lastBody(), "");
}

TEST_F(CurlRequestTest, AnAnswerThatDecodesPastItsBoundFails) {
    auto bomb = WebRequest::Get(server.Url("/bomb"));
    // The answer decodes to 8,388,608 bytes against a bound of 1,048,576. The part received before
    // the stop is dropped as well, so data is empty.
    bomb->SetMaxBytes(1 << 20);
    bomb->SendWebRequest();
    ASSERT_TRUE(Pump(*bomb));
    EXPECT_TRUE(bomb->isNetworkError());
    EXPECT_EQ(bomb->error(), "Answer too large");
    EXPECT_TRUE(bomb->data().empty());

    auto fits = WebRequest::Get(server.Url("/bomb"));
    // Exactly the decoded size: the bound itself is still allowed.
    fits->SetMaxBytes(8 << 20);
    fits->SendWebRequest();
    ASSERT_TRUE(Pump(*fits));
    EXPECT_EQ(fits->error(), "");
    EXPECT_EQ(fits->data().size(), 8u << 20);
}

class ScriptedRequestTest : public EngineFixture {};

TEST_F(ScriptedRequestTest, RedirectsNeverDowngradeNorCarryHeadersAwayAndAreBounded) {
    auto moved = [](long status, std::string to) {
        return ScriptedWebTransport::Answer{status, "", 0, {}, {{"Location", std::move(to)}}, false};
    };
    web()->Script("https://a.example/down", moved(302, "http://a.example/plain"));
    web()->Script("https://a.example/away", moved(302, "https://b.example/final"));
    web()->Script("https://a.example/see", moved(303, "https://b.example/final"));
    web()->Script("https://a.example/loop", moved(302, "/loop"));
    web()->Script("https://a.example/ftp", moved(302, "ftp://a.example/x"));
    // Read against "/sub/rel", the ".." leaves "/sub/" and gives "/final?x=1" on the same host,
    // which is why this case keeps its header.
    web()->Script("https://a.example/sub/rel", moved(301, "../final?x=1"));
    web()->Script("https://a.example/final?x=1", {200, "here", 0, {}, {}, false});
    web()->Script("https://b.example/final", {200, "there", 0, {}, {}, false});
    struct Case {
        std::string url;
        bool post;
        std::string error, body, method;
        bool headerKept;
    } cases[] = {
        {"https://a.example/down", false, "Redirect from https to http refused", "", "", false},
        {"https://a.example/sub/rel", false, "", "here", "GET", true},
        {"https://a.example/away", false, "", "there", "GET", false},
        {"https://a.example/see", true, "", "there", "GET", false},
        {"https://a.example/loop", false, "Too many redirects", "", "", false},
        {"https://a.example/ftp", false, "Redirect to an address that is not http or https", "", "", false},
    };
    for (const Case& c : cases) {
        // The request itself will be at index before, so the loop below starts at before + 1 and
        // looks at the redirect hops alone.
        size_t before = web()->requests().size();
        auto r = c.post ? WebRequest::Post(c.url, Bytes{'k'}, "text/plain") : WebRequest::Get(c.url);
        r->SetRequestHeader("X-Key", "secret");
        r->SendWebRequest();
        // The loop case needs the most frames: ten hops are followed and the eleventh redirect is
        // refused, one answer a frame. That makes 11 frames, with one to spare.
        RunFrames(WebRequest::kMaxRedirects + 2);
        ASSERT_TRUE(r->isDone()) << c.url;
        EXPECT_EQ(r->error(), c.error) << c.url;
        EXPECT_EQ(r->text(), c.body) << c.url;
        for (size_t i = before + 1; i < web()->requests().size(); ++i)
            EXPECT_FALSE(web()->requests()[i].url.starts_with("http:")) << c.url;
        if (c.error.empty()) {
            const auto& last = web()->requests().back();
            EXPECT_EQ(last.method, c.method) << c.url;
            EXPECT_TRUE(last.body.empty()) << c.url;
            // Looks at the last hop only: the header has to survive a redirect within the origin
            // and be gone after one that leaves it.
            bool kept = std::any_of(last.headers.begin(), last.headers.end(), [](auto& h) { return h.first == "X-Key"; });
            EXPECT_EQ(kept, c.headerKept) << c.url;
        }
    }
}

TEST_F(ScriptedRequestTest, ASilentServerEndsEveryRequestAfterTheDefaultStall) {
    ScriptedWebTransport::Answer never;
    never.never = true;
    web()->Script("https://silent.example/*", never);
    auto r = WebRequest::Get("https://silent.example/list");
    r->SendWebRequest();
    // 60 seconds at 60 frames each are 3,600 frames. The request is still open after 3,598 and
    // ended by 3,602, long before the default timeout of 300 seconds could be the cause.
    RunFrames(WebRequest::kDefaultStallTimeout * 60 - 2);
    EXPECT_FALSE(r->isDone());
    RunFrames(4);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Request stalled");
    // A stalled request must also be cancelled in the transport, not just marked done.
    EXPECT_EQ(web()->pendingCount(), 0u);
}

TEST(WebAddressTest, DecidesOnTheHostTheTransferConnectsTo) {
    struct Case {
        const char* url;
        bool parses;
        const char* host;
        int port;
        bool secretSafe;
    } cases[] = {
        {"https://example.com/x", true, "example.com", 443, true},
        {"HTTPS://Example.COM:8443/x", true, "example.com", 8443, true},
        {"http://127.0.0.1:8080/x", true, "127.0.0.1", 8080, true},
        {"http://127.1.2.3/x", true, "127.1.2.3", 80, true},
        {"http://localhost/x", true, "localhost", 80, true},
        {"http://[::1]:9/x", true, "[::1]", 9, true},
        {"http://example.com/x", true, "example.com", 80, false},
        {"http://localhost:80@evil.example/x", true, "evil.example", 80, false},
        {"http://127.0.0.1@evil.example/", true, "evil.example", 80, false},
        {"http://localhost.evil.example/", true, "localhost.evil.example", 80, false},
        {"http://127.0.0.1.evil.example/", true, "127.0.0.1.evil.example", 80, false},
        {"ftp://localhost/x", false, "", 0, false},
        {"http://", false, "", 0, false},
        {"http://a b/", false, "", 0, false},
        {"/relative", false, "", 0, false},
        {"", false, "", 0, false},
    };
    for (const Case& c : cases) {
        auto a = WebAddress::Parse(c.url);
        ASSERT_EQ(a.has_value(), c.parses) << c.url;
        // Checked before the skip below, so addresses that do not parse must also be refused a
        // secret.
        EXPECT_EQ(IsSecretSafeUrl(c.url), c.secretSafe) << c.url;
        if (!a) continue;
        EXPECT_EQ(a->host, c.host) << c.url;
        EXPECT_EQ(a->port, c.port) << c.url;
    }
}

TEST_F(ScriptedRequestTest, ScriptedAnswersArriveAfterTheirDelayAndAreRecorded) {
    web()->Script("https://dir.example/list*", {200, "[1,2]", 2, {}, {}, false});
    web()->Script("https://down.example/x", {0, "", 0, "Could not resolve host", {}, false});
    auto list = WebRequest::Get("https://dir.example/list?page=1");
    list->SetRequestHeader("X-Token", "t");
    list->SendWebRequest();
    auto down = WebRequest::Get("https://down.example/x");
    down->SendWebRequest();
    // The failure has no delay and arrives in the first frame. The list answer has a delay of 2
    // and is there after three frames in all.
    RunFrames(1);
    EXPECT_TRUE(down->isNetworkError());
    EXPECT_FALSE(list->isDone());
    RunFrames(2);
    ASSERT_TRUE(list->isDone());
    EXPECT_EQ(list->text(), "[1,2]");
    ASSERT_EQ(web()->requests().size(), 2u);
    EXPECT_EQ(web()->requests()[0].headers.back().second, "t");
    EXPECT_EQ(WebRequest::SentRequests().size(), 2u);
}

TEST_F(ScriptedRequestTest, FormsWithBinaryDataGoAsMultipart) {
    WebForm form;
    form.AddField("id", "1");
    form.AddBinaryData("upload_img", {1, 2, 3}, "a.png", "image/png");
    auto r = WebRequest::Post("https://up.example/upload", form);
    r->SendWebRequest();
    // No frame has run yet: SendWebRequest hands the transfer to the transport at once, and only
    // the completion waits.
    ASSERT_EQ(web()->requests().size(), 1u);
    EXPECT_TRUE(web()->requests()[0].multipart);
    EXPECT_EQ(web()->requests()[0].form.fields().size(), 2u);
}

TEST_F(ScriptedRequestTest, LocalFilesAreServedAtTheNextFrame) {
    std::string dir = Application::persistentDataPath();
    ASSERT_TRUE(Files::WriteAllText(dir + "/local.txt", "local"));
    BundleWriter zip("package");
    zip.AddRawEntry("assets/list.txt", Bytes{'z', 'i', 'p'});
    ASSERT_TRUE(zip.WriteFile(dir + "/base.apk"));
    struct Case {
        std::string url;
        bool ok;
        std::string body;
    } cases[] = {
        {"file://" + dir + "/local.txt", true, "local"},
        {"file://" + dir + "/none.txt", false, ""},
        {"jar:file://" + dir + "/base.apk!/assets/list.txt", true, "zip"},
        {"jar:file://" + dir + "/base.apk!/assets/none.txt", false, ""},
        {"ftp://example.com/x", false, ""},
    };
    // Success and failure take the same course: not done inside the call, done one frame later.
    // The ftp address is refused in that way too.
    for (const Case& c : cases) {
        auto r = WebRequest::Get(c.url);
        r->SendWebRequest();
        EXPECT_FALSE(r->isDone());
        RunFrames(1);
        ASSERT_TRUE(r->isDone()) << c.url;
        EXPECT_EQ(!r->isNetworkError(), c.ok) << c.url << " " << r->error();
        EXPECT_EQ(r->text(), c.body) << c.url;
    }
}

// The three bytes of the UTF-8 character are escaped one by one, which needs them read as
// unsigned. Decoding gives the input back because a space becomes "+" and a real plus sign would
// be written as "%2B", so the two cannot be confused.
TEST(EscapeUrlTest, KeepsUnreservedAndEncodesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"abcXYZ019-_.*", "abcXYZ019-_.*"}, {"a b", "a+b"}, {"a&b=c/d", "a%26b%3Dc%2Fd"},
                 {"~!", "%7E%21"}, {"\xe4\xbd\xa0", "%E4%BD%A0"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeURL(c.in), c.out) << c.in;
        EXPECT_EQ(UnEscapeURL(c.out), c.in) << c.out;
    }
}

}  // namespace
}  // namespace Engine
