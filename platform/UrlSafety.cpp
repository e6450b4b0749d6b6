#include "platform/UrlSafety.h"

#include "engine/WebAddress.h"

namespace WukGame {

// The engine keeps the rule, so the platform and the engine's own OpenURL share one gate.
bool IsWebAddress(std::string_view url) { return Engine::IsWebAddress(url); }

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace WukGame

namespace WukGame {

bool IsSecretSafeAddress(std::string_view url) { return IsWebAddress(url) && Engine::IsSecretSafeUrl(url); }

}  // namespace WukGame
