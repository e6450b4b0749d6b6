#include "core/app/MemPool.h"

#include <cxxabi.h>

#include <cstdlib>

namespace KyvGame {

void DMemPoolMgr::RegMemPool(DMemPoolBase* pool) { m_listPool.push_back(pool); }

void DMemPoolMgr::ClearAllPool() {
    for (DMemPoolBase* pool : m_listPool) pool->ClearPool();
}

std::string PoolTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    for (size_t pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1)) {
        name.replace(pos, 2, ".");
    }
    return name;
}

}  // namespace KyvGame
