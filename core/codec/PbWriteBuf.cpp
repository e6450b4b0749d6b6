#include "core/codec/PbWriteBuf.h"

#include <cstring>

namespace ProtoBase {

void detail::CopyLongBytes(uint8_t* dest, const uint8_t* src, size_t n) { std::memcpy(dest, src, n); }

PbWriteBuf::PbWriteBuf(int32_t len) {
    if (len < 0) len = 0;
    m_owned = std::make_unique<uint8_t[]>(static_cast<size_t>(len));
    set(m_owned.get(), len);
}

PbWriteBuf& PbWriteBuf::operator=(PbWriteBuf&& other) noexcept {
    if (this != &other) {
        beginPtr = std::exchange(other.beginPtr, nullptr);
        position = std::exchange(other.position, 0);
        length = std::exchange(other.length, 0);
        m_claimLength = std::exchange(other.m_claimLength, 0);
        m_owned = std::move(other.m_owned);
    }
    return *this;
}

void PbWriteBuf::set(uint8_t* ptr, int32_t len) {
    // An array the caller hands in replaces one we allocated.
    if (m_owned && ptr != m_owned.get()) m_owned.reset();
    beginPtr = ptr;
    position = 0;
    length = (ptr != nullptr && len > 0) ? len : 0;
    m_claimLength = length;
}

void PbWriteBuf::set(std::span<uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw std::invalid_argument("len");
    set(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void PbWriteBuf::reset() {
    beginPtr = nullptr;
    position = 0;
    length = 0;
    m_claimLength = 0;
    m_owned.reset();
}

int32_t PbWriteBuf::reserve(int32_t gap) {
    if (position > length || gap < 0 || length - position < gap) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
    position += gap;
    return PbError::PB_NO_ERROR;
}

int32_t PbWriteBuf::writeStringChecked(std::string_view src, int32_t maxStrSize) {
    if (src.empty()) {
        int32_t ret = writeInt32(1);
        if (ret != PbError::PB_NO_ERROR) return ret;
        return writeUInt8(0);
    }
    const bool terminated = src.back() == '\0';
    const int64_t n = static_cast<int64_t>(src.size()) + (terminated ? 0 : 1);
    if (maxStrSize < n) return PbError::PB_ERR_STR_LEN_TOO_BIG;
    if (beginPtr == nullptr) return PbError::PB_ERR_ARG_IS_NULL;

    const int32_t start = position;
    if (position > length || length - position < 4) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
    position = start + 4;
    // Fails with the position left after the length field.
    if (length - position < n) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;

    std::memcpy(beginPtr + position, src.data(), src.size());
    if (!terminated) beginPtr[position + src.size()] = 0;
    position += static_cast<int32_t>(n);
    return writeInt32(static_cast<int32_t>(n), start);
}

}  // namespace ProtoBase
