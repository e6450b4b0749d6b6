#pragma once

namespace KyvGame {

// Base of the elements of a WukLinkList (T derives from WukLinkNode<T>). The links never own.
template <class T>
class WukLinkNode {
public:
    T* m_next = nullptr;
    T* m_prev = nullptr;
};

// An intrusive doubly linked list; it owns none of its nodes. A node is in at most one list.
template <class T>
class WukLinkList {
public:
    bool IsEmpty() const { return m_head == nullptr; }

    void AddTail(T* node) {
        node->m_prev = m_tail;
        node->m_next = nullptr;
        if (m_tail != nullptr) {
            m_tail->m_next = node;
        } else {
            m_head = node;
        }
        m_tail = node;
    }

    void Remove(T* node) {
        if (node->m_prev != nullptr) node->m_prev->m_next = node->m_next;
        if (node->m_next != nullptr) node->m_next->m_prev = node->m_prev;
        if (m_head == node) m_head = node->m_next;
        if (m_tail == node) m_tail = node->m_prev;
        node->m_next = nullptr;
        node->m_prev = nullptr;
    }

    // Forgets head and tail; the nodes keep their links.
    void Clear() {
        m_head = nullptr;
        m_tail = nullptr;
    }

    // The count is kept only by callers that use these; the list itself never changes it.
    void AddCount() { ++m_count; }
    void DecCount(int sub) { m_count -= sub; }
    void CheckListSize() {}

    T* m_head = nullptr;
    T* m_tail = nullptr;
    int m_count = 0;
};

}  // namespace KyvGame
