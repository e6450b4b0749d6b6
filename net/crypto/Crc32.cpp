/*
 * Advances m_crc over bytes in memory or from a file, with the zlib call kept in Fold. The
 * ComputeChecksum and ComputeFileChecksum calls restart m_crc themselves, so calling one between
 * StartComputed and Finish discards the running value. The value and the file buffer are members,
 * so one object carries one computation at a time.
 */
#include "net/crypto/Crc32.h"

#include <cstdio>
#include <memory>

#include <zlib.h>

#include "core/app/BLogger.h"

namespace WukGame {
namespace {

// zlib keeps the register inverted between calls; ours holds it as it is.
uint32_t Fold(uint32_t running, const uint8_t* data, size_t size) {
    uLong z = ~running & 0xFFFFFFFFu;
    while (size > 0) {
        // uInt can be narrower than size_t, so a long run goes in pieces of at most 1 GiB and the
        // cast loses nothing.
        const uInt piece = size > 0x40000000u ? 0x40000000u : static_cast<uInt>(size);
        z = crc32(z, data, piece);
        data += piece;
        size -= piece;
    }
    return ~static_cast<uint32_t>(z);
}

bool InRange(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
    // The sum is taken in 64 bits, because an offset and a size near 2^31 would overflow an
    // int32_t.
    return offset >= 0 && size >= 0 && static_cast<uint64_t>(offset) + static_cast<uint64_t>(size) <= bytes.size();
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void Crc32::AppendData(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
    if (size < 1 || !InRange(bytes, offset, size)) return;
    m_crc = Fold(m_crc, bytes.data() + offset, static_cast<size_t>(size));
}

uint32_t Crc32::ComputeChecksum(std::span<const uint8_t> bytes) {
    StartComputed();
    if (!bytes.empty()) m_crc = Fold(m_crc, bytes.data(), bytes.size());
    Finish();
    return m_crc;
}

uint32_t Crc32::ComputeChecksum(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
    const bool inRange = InRange(bytes, offset, size);
    BLogger::Assert(inRange, "crc range out of buffer");
    StartComputed();
    if (inRange) AppendData(bytes, offset, size);
    Finish();
    return m_crc;
}

std::vector<uint8_t> Crc32::ComputeChecksumBytes(std::span<const uint8_t> bytes) {
    const uint32_t value = ComputeChecksum(bytes);
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

uint32_t Crc32::ComputeFileChecksum(const std::string& path) {
    StartComputed();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        // Nothing was folded in, so Finish turns all ones into 0 and crc() agrees with the
        // returned value.
        Finish();
        return 0;
    }
    if (m_fileCrcBuff.empty()) m_fileCrcBuff.resize(kFileBuffSize);
    for (;;) {
        const size_t got = std::fread(m_fileCrcBuff.data(), 1, m_fileCrcBuff.size(), file.get());
        if (got > 0) m_crc = Fold(m_crc, m_fileCrcBuff.data(), got);
        // A short read means the end or an error; a file of exactly one buffer takes a second read
        // that gets 0 bytes.
        if (got < m_fileCrcBuff.size()) break;
    }
    if (std::ferror(file.get())) {
        m_crc = 0;
        return 0;
    }
    Finish();
    return m_crc;
}

}  // namespace WukGame
