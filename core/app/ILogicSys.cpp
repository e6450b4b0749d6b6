/*
 * Turns a runtime type into its bare class name and caches the text under a lock, so a type is
 * demangled once however often it is asked for.
 */
#include "core/app/ILogicSys.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace KyvGame::LogicSysDetail {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && out != nullptr ? out : type.name();
    std::free(out);
    // Searching back from the first '<' leaves qualifiers inside template arguments alone:
    // a::Holder<b::Plain> gives Holder<b::Plain>. With no '<' the search starts at the end.
    size_t cut = full.rfind("::", full.find('<'));
    return cut == std::string::npos ? full : full.substr(cut + 2);
}
}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, Demangled(type)).first;
    return it->second;
}

}  // namespace KyvGame::LogicSysDetail
