/*
 * Gives each distinct name a positive id, starting at 1, and returns the same id for repeats.
 */
#include "protocol/testdata/KindsSupport.h"

#include <map>

namespace kinds {

int32_t InternName(const std::string& name) {
    static std::map<std::string, int32_t> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    int32_t id = static_cast<int32_t>(ids.size()) + 1;
    ids.emplace(name, id);
    return id;
}

}  // namespace kinds
