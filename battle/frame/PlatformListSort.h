#pragma once

// The unstable sort of the platform's list type that the battle's recorded results come from: an
// introspective sort (insertion sort up to 16 elements, median-of-three quicksort above, heap sort
// past the depth limit), comparing with a three-way comparison. Comparisons that are no order (the
// friend ordering's) give that sort's exact permutation, and where such a comparison makes a
// partition scan run off the list, the platform gives up with an error: so does this one, leaving
// the list as far as it got.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace BattleCore {

class PlatformSortError : public std::runtime_error {
public:
    PlatformSortError()
        : std::runtime_error("Unable to sort because the IComparer.Compare() method returns inconsistent results.") {}
};

namespace PlatformListSortDetail {

constexpr int32_t kIntrosortSizeThreshold = 16;

template <class T, class Cmp>
class Sorter {
public:
    Sorter(std::vector<T>& keys, Cmp& cmp) : m_keys(keys), m_cmp(cmp) {}

    void Sort() {
        const int32_t n = static_cast<int32_t>(m_keys.size());
        if (n < 2) return;
        IntroSort(0, n - 1, 2 * (FloorLog2(n) + 1));
    }

private:
    static int32_t FloorLog2(int32_t n) {
        int32_t r = 0;
        while (n > 1) {
            n >>= 1;
            ++r;
        }
        return r;
    }

    T& At(int32_t i) { return m_keys[static_cast<size_t>(i)]; }
    void Swap(int32_t i, int32_t j) {
        if (i != j) std::swap(At(i), At(j));
    }
    void SwapIfGreater(int32_t a, int32_t b) {
        if (a != b && m_cmp(At(a), At(b)) > 0) std::swap(At(a), At(b));
    }

    void IntroSort(int32_t lo, int32_t hi, int32_t depthLimit) {
        while (hi > lo) {
            const int32_t size = hi - lo + 1;
            if (size <= kIntrosortSizeThreshold) {
                if (size == 2) {
                    SwapIfGreater(lo, hi);
                } else if (size == 3) {
                    SwapIfGreater(lo, hi - 1);
                    SwapIfGreater(lo, hi);
                    SwapIfGreater(hi - 1, hi);
                } else {
                    InsertionSort(lo, hi);
                }
                return;
            }
            if (depthLimit == 0) {
                HeapSort(lo, hi);
                return;
            }
            --depthLimit;
            const int32_t p = PickPivotAndPartition(lo, hi);
            IntroSort(p + 1, hi, depthLimit);
            hi = p - 1;
        }
    }

    int32_t PickPivotAndPartition(int32_t lo, int32_t hi) {
        const int32_t middle = lo + (hi - lo) / 2;
        SwapIfGreater(lo, middle);
        SwapIfGreater(lo, hi);
        SwapIfGreater(middle, hi);
        const T pivot = At(middle);
        Swap(middle, hi - 1);
        int32_t left = lo;
        int32_t right = hi - 1;
        const int32_t last = static_cast<int32_t>(m_keys.size()) - 1;
        while (left < right) {
            // The scans are not bounded by the partition: a comparison that is no order can make
            // them leave the list.
            do {
                if (++left > last) throw PlatformSortError();
            } while (m_cmp(At(left), pivot) < 0);
            do {
                if (--right < 0) throw PlatformSortError();
            } while (m_cmp(pivot, At(right)) < 0);
            if (left >= right) break;
            Swap(left, right);
        }
        Swap(left, hi - 1);
        return left;
    }

    void InsertionSort(int32_t lo, int32_t hi) {
        for (int32_t i = lo; i < hi; ++i) {
            int32_t j = i;
            const T t = At(i + 1);
            while (j >= lo && m_cmp(t, At(j)) < 0) {
                At(j + 1) = At(j);
                --j;
            }
            At(j + 1) = t;
        }
    }

    void HeapSort(int32_t lo, int32_t hi) {
        const int32_t n = hi - lo + 1;
        for (int32_t i = n / 2; i >= 1; --i) DownHeap(i, n, lo);
        for (int32_t i = n; i > 1; --i) {
            Swap(lo, lo + i - 1);
            DownHeap(1, i - 1, lo);
        }
    }

    void DownHeap(int32_t i, int32_t n, int32_t lo) {
        const T d = At(lo + i - 1);
        while (i <= n / 2) {
            int32_t child = 2 * i;
            if (child < n && m_cmp(At(lo + child - 1), At(lo + child)) < 0) ++child;
            if (!(m_cmp(d, At(lo + child - 1)) < 0)) break;
            At(lo + i - 1) = At(lo + child - 1);
            i = child;
        }
        At(lo + i - 1) = d;
    }

    std::vector<T>& m_keys;
    Cmp& m_cmp;
};

}  // namespace PlatformListSortDetail

// Sorts in place with `cmp(a, b)` answering below 0, 0 or above 0. Throws PlatformSortError
// where the platform's sort would.
template <class T, class Cmp>
void PlatformListSort(std::vector<T>& keys, Cmp cmp) {
    PlatformListSortDetail::Sorter<T, Cmp>(keys, cmp).Sort();
}

}  // namespace BattleCore
