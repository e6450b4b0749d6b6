/*
 * Gives names small integer ids through one state object that lives as long as the process. A hash
 * map leads from name to id and a vector leads back from id to name. Asking by name adds an
 * unknown name to both, while asking by id changes nothing.
 */
#include "core/events/StringId.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace KyvGame {

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct StringIdState {
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> m_eventTypeHashMap;
    std::vector<std::string> m_eventHashToStringMap;  // id n at index n - 1
    int32_t m_currId = 0;
};

StringIdState& State() {
    static StringIdState state;
    return state;
}

}  // namespace

int32_t StringId::StringToHash(std::string_view val) {
    auto& state = State();
    auto it = state.m_eventTypeHashMap.find(val);
    if (it != state.m_eventTypeHashMap.end()) return it->second;
    int32_t id = ++state.m_currId;
    state.m_eventTypeHashMap.emplace(std::string(val), id);
    // Runs once per new id, so the first id, 1, lands at index 0.
    state.m_eventHashToStringMap.emplace_back(val);
    return id;
}

std::string StringId::HashToString(int32_t hash) {
    auto& names = State().m_eventHashToStringMap;
    if (hash < 1 || static_cast<size_t>(hash) > names.size()) return {};
    return names[static_cast<size_t>(hash) - 1];
}

}  // namespace KyvGame
