#pragma once

// Several lists read as one sequence without copying them. The chained lists
// are borrowed (their owners keep them alive and may change them between
// reads); only the default list belongs to the multi-list.

#include <cstdint>
#include <memory>
#include <vector>

namespace BattleCore {

template <typename T>
class FMultiList {
public:
    void AddList(const std::vector<T>* list) { m_listData.push_back(list); }

    void AddToDefault(const T& item) {
        if (!m_defaultList) {
            m_defaultList = std::make_unique<std::vector<T>>();
            AddList(m_defaultList.get());
        }
        m_defaultList->push_back(item);
    }

    int32_t Count() const {
        int32_t n = 0;
        for (const auto* list : m_listData) n += static_cast<int32_t>(list->size());
        return n;
    }
    bool IsEmpty() const { return Count() < 1; }

    // Rewinds the cursor; Current keeps its value until MoveNext.
    void First() {
        m_currList = 0;
        m_currListOffset = 0;
    }

    bool MoveNext() {
        while (m_currList < static_cast<int32_t>(m_listData.size())) {
            const auto& list = *m_listData[static_cast<size_t>(m_currList)];
            if (m_currListOffset < static_cast<int32_t>(list.size())) {
                m_current = list[static_cast<size_t>(m_currListOffset)];
                ++m_currListOffset;
                return true;
            }
            ++m_currList;
            m_currListOffset = 0;
        }
        m_current = T{};
        return false;
    }

    const T& Current() const { return m_current; }

    // Drops every borrowed list; the default list stays chained, emptied.
    void Clear() {
        m_currList = 0;
        m_currListOffset = 0;
        m_listData.clear();
        if (m_defaultList) {
            m_defaultList->clear();
            m_listData.push_back(m_defaultList.get());
        }
        m_current = T{};
    }

private:
    std::vector<const std::vector<T>*> m_listData;
    int32_t m_currList = 0;
    int32_t m_currListOffset = 0;
    T m_current{};
    std::unique_ptr<std::vector<T>> m_defaultList;
};

}  // namespace BattleCore
