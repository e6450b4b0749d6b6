#include "core/codec/PbReadBuf.h"

#include <algorithm>
#include <stdexcept>

#include "core/codec/PbWriteBuf.h"

namespace ProtoBase {
namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}

PbReadBuf::PbReadBuf(const PbWriteBuf& writeBuf) {
    set(writeBuf.getBeginPtr(), writeBuf.getUsedSize());
}

void PbReadBuf::set(const uint8_t* ptr, int32_t len) {
    beginPtr = ptr;
    position = 0;
    length = (ptr != nullptr && len > 0) ? len : 0;
    IsNetEndian = true;
}

void PbReadBuf::set(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw std::invalid_argument("len");
    set(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void PbReadBuf::reset() {
    set(nullptr, 0);
}

int32_t PbReadBuf::readStringChecked(std::string& dest, int32_t maxStrSize) {
    int32_t n = 0;
    int32_t ret = readInt32(n);
    if (ret != PbError::PB_NO_ERROR) {
        dest.clear();
        return ret;
    }
    if (n < 1) {
        dest.clear();
        return PbError::PB_ERR_STR_LEN_TOO_SMALL;
    }
    // A length running past the data is refused like one above the maximum:
    // nothing beyond the data is ever taken.
    if (n > maxStrSize || n > length - position) {
        dest.clear();
        return PbError::PB_ERR_STR_LEN_TOO_BIG;
    }
    dest.assign(reinterpret_cast<const char*>(beginPtr + position), static_cast<size_t>(n - 1));
    position += n;
    return PbError::PB_NO_ERROR;
}

void PbReadBuf::ConvertBytesEndian(std::span<uint8_t> ptr, int32_t pos) {
    if (ptr.data() == nullptr || pos < 0 || static_cast<size_t>(pos) + 4 > ptr.size())
        throw std::invalid_argument("pos");
    std::reverse(ptr.begin() + pos, ptr.begin() + pos + 4);
}

int32_t PbReadBuf::toHexStr(std::span<char> buffer, int32_t& usedsize) const {
    const int32_t n = length - position;
    const size_t need = static_cast<size_t>(n) * 2 + 1;
    if (buffer.size() < need) {
        usedsize = 0;
        return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
    }
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t b = beginPtr[position + i];
        buffer[2 * i] = kHexDigits[b >> 4];
        buffer[2 * i + 1] = kHexDigits[b & 0x0F];
    }
    buffer[need - 1] = '0';
    usedsize = static_cast<int32_t>(need);
    return PbError::PB_NO_ERROR;
}

int32_t PbReadBuf::toHexStr(std::string& buffer) const {
    const int32_t n = length - position;
    buffer.reserve(buffer.size() + static_cast<size_t>(n) * 2 + 1);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t b = beginPtr[position + i];
        buffer += kHexDigits[b >> 4];
        buffer += kHexDigits[b & 0x0F];
    }
    buffer += '0';
    return PbError::PB_NO_ERROR;
}

}  // namespace ProtoBase
