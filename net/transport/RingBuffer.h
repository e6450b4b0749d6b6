#pragma once

#include <cstdint>
#include <vector>

namespace WukGame {

// A byte queue over one array: head is the read index, tail the write index, head == tail means empty,
// so at most size - 1 bytes are held. Pushes take all their bytes or none. Main thread only.
class RingBuffer {
public:
    RingBuffer() = default;
    RingBuffer(int32_t size, bool autoIncrease) { Init(size, autoIncrease); }

    // False, with nothing made, for a size below 1.
    bool Init(int32_t size, bool autoIncrease);

    int32_t GetDataLen() const;
    int32_t GetCapacity() const { return m_buffMaxSize - 1; }
    int32_t GetDbgTail() const { return m_buffTail; }

    // Copies min(max, held) bytes from the head into dest + offset and removes them; the count.
    int32_t FetchData(uint8_t* dest, int32_t offset, int32_t max);
    bool CanPushData(int32_t n) const { return n >= 0 && static_cast<int64_t>(GetDataLen()) + n < m_buffMaxSize; }
    // With growth on, makes room by a larger array; otherwise whether the bytes fit.
    bool EnsureCapacity(int32_t n);
    // All n bytes or none (a warning then).
    bool PushData(const uint8_t* bytes, int32_t offset, int32_t n);
    bool PushData(const uint8_t* bytes, int32_t n) { return PushData(bytes, 0, n); }
    void Clear() { m_buffHead = m_buffTail = 0; }

private:
    std::vector<uint8_t> m_buff;
    int32_t m_buffHead = 0;
    int32_t m_buffTail = 0;
    int32_t m_buffMaxSize = 0;
    bool m_autoIncrease = false;
};

}  // namespace WukGame
