/*
 * Wraps a package in a binary frame and takes it out again. Frame lays out magic, total length,
 * checksum and sequence number in big-endian order, then the package and zero padding, and
 * encrypts everything from kHeadLen on. The magic selects the cipher: XOR with a 32-bit key for a
 * mini frame, FastXXTEA with a text key for a full one. Unframe reverses these steps and uses the
 * package's own length field to drop the padding.
 */
#include "testing/gameserver/PacketFraming.h"

#include <cstring>
#include <span>

#include <zlib.h>

#include "core/codec/PbBytes.h"
#include "net/crypto/FastXXTEA.h"

namespace StandIn {

uint32_t Crc(const uint8_t* data, size_t size) {
    return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
}

std::vector<uint32_t> KeyWords(const std::string& text) {
    return WukGame::FastXXTEA::ToUInt32Array(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                             false);
}

// Repeats the key's four bytes, highest first: with key 0x01020304, bytes 0 and 4 both meet 0x01.
// Applying it twice restores the data, so Frame and Unframe share it.
void Xor(uint8_t* data, size_t size, uint32_t key) {
    uint8_t k[4];
    ProtoBase::detail::StoreBig(k, key);
    for (size_t i = 0; i < size; ++i) data[i] ^= k[i % 4];
}

namespace {

using ProtoBase::detail::LoadBig;
using ProtoBase::detail::StoreBig;

std::vector<uint8_t> Frame(const std::vector<uint8_t>& pkg, uint16_t seq, bool mini, const std::string& keyText,
                           uint32_t simpleKey) {
    const size_t n = pkg.size();
    // The 6 are the checksum and sequence number, encrypted along with the package. For 20 bytes,
    // 26 is rounded up to 28 in a mini frame and to 32 in a full one.
    const size_t encLen = mini ? (n + 6 + 3) / 4 * 4 : (n + 6 + 15) / 16 * 16;
    std::vector<uint8_t> out(kHeadLen + encLen, 0);
    StoreBig<uint16_t>(out.data(), mini ? kMiniMagic : kFullMagic);
    StoreBig<uint32_t>(out.data() + 2, static_cast<uint32_t>(out.size()));
    // Taken over the plain package without padding, so it must be computed before encryption.
    StoreBig<uint32_t>(out.data() + 6, Crc(pkg.data(), n));
    StoreBig<uint16_t>(out.data() + 10, seq);
    if (n > 0) std::memcpy(out.data() + kPartLen, pkg.data(), n);
    if (mini) {
        Xor(out.data() + kHeadLen, encLen, simpleKey);
    } else {
        WukGame::FastXXTEA::DoxxV2(std::span(out), static_cast<int32_t>(kHeadLen), static_cast<int32_t>(encLen),
                                   KeyWords(keyText));
    }
    return out;
}

}  // namespace

std::vector<uint8_t> FrameFull(const std::vector<uint8_t>& package, uint16_t seq, const std::string& keyText) {
    return Frame(package, seq, false, keyText, 0);
}

std::vector<uint8_t> FrameMini(const std::vector<uint8_t>& package, uint16_t seq, uint32_t simpleKey) {
    return Frame(package, seq, true, {}, simpleKey);
}

std::optional<Unframed> Unframe(const std::vector<uint8_t>& bytes, const std::string& keyText, uint32_t simpleKey) {
    if (bytes.size() < kHeadLen) return std::nullopt;
    const uint16_t magic = LoadBig<uint16_t>(bytes.data());
    const uint32_t len = LoadBig<uint32_t>(bytes.data() + 2);
    // The minimum length guarantees that the package's length field, read below, lies inside the
    // packet. Bytes beyond len are allowed and ignored.
    if ((magic != kFullMagic && magic != kMiniMagic) || len < kPartLen + 10 || bytes.size() < len) return std::nullopt;
    std::vector<uint8_t> packet(bytes.begin(), bytes.begin() + len);
    Unframed out;
    out.mini = magic == kMiniMagic;
    const size_t bodyLen = len - kHeadLen;
    if (out.mini) {
        if (bodyLen % 4 != 0) return std::nullopt;
        Xor(packet.data() + kHeadLen, bodyLen, simpleKey);
    } else {
        WukGame::FastXXTEA::DexxV2(std::span(packet), static_cast<int32_t>(kHeadLen), static_cast<int32_t>(bodyLen),
                                   KeyWords(keyText));
    }
    out.crc = LoadBig<uint32_t>(packet.data() + 6);
    out.seq = LoadBig<uint16_t>(packet.data() + 10);
    const uint32_t inner = LoadBig<uint32_t>(packet.data() + kPartLen + 4);
    // Added in 64 bits, as a huge inner length would wrap in 32 and pass the check.
    if (static_cast<uint64_t>(inner) + kPartLen > len) return std::nullopt;
    out.package.assign(packet.begin() + kPartLen, packet.begin() + kPartLen + inner);
    // A mismatch is only reported through crcOk; the package is still returned.
    out.crcOk = out.crc == Crc(out.package.data(), out.package.size());
    return out;
}

}  // namespace StandIn
