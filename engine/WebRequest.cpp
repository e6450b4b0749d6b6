/*
 * Sends web requests and finishes them from the frame loop, never inside SendWebRequest. A request
 * hands its WebTransfer to the current transport by reference and enters the list in the shared
 * WebState; WebAccess::Pump then lets the transport move on and calls Check, which turns a
 * finished transfer into a result or a redirect hop and ends one that is overdue. Local addresses
 * and unknown protocols skip the transport and finish through a scheduled AsyncOperation. The
 * libcurl transport at the end writes answers straight into the WebTransfer, so a request must
 * leave it by completion or Cancel before it is destroyed.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <strings.h>

#include "engine/Archive.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/WebAddress.h"

namespace Engine {

namespace {

// State shared by all requests. The active list holds plain pointers it does not own: a request
// enters when it goes to the transport, and Finish or Abort takes it out, so a destroyed request
// leaves no pointer behind.
struct WebState {
    std::unique_ptr<IWebTransport> transport;
    std::string caFile;
    std::vector<WebRequest*> active;
    std::vector<std::pair<std::string, std::string>> sent;
};

// Made on first use and never deleted, so a request destroyed during program exit can still reach
// the list from its destructor.
WebState& S() {
    static WebState* state = new WebState();
    return *state;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

struct WebAccess {
    static void Pump() {
        WebState& s = S();
        if (s.transport && !s.active.empty()) s.transport->Pump();
        double now = Time::realtimeSinceStartupAsDouble();
        // Check can end in Finish, which erases from s.active, so the loop runs over a copy and
        // looks each pointer up again before using it.
        std::vector<WebRequest*> list = s.active;
        for (WebRequest* r : list)
            if (std::find(s.active.begin(), s.active.end(), r) != s.active.end()) r->Check(now);
    }
};

namespace detail {

void ResetWeb(std::unique_ptr<IWebTransport> transport, std::string caFile) {
    WebState& s = S();
    s.transport = std::move(transport);
    s.caFile = std::move(caFile);
    s.sent.clear();
}

void ShutdownWeb() {
    WebState& s = S();
    // Requests still owned by game code stay valid but never complete.
    for (WebRequest* r : s.active) r->Abort();
    s.active.clear();
    s.transport.reset();
}

void PumpWeb() { WebAccess::Pump(); }

// Sleeps until the network has something and then takes it in with Pump. Completing the requests
// is left to the next PumpWeb, which runs Check.
bool IdleWeb(int maxMilliseconds) {
    WebState& s = S();
    if (!s.transport || s.active.empty() || maxMilliseconds <= 0) return false;
    if (!s.transport->Wait(maxMilliseconds)) return false;
    s.transport->Pump();
    return true;
}

}  // namespace detail

std::string EscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters twice: isalnum must not get a negative value, and c >> 4 has to
    // stay within 0 to 15 as an index. For "&" (0x26) the digits are hex[2] and hex[6], giving
    // "%26".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A "%" without two hex digits after it is kept as it stands, so "100%" and "%zz" come back
// unchanged; there is no failure result.
std::string UnEscapeURL(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void WebForm::AddField(std::string name, std::string value) {
    m_fields.push_back({std::move(name), Bytes(value.begin(), value.end()), {}, {}, false});
}

void WebForm::AddBinaryData(std::string name, Bytes data, std::string fileName, std::string mimeType) {
    m_fields.push_back({std::move(name), std::move(data), std::move(fileName), std::move(mimeType), true});
}

bool WebForm::isMultipart() const {
    return std::any_of(m_fields.begin(), m_fields.end(), [](const Field& f) { return f.binary; });
}

std::string WebForm::UrlEncoded() const {
    std::string out;
    for (const Field& f : m_fields) {
        if (!out.empty()) out += '&';
        out += EscapeURL(f.name);
        out += '=';
        out += EscapeURL(std::string_view(reinterpret_cast<const char*>(f.data.data()), f.data.size()));
    }
    return out;
}

// ---- WebRequest ----

WebRequest::WebRequest(std::string method, std::string url) : m_url(url) {
    m_transfer.method = std::move(method);
    // m_url was copied from url before this move. It keeps the address the caller gave, while
    // m_transfer.url changes with each followed redirect.
    m_transfer.url = std::move(url);
    m_transfer.maxBytes = kDefaultMaxBytes;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, BundleVersion version, uint32_t crc) {
    auto r = Get(std::move(url));
    r->m_bundleVersion = version;
    r->m_bundleCrc = crc;
    return r;
}

std::unique_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto r = Get(std::move(url));
    r->m_texture = true;
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto r = std::unique_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    if (form.isMultipart()) {
        // The transport builds the multipart body from the fields. No Content-Type is added here,
        // because libcurl writes that header itself with the boundary it chose.
        r->m_transfer.form = form;
        r->m_transfer.useForm = true;
    } else {
        std::string body = form.UrlEncoded();
        r->m_transfer.body.assign(body.begin(), body.end());
        r->m_transfer.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string contentType) {
    auto r = Post(std::move(url));
    r->m_transfer.body = std::move(body);
    r->m_transfer.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& h : m_transfer.headers)
        if (h.first == name) {
            h.second = std::move(value);
            return;
        }
    m_transfer.headers.emplace_back(std::move(name), std::move(value));
}

const std::vector<std::pair<std::string, std::string>>& WebRequest::SentRequests() { return S().sent; }

IWebTransport& GetWebTransport() {
    WebState& s = S();
    if (!s.transport) s.transport = MakeCurlTransport(s.caFile);
    return *s.transport;
}

void WebRequest::SendWebRequest() {
    if (m_sent) {
        Debug::LogError("A web request can be sent only once: " + m_transfer.url);
        return;
    }
    m_sent = true;
    WebState& s = S();
    s.sent.emplace_back(m_transfer.method, m_transfer.url);
    m_startTime = m_lastProgressTime = Time::realtimeSinceStartupAsDouble();
    const std::string& url = m_transfer.url;
    if (StartsWith(url, "file://") || StartsWith(url, "jar:file://")) {
        // m_local ties the callback to this object: Abort and the destructor drop the operation,
        // and a callback that gets null must return before touching any member. Local requests
        // never enter s.active, so Check and its timeouts do not apply to them.
        m_local = std::make_unique<AsyncOperation>();
        detail::ScheduleAsync(m_local.get(), 1, [this](AsyncOperation* op) {
            if (!op) return;  // the request is gone
            std::string error;
            std::optional<Bytes> bytes;
            if (StartsWith(m_transfer.url, "jar:file://")) {
                size_t bang = m_transfer.url.find("!/");
                if (bang == std::string::npos) {
                    error = "package address without \"!/\"";
                } else if (auto zip = Files::Resolve(m_transfer.url.substr(11, bang - 11), false)) {
                    bytes = ReadZipEntry(*zip, m_transfer.url.substr(bang + 2), error);
                } else {
                    error = Files::LastError();
                }
            } else {
                std::string path = UnEscapeURL(m_transfer.url.substr(7));
                if (Files::Exists(path)) bytes = Files::ReadAllBytes(path);
                if (!bytes) error = "Cannot read the file " + path;
            }
            if (bytes) {
                m_transfer.data = std::move(*bytes);
                m_transfer.responseCode = 200;
                Finish({});
            } else {
                m_transfer.networkError = true;
                Finish(error);
            }
        });
        return;
    }
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
        m_transfer.networkError = true;
        m_local = std::make_unique<AsyncOperation>();
        detail::ScheduleAsync(m_local.get(), 1, [this](AsyncOperation* op) {
            if (op) Finish("Unsupported protocol");
        });
        return;
    }
    // Listed and marked before Start, because a transport may already mark the transfer done
    // inside Start; the next Check then finds the request and ends it.
    s.active.push_back(this);
    m_inTransport = true;
    GetWebTransport().Start(m_transfer);
}

// Looks at completion before the clocks, so an answer that arrives in the very frame of its
// deadline still counts.
void WebRequest::Check(double now) {
    if (m_done) return;
    if (m_transfer.done) {
        if (FollowRedirect()) return;
        if (m_transfer.maxBytes && m_transfer.data.size() > m_transfer.maxBytes) {
            m_transfer.data.clear();
            m_transfer.networkError = true;
            m_transfer.error = "Answer too large";
        }
        std::string error = m_transfer.error;
        // A status of 400 or more fills the error but leaves networkError false and keeps the
        // body, so an error page can still be read. 404 gives "HTTP/1.1 404 Error".
        if (!m_transfer.networkError && m_transfer.responseCode >= 400)
            error = "HTTP/1.1 " + std::to_string(m_transfer.responseCode) + " Error";
        m_inTransport = false;
        Finish(error);
        return;
    }
    if (m_transfer.data.size() != m_lastBytes) {
        m_lastBytes = m_transfer.data.size();
        m_lastProgressTime = now;
    }
    const char* why = nullptr;
    const int timeout = m_timeout > 0 ? m_timeout : kDefaultTimeout;
    // m_startTime is set once in SendWebRequest and not at a redirect, so this limit covers the
    // whole chain of hops. When both limits are reached in the same frame, the timeout is the one
    // reported.
    if (now - m_startTime >= timeout) why = "Request timeout";
    else if (m_stallTimeout > 0 && now - m_lastProgressTime >= m_stallTimeout) why = "Request stalled";
    if (why) {
        GetWebTransport().Cancel(m_transfer);
        m_inTransport = false;
        m_transfer.networkError = true;
        Finish(why);
    }
}

bool WebRequest::FollowRedirect() {
    long code = m_transfer.responseCode;
    if (m_transfer.networkError || (code != 301 && code != 302 && code != 303 && code != 307 && code != 308))
        return false;
    std::string location = GetResponseHeader("Location");
    // A redirect status without a Location is treated as an ordinary answer; being below 400, it
    // ends with no error.
    if (location.empty()) return false;
    auto refuse = [this](std::string why) {
        m_inTransport = false;
        m_transfer.networkError = true;
        m_transfer.data.clear();
        Finish(std::move(why));
        return true;
    };
    // Counts before comparing: with kMaxRedirects at 10 the tenth hop is still made and the
    // eleventh is refused, so one request leads to at most 11 sends.
    if (++m_redirects > kMaxRedirects) return refuse("Too many redirects");
    auto from = WebAddress::Parse(m_transfer.url);
    auto to = from ? WebAddress::Resolve(*from, location) : std::nullopt;
    if (!to) return refuse("Redirect to an address that is not http or https");
    if (from->scheme == "https" && to->scheme != "https") return refuse("Redirect from https to http refused");
    // 303, and 301/302 after a POST, go on as a GET without the body, as browsers do.
    bool keepBody = code == 307 || code == 308 || m_transfer.method != "POST";
    // A POST with a body answered by 302 has keepBody false, so hasBody is false and it may go on
    // to another origin as a GET. Answered by 307 it keeps the body, and another origin is
    // refused.
    bool hasBody = keepBody && (!m_transfer.body.empty() || m_transfer.useForm);
    if (!from->SameOrigin(*to)) {
        if (hasBody) return refuse("Redirect of a request body to another origin refused");
        // Drops the whole list, since nothing here can tell which of the caller's headers carry a
        // key.
        m_transfer.headers.clear();
    }
    if (!keepBody) {
        m_transfer.method = "GET";
        m_transfer.body.clear();
        m_transfer.form = WebForm();
        m_transfer.useForm = false;
        std::erase_if(m_transfer.headers, [](const auto& h) { return strcasecmp(h.first.c_str(), "Content-Type") == 0; });
    }
    // The result fields must be back at their starting values before Start: OnData appends to
    // data, Check acts on done, and downloadProgress divides by expectedBytes. The request stays
    // in s.active with m_inTransport true, so the next Check sees a running transfer.
    m_transfer.url = to->url;
    m_transfer.done = false;
    m_transfer.error.clear();
    m_transfer.responseCode = 0;
    m_transfer.responseHeaders.clear();
    m_transfer.data.clear();
    m_transfer.expectedBytes = 0;
    m_transfer.transportData = nullptr;
    m_lastBytes = 0;
    S().sent.emplace_back(m_transfer.method, m_transfer.url);
    GetWebTransport().Start(m_transfer);
    return true;
}

void WebRequest::Finish(std::string error) {
    m_done = true;
    m_error = std::move(error);
    auto& active = S().active;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

// Can be called repeatedly. A finished request keeps its result, and one that was never sent is
// not marked done, so it can still be sent afterwards.
void WebRequest::Abort() {
    auto& active = S().active;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    if (m_inTransport && S().transport) S().transport->Cancel(m_transfer);
    m_inTransport = false;
    m_local.reset();
    if (m_sent && !m_done) {
        m_done = true;
        m_transfer.networkError = true;
        m_error = "Request aborted";
    }
}

float WebRequest::downloadProgress() const {
    if (m_done) return 1;
    if (m_transfer.expectedBytes == 0) return m_sent ? 0.0f : -1.0f;
    // Content-Length counts bytes as sent while data holds decoded ones, so a compressed answer
    // can pass its expected size; min keeps the result at 1.
    return std::min(1.0f, float(m_transfer.data.size()) / float(m_transfer.expectedBytes));
}

// The sizes are compared first because std::equal reads as many characters from name as k has. Of
// several headers with the same name the first one is returned.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto& [k, v] : m_transfer.responseHeaders)
        if (k.size() == name.size() &&
            std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return v;
    return {};
}

// ---- libcurl transport ----

namespace {

class CurlTransport final : public IWebTransport {
public:
    explicit CurlTransport(std::string caFile) : m_caFile(std::move(caFile)) {
        static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialized;
        m_multi = curl_multi_init();
    }
    ~CurlTransport() override {
        while (!m_transfers.empty()) Release(m_transfers.begin()->first);
        curl_multi_cleanup(m_multi);
    }

    void Start(WebTransfer& t) override {
        CURL* easy = curl_easy_init();
        if (!easy) {
            t.done = t.networkError = true;
            t.error = "Cannot start the transfer";
            return;
        }
        // The callbacks keep the raw pointer. Moving the unique_ptr into m_transfers below leaves
        // the Easy at the same address, so it stays valid until Release.
        auto owned = std::make_unique<Easy>();
        Easy* data = owned.get();
        data->transfer = &t;
        t.transportData = easy;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // The request follows redirects itself, with its own rules.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        if (!m_caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, m_caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, data);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransport::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, data);
        for (auto& [k, v] : t.headers) data->headers = curl_slist_append(data->headers, (k + ": " + v).c_str());
        if (t.method == "POST") {
            if (t.useForm) {
                data->mime = curl_mime_init(easy);
                for (auto& f : t.form.fields()) {
                    curl_mimepart* part = curl_mime_addpart(data->mime);
                    curl_mime_name(part, f.name.c_str());
                    curl_mime_data(part, reinterpret_cast<const char*>(f.data.data()), f.data.size());
                    if (f.binary) {
                        curl_mime_filename(part, f.fileName.c_str());
                        curl_mime_type(part, f.mimeType.c_str());
                    }
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, data->mime);
            } else {
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // The size has to be set before COPYPOSTFIELDS, which copies that many bytes.
                // Without it libcurl would measure the body as a C string and cut it at the first
                // zero byte.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
                curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t.body.empty() ? "" : reinterpret_cast<const char*>(t.body.data()));
            }
        } else if (t.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        }
        if (data->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, data->headers);
        // Entered before the handle joins the multi handle, because Pump ignores finished handles
        // it cannot find in the map.
        m_transfers[easy] = std::move(owned);
        curl_multi_add_handle(m_multi, easy);
    }

    void Cancel(WebTransfer& t) override {
        auto* easy = static_cast<CURL*>(t.transportData);
        if (!easy || !m_transfers.count(easy)) return;
        Release(easy);
        t.transportData = nullptr;
    }

    void Pump() override {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            auto it = m_transfers.find(easy);
            if (it == m_transfers.end()) continue;
            WebTransfer& t = *it->second->transfer;
            // CURLE_OK means the exchange worked, whatever the status: a 404 lands here too and is
            // judged in Check.
            if (msg->data.result == CURLE_OK) {
                long code = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
                t.responseCode = code;
            } else {
                t.networkError = true;
                t.error = it->second->tooLarge ? "Answer too large" : curl_easy_strerror(msg->data.result);
                if (it->second->tooLarge) t.data.clear();
            }
            t.done = true;
            t.transportData = nullptr;
            // Comes last, because it invalidates both msg and the map entry; t belongs to the
            // request and lives on.
            Release(easy);
        }
    }

    bool Wait(int maxMilliseconds) override {
        if (m_transfers.empty()) return false;
        curl_multi_poll(m_multi, nullptr, 0, maxMilliseconds, nullptr);
        return true;
    }

private:
    struct Easy {
        WebTransfer* transfer = nullptr;
        curl_slist* headers = nullptr;
        curl_mime* mime = nullptr;
        bool tooLarge = false;
    };

    // Counted after decoding, so a small compressed answer cannot grow past the bound.
    static size_t OnData(char* ptr, size_t size, size_t count, void* user) {
        auto* e = static_cast<Easy*>(user);
        WebTransfer& t = *e->transfer;
        size_t n = size * count;
        // An answer exactly at the bound passes. With a bound of 1,048,576, 1,040,000 bytes held
        // and a chunk of 16,384, the sum 1,056,384 is over: the chunk is dropped and the transfer
        // fails. A bound of 0 means none.
        if (t.maxBytes && t.data.size() + n > t.maxBytes) {
            e->tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t.data.insert(t.data.end(), ptr, ptr + n);
        return n;
    }

    static size_t OnHeader(char* ptr, size_t size, size_t count, void* user) {
        auto* e = static_cast<Easy*>(user);
        std::string line(ptr, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) e->transfer->responseHeaders.clear();  // a new response (redirect)
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string key = line.substr(0, colon);
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(value.begin());
            if (key.size() == 14 && strncasecmp(key.c_str(), "Content-Length", 14) == 0) {
                e->transfer->expectedBytes = std::strtoull(value.c_str(), nullptr, 10);
                // The announced length counts bytes before decoding, so this catches answers too
                // big as sent; OnData catches those that grow.
                if (e->transfer->maxBytes && e->transfer->expectedBytes > e->transfer->maxBytes) {
                    e->tooLarge = true;
                    return 0;  // ends the transfer before any body byte
                }
            }
            e->transfer->responseHeaders.emplace_back(std::move(key), std::move(value));
        }
        return size * count;
    }

    // Leaves the multi handle first, so libcurl no longer reads the header list and the form when
    // they are freed. The handle is passed by value, which lets the destructor hand in a map key
    // that is erased here.
    void Release(CURL* easy) {
        curl_multi_remove_handle(m_multi, easy);
        auto it = m_transfers.find(easy);
        if (it != m_transfers.end()) {
            curl_slist_free_all(it->second->headers);
            if (it->second->mime) curl_mime_free(it->second->mime);
            m_transfers.erase(it);
        }
        curl_easy_cleanup(easy);
    }

    std::string m_caFile;
    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Easy>> m_transfers;
};

}  // namespace

std::unique_ptr<IWebTransport> MakeCurlTransport(std::string caFile) { return std::make_unique<CurlTransport>(std::move(caFile)); }

}  // namespace Engine
