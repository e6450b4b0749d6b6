#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KyvGame {

// A growable array list that exposes its buffer, so callers iterate without copying and Clear keeps
// the storage for reuse. The elements are buffer[0 .. Count-1]; the buffer may be longer, and its
// slots past Count keep whatever was there (cleared only where an element was removed).
template <class T>
class BetterList {
public:
    void Add(T item) {
        if (m_buffer.empty() || m_count == static_cast<int>(m_buffer.size())) AllocateMore();
        m_buffer[static_cast<size_t>(m_count++)] = std::move(item);
    }

    // An index outside 0 .. Count-1 appends.
    void Insert(int index, T item) {
        if (m_buffer.empty() || m_count == static_cast<int>(m_buffer.size())) AllocateMore();
        if (index >= 0 && index < m_count) {
            for (int i = m_count; i > index; --i) m_buffer[Slot(i)] = std::move(m_buffer[Slot(i - 1)]);
            m_buffer[Slot(index)] = std::move(item);
            ++m_count;
        } else {
            Add(std::move(item));
        }
    }

    // Direct access to the buffer, also past Count; outside the buffer throws std::out_of_range.
    T& operator[](int i) { return m_buffer.at(CheckedSlot(i)); }
    const T& operator[](int i) const { return m_buffer.at(CheckedSlot(i)); }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < m_count; ++i) {
            if (m_buffer[Slot(i)] == item) return i;
        }
        return -1;
    }

    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= m_count) return;
        --m_count;
        for (int i = index; i < m_count; ++i) m_buffer[Slot(i)] = std::move(m_buffer[Slot(i + 1)]);
        m_buffer[Slot(m_count)] = T{};
    }

    // The last element, its slot cleared; T{} when empty.
    T Pop() {
        if (m_count == 0) return T{};
        T item = std::move(m_buffer[Slot(--m_count)]);
        m_buffer[Slot(m_count)] = T{};
        return item;
    }

    void Clear() { m_count = 0; }

    void Release() {
        m_buffer = {};
        m_count = 0;
    }

    // Shrinks the buffer to exactly Count elements (none when empty).
    void Trim() {
        if (m_count == 0) {
            m_buffer = {};
        } else if (m_count < static_cast<int>(m_buffer.size())) {
            std::vector<T> shorter;
            shorter.reserve(static_cast<size_t>(m_count));
            for (int i = 0; i < m_count; ++i) shorter.push_back(std::move(m_buffer[Slot(i)]));
            m_buffer = std::move(shorter);
        }
    }

    // Trims, then gives the buffer itself (not a copy); valid until the list changes.
    std::span<T> ToArray() {
        Trim();
        return std::span<T>(m_buffer);
    }

    // Repeated passes over adjacent pairs, swapping where comparer(a, b) > 0, until a pass swaps
    // nothing: stable.
    template <class Compare>
    void Sort(Compare comparer) {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = 1; i < m_count; ++i) {
                if (comparer(m_buffer[Slot(i - 1)], m_buffer[Slot(i)]) > 0) {
                    std::swap(m_buffer[Slot(i - 1)], m_buffer[Slot(i)]);
                    changed = true;
                }
            }
        }
    }

    int Count() const { return m_count; }
    // Length of the buffer (0 while there is none).
    int Capacity() const { return static_cast<int>(m_buffer.size()); }
    const T* BufferData() const { return m_buffer.data(); }

    T* begin() { return m_buffer.data(); }
    T* end() { return m_buffer.data() + m_count; }
    const T* begin() const { return m_buffer.data(); }
    const T* end() const { return m_buffer.data() + m_count; }

private:
    static size_t Slot(int i) { return static_cast<size_t>(i); }
    static size_t CheckedSlot(int i) {
        if (i < 0) throw std::out_of_range("BetterList index");
        return static_cast<size_t>(i);
    }

    void AllocateMore() {
        size_t length = std::max<size_t>(m_buffer.size() * 2, 256);
        std::vector<T> larger(length);
        for (int i = 0; i < m_count; ++i) larger[Slot(i)] = std::move(m_buffer[Slot(i)]);
        m_buffer = std::move(larger);
    }

    std::vector<T> m_buffer;
    int m_count = 0;
};

}  // namespace KyvGame
