/*
 * Turns a type_info into a readable name, or the mangled one when demangling fails, and frees the
 * demangler's malloc'ed buffer after copying it.
 */
#include "battle/fixmath/FMemPool.h"

#include <cxxabi.h>

#include <cstdlib>

namespace BattleCore::detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace BattleCore::detail
