#pragma once

// Intrusive doubly linked list: the elements carry their own links (T derives
// from FLinkNode<T>), so linking allocates nothing.

#include <cstdint>

namespace BattleCore {

template <typename T>
class FLinkNode {
public:
    T* m_next = nullptr;
    T* m_prev = nullptr;
};

template <typename T>
class FLinkList {
public:
    T* m_head = nullptr;
    T* m_tail = nullptr;
    // A counter the list's owner keeps through AddCount and DecCount; the
    // linking operations never change it.
    int32_t m_count = 0;

    bool IsEmpty() const { return m_head == nullptr; }

    // Walks the links.
    int32_t Count() const {
        int32_t n = 0;
        for (const T* node = m_head; node; node = node->m_next) ++n;
        return n;
    }

    // The node's own m_next is expected to be null and is not written.
    void AddTail(T* node) {
        if (m_tail) {
            m_tail->m_next = node;
            node->m_prev = m_tail;
        } else {
            m_head = node;
        }
        m_tail = node;
    }

    // A node of another list is only unlinked from its neighbours.
    void Remove(T* node) {
        T* next = node->m_next;
        T* prev = node->m_prev;
        if (prev) prev->m_next = next;
        if (next) next->m_prev = prev;
        node->m_next = nullptr;
        node->m_prev = nullptr;
        if (node == m_head) m_head = next;
        if (node == m_tail) m_tail = prev;
    }

    // Forgets head and tail; the nodes' links and m_count stay as they are.
    void Clear() {
        m_head = nullptr;
        m_tail = nullptr;
    }

    void AddCount() { ++m_count; }
    void DecCount(int32_t sub) { m_count -= sub; }
    void CheckListSize() {}
};

}  // namespace BattleCore
