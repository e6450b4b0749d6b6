#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/StringId.h"

namespace KyvGame {

// The ids of one event interface, one per method in declaration order. Built at the first use of
// any of its ids, it interns "Interface.Method" for every method at once, so the events of one
// interface get consecutive ids.
class EventIdTable {
public:
    EventIdTable(std::string_view interfaceName, std::initializer_list<std::string_view> methodNames) {
        m_ids.reserve(methodNames.size());
        std::string name;
        for (std::string_view method : methodNames) {
            name.assign(interfaceName);
            name += '.';
            name += method;
            m_ids.push_back(StringId::StringToHash(name));
        }
    }

    int32_t operator[](size_t index) const { return m_ids.at(index); }
    size_t Size() const { return m_ids.size(); }

private:
    std::vector<int32_t> m_ids;
};

}  // namespace KyvGame
