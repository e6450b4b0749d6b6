/*
 * Splits web addresses into scheme, host, port and full text with curl's URL parser, and answers
 * questions about them. Parse and Resolve load a curl handle and pass it to FromHandle, which
 * accepts http and https alone and lowers the case of scheme and host. Later comparisons, such as
 * those in IsLoopback, rely on that lower case.
 */
#include "engine/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// Copies the text that curl allocated and frees it with curl_free. A part the address lacks gives
// nullopt.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

bool HasControlOrBlank(std::string_view url) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as below 0x20.
    return std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

std::optional<WebAddress> FromHandle(CURLU* u) {
    auto scheme = Part(u, CURLUPART_SCHEME);
    auto host = Part(u, CURLUPART_HOST);
    // The flag makes curl supply the scheme's own port when none is written, so https without a
    // port gives 443.
    auto port = Part(u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    auto url = Part(u, CURLUPART_URL);
    if (!scheme || !host || !port || !url || host->empty()) return std::nullopt;
    std::transform(scheme->begin(), scheme->end(), scheme->begin(), [](unsigned char c) { return std::tolower(c); });
    if (*scheme != "http" && *scheme != "https") return std::nullopt;
    std::transform(host->begin(), host->end(), host->begin(), [](unsigned char c) { return std::tolower(c); });
    WebAddress a;
    a.scheme = std::move(*scheme);
    a.host = std::move(*host);
    a.port = std::atoi(port->c_str());
    a.url = std::move(*url);
    return a;
}

}  // namespace

bool WebAddress::IsLoopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal parts (curl has already normalised other IPv4 forms).
    if (host.rfind("127.", 0) != 0) return false;
    // Having the prefix is not enough, because a host name may begin with "127." too. Such a name
    // fails at its first letter, and a wrong number of parts fails on the dots.
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    if (url.empty() || HasControlOrBlank(url)) return std::nullopt;
    UrlHandle u(curl_url());
    if (!u) return std::nullopt;
    // curl needs a terminated string, which a string_view does not promise. A zero byte inside has
    // already been refused above, so nothing is cut off.
    std::string text(url);
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return FromHandle(u.get());
}

std::optional<WebAddress> WebAddress::Resolve(const WebAddress& base, std::string_view location) {
    if (location.empty() || HasControlOrBlank(location)) return std::nullopt;
    UrlHandle u(curl_url());
    if (!u) return std::nullopt;
    if (curl_url_set(u.get(), CURLUPART_URL, base.url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::string text(location);
    // Setting a URL on a handle that already holds one resolves it against the first, so the base
    // must be set before. With a base path /x/y, the location z gives /x/z; an absolute location
    // replaces the base.
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return FromHandle(u.get());
}

bool IsWebAddress(std::string_view url) {
    // Lowers the characters of url alone, so prefix must be given in lower case.
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    size_t rest;
    if (startsWithNoCase("https://")) {
        rest = 8;
    } else if (startsWithNoCase("http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\') return false;
    // The host part ends at the first slash, question mark or hash, or at the end of the text.
    // Three slashes after the scheme leave it empty, which is refused before curl is asked.
    const size_t hostEnd = url.find_first_of("/?#", rest);
    const std::string_view host = url.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
    return !host.empty() && WebAddress::Parse(url).has_value();
}

bool IsSecretSafeUrl(std::string_view url) {
    auto a = WebAddress::Parse(url);
    // Text that does not parse gives false, so IsSecretSafe is asked just about complete
    // addresses.
    return a && a->IsSecretSafe();
}

}  // namespace Engine
