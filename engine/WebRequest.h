#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Files.h"

namespace Engine {

// Keeps letters, digits and "-_.*", writes a space as "+" and every other byte as %XX (upper case).
std::string EscapeURL(std::string_view text);
std::string UnEscapeURL(std::string_view text);

class WebForm {
public:
    struct Field {
        std::string name;
        Bytes data;
        std::string fileName;  // set for binary data
        std::string mimeType;
        bool binary = false;
    };
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, Bytes data, std::string fileName = "file.dat",
                       std::string mimeType = "application/octet-stream");
    // A form with binary data goes as multipart; any other form is URL-encoded.
    bool isMultipart() const;
    std::string UrlEncoded() const;
    const std::vector<Field>& fields() const { return m_fields; }

private:
    std::vector<Field> m_fields;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// One transfer as a transport sees it: the request, then the result the transport fills in.
struct WebTransfer {
    std::string method;
    std::string url;
    Headers headers;
    Bytes body;
    WebForm form;
    bool useForm = false;

    bool done = false;
    bool networkError = false;
    std::string error;
    long responseCode = 0;
    Headers responseHeaders;
    Bytes data;
    uint64_t expectedBytes = 0;
    // The transport stops and fails the transfer once the (decoded) answer would pass this.
    uint64_t maxBytes = 0;
    void* transportData = nullptr;
};

// Where transfers go: libcurl's multi interface in the program, a scripted stand-in in tests.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;
    virtual void Start(WebTransfer& transfer) = 0;
    // Drops a transfer that has not completed; its result is not filled in.
    virtual void Cancel(WebTransfer& transfer) = 0;
    // Moves transfers on without blocking and marks the finished ones done.
    virtual void Pump() = 0;
    // Waits up to the given time for network activity; false at once when nothing is under way.
    virtual bool Wait(int /*maxMilliseconds*/) { return false; }
};

std::unique_ptr<IWebTransport> MakeCurlTransport(std::string caFile = {});
// The transport in use (made on first use when none was given at start).
IWebTransport& GetWebTransport();

// A web request: created by Get or Post, sent with SendWebRequest, pumped at step 2 of each frame and
// completed there. Local "file://" and "jar:file://<zip>!/<entry>" addresses are served from disk and
// complete at the next frame boundary. The caller owns the request; destroying it aborts the transfer.
class WebRequest : public IWaitable {
public:
    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::unique_ptr<WebRequest> Post(std::string url);  // empty body
    static std::unique_ptr<WebRequest> Post(std::string url, Bytes body, std::string contentType);
    // The body is kept for the image module, which reads the size from it.
    static std::unique_ptr<WebRequest> GetTexture(std::string url);
    // The engine's bundle download: the bundle is identified by its version (a content hash) and
    // checksum; this engine keeps no bundle cache, so every download is fetched.
    using BundleVersion = std::array<uint64_t, 2>;
    static std::unique_ptr<WebRequest> GetAssetBundle(std::string url, BundleVersion version, uint32_t crc);

    WebRequest(const WebRequest&) = delete;
    ~WebRequest() override;

    void SetRequestHeader(std::string name, std::string value);
    // The longest a request may take, in seconds on the engine clock; 0 means kDefaultTimeout, so a
    // slow answer that never stalls still ends.
    void SetTimeout(int seconds) { m_timeout = seconds; }
    int timeout() const { return m_timeout; }
    static constexpr int kDefaultTimeout = 300;
    // Fails the request when no byte arrives for this long (seconds on the engine clock; 0 means none).
    // Every request starts with kDefaultStallTimeout, so no wait on a silent server lasts for ever.
    void SetStallTimeout(int seconds) { m_stallTimeout = seconds; }
    static constexpr int kDefaultStallTimeout = 60;
    // The largest answer taken, after decoding; a longer one fails the request.
    void SetMaxBytes(uint64_t bytes) { m_transfer.maxBytes = bytes; }
    static constexpr uint64_t kDefaultMaxBytes = 64ull << 20;
    // Redirects are followed here, not by the transport: never from https to http, our headers and
    // body never to another origin, and at most this many.
    static constexpr int kMaxRedirects = 10;
    void SendWebRequest();
    void Abort();
    void Dispose() { Abort(); }

    // The address the request was made with; finalUrl() is where the answer came from.
    const std::string& url() const { return m_url; }
    const std::string& finalUrl() const { return m_transfer.url; }
    const std::string& method() const { return m_transfer.method; }
    bool isDone() const override { return m_done; }
    bool isNetworkError() const { return m_done && m_transfer.networkError; }
    bool isHttpError() const { return m_done && !m_transfer.networkError && m_transfer.responseCode >= 400; }
    // Empty when the request succeeded.
    const std::string& error() const { return m_error; }
    long responseCode() const { return m_transfer.responseCode; }
    float downloadProgress() const;
    const Bytes& data() const { return m_transfer.data; }
    std::string text() const { return std::string(m_transfer.data.begin(), m_transfer.data.end()); }
    std::string GetResponseHeader(std::string_view name) const;
    bool wantsTexture() const { return m_texture; }
    // Set for the engine's bundle downloads only.
    const std::optional<BundleVersion>& bundleVersion() const { return m_bundleVersion; }
    uint32_t bundleCrc() const { return m_bundleCrc; }

    // For tests: every request sent since start, in order (method and address).
    static const std::vector<std::pair<std::string, std::string>>& SentRequests();

private:
    WebRequest(std::string method, std::string url);
    friend struct WebAccess;
    void Finish(std::string error);
    void Check(double now);
    // True when the finished transfer was a redirect that has been sent on (or refused).
    bool FollowRedirect();

    WebTransfer m_transfer;
    std::string m_url;
    int m_redirects = 0;
    int m_timeout = 0;
    int m_stallTimeout = kDefaultStallTimeout;
    bool m_sent = false;
    bool m_done = false;
    bool m_inTransport = false;
    bool m_texture = false;
    std::optional<BundleVersion> m_bundleVersion;
    uint32_t m_bundleCrc = 0;
    double m_startTime = 0;
    double m_lastProgressTime = 0;
    uint64_t m_lastBytes = 0;
    std::string m_error;
    std::unique_ptr<AsyncOperation> m_local;
};

}  // namespace Engine
