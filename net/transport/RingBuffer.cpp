/*
 * Stores bytes in a circle over one array, copying in at the tail and out at the head. A push or
 * fetch that crosses the end of the array is split into two copies. A push first asks
 * EnsureCapacity, which may swap in a larger array, so no index or pointer into the buffer may be
 * kept across it.
 */
#include "net/transport/RingBuffer.h"

#include <algorithm>
#include <cstring>

#include "core/app/BLogger.h"

namespace WukGame {

bool RingBuffer::Init(int32_t size, bool autoIncrease) {
    if (size < 1) return false;
    m_buff.assign(static_cast<size_t>(size), 0);
    m_buffMaxSize = size;
    m_buffHead = m_buffTail = 0;
    m_autoIncrease = autoIncrease;
    return true;
}

int32_t RingBuffer::GetDataLen() const {
    // With size 8, head 5 and tail 3 the data wraps: 3 + 8 - 5 = 6 bytes.
    return m_buffHead <= m_buffTail ? m_buffTail - m_buffHead : m_buffTail + m_buffMaxSize - m_buffHead;
}

int32_t RingBuffer::FetchData(uint8_t* dest, int32_t offset, int32_t max) {
    const int32_t count = std::min(std::max(max, 0), GetDataLen());
    // Also keeps a ring without an array from reaching the modulo by zero below.
    if (count == 0 || dest == nullptr) return 0;
    const int32_t first = std::min(count, m_buffMaxSize - m_buffHead);
    std::memcpy(dest + offset, m_buff.data() + m_buffHead, static_cast<size_t>(first));
    if (count > first) std::memcpy(dest + offset + first, m_buff.data(), static_cast<size_t>(count - first));
    m_buffHead = (m_buffHead + count) % m_buffMaxSize;
    return count;
}

bool RingBuffer::EnsureCapacity(int32_t n) {
    if (CanPushData(n)) return true;
    if (!m_autoIncrease || n < 0 || m_buffMaxSize < 1) return false;
    const int64_t need = static_cast<int64_t>(GetDataLen()) + n;
    // Strictly above need, as one slot stays free: 6 held and 10 new in a ring of 8 give (16 / 8 +
    // 1) * 8 = 24.
    const int64_t newSize = (need / m_buffMaxSize + 1) * m_buffMaxSize;
    if (newSize > INT32_MAX) return false;
    std::vector<uint8_t> grown(static_cast<size_t>(newSize), 0);
    // Must run before the array is replaced; it also straightens wrapped data to start at 0.
    const int32_t held = FetchData(grown.data(), 0, GetDataLen());
    m_buff = std::move(grown);
    m_buffMaxSize = static_cast<int32_t>(newSize);
    m_buffHead = 0;
    m_buffTail = held;
    BLogger::Warning("auto increase ring buffer, new size is {0}", m_buffMaxSize);
    return true;
}

bool RingBuffer::PushData(const uint8_t* bytes, int32_t offset, int32_t n) {
    if (n < 0 || (n > 0 && bytes == nullptr)) return false;
    if (!EnsureCapacity(n)) {
        BLogger::Warning("ring buffer is full now, in data[{0}] new data[{1}]", GetDataLen(), n);
        return false;
    }
    if (n == 0) return true;
    const int32_t first = std::min(n, m_buffMaxSize - m_buffTail);
    std::memcpy(m_buff.data() + m_buffTail, bytes + offset, static_cast<size_t>(first));
    if (n > first) std::memcpy(m_buff.data(), bytes + offset + first, static_cast<size_t>(n - first));
    m_buffTail = (m_buffTail + n) % m_buffMaxSize;
    return true;
}

}  // namespace WukGame
