/*
 * Keeps the list of memory pools, clears them in the order they were registered, and makes
 * readable type names for their log lines.
 */
#include "core/app/MemPool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace KyvGame {

// Stores a plain pointer without owning the pool, so a pool must outlive later ClearAllPool calls.
void DMemPoolMgr::RegMemPool(DMemPoolBase* pool) { m_listPool.push_back(pool); }

void DMemPoolMgr::ClearAllPool() {
    for (DMemPoolBase* pool : m_listPool) pool->ClearPool();
}

std::string PoolTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string_view full = status == 0 && demangled != nullptr ? demangled : type.name();
    std::string name;
    for (size_t i = 0; i < full.size(); ++i) {
        // Turns KyvGame::Item into KyvGame.Item; a single colon is kept.
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += full[i];
        }
    }
    // Must come after the loop, because full may point into this buffer. Freeing null is harmless
    // when demangling failed.
    std::free(demangled);
    return name;
}

}  // namespace KyvGame
