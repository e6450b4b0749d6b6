#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An http or https address as libcurl reads it: the host is the one a transfer connects to, whatever
// a user part before "@" says.
struct WebAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case; IPv6 in brackets
    int port = 0;        // the default port of the scheme when none is written
    std::string url;     // the normalised address

    // Scheme, host and port: headers and bodies never travel to another origin.
    bool SameOrigin(const WebAddress& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
    bool IsLoopback() const;
    // https, or plain http to this machine (tests and local stand-in servers): where a key or a
    // password may be sent.
    bool IsSecretSafe() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }

    // Nothing for anything but a well-formed absolute http or https address with a host.
    static std::optional<WebAddress> Parse(std::string_view url);
    // A redirect target read against the address it came from (relative targets allowed).
    static std::optional<WebAddress> Resolve(const WebAddress& base, std::string_view location);
};

// Shorthand for callers that only need the verdict.
bool IsSecretSafeUrl(std::string_view url);

// The one gate for addresses from servers, other players and settings: http or https with a host
// before any "/", "?" or "#", no blank, control character or backslash anywhere, and well formed.
bool IsWebAddress(std::string_view url);

}  // namespace Engine
