/*
 * Packs and unpacks a package made of a head and a body, where Head.Cmd chooses the body and a
 * 16-bit length in the head covers both. Head.Cmd must therefore be set before create or pack;
 * unpack reads the head first to learn it.
 */
#include "net/schema/CSKcpPkg.h"

namespace KcpNet {

using ProtoBase::PbError;

namespace {
constexpr int32_t kLenOffset = 4;
}

CSKcpPkg::CSKcpPkg() = default;
CSKcpPkg::~CSKcpPkg() = default;

void CSKcpPkg::create() {
    Body.create(Head.Cmd);
}

int32_t CSKcpPkg::pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) {
    // The buffer may already hold data, so the length's place counts from here: start 100 puts it
    // at 104.
    const int32_t start = destBuf.getUsedSize();
    int32_t ret = Head.pack(destBuf, cutVer, stack);
    if (ret != 0) return ret;
    ret = Body.pack(Head.Cmd, destBuf, cutVer, stack);
    if (ret != 0) return ret;
    const int32_t written = destBuf.getUsedSize() - start;
    // 65,535 still fits the field; 65,536 would be cut to 0.
    if (written > UINT16_MAX) return PbError::PB_ERR_REF_LEN_TOO_BIG;
    // Written last, since the size is known only after the body is packed.
    return destBuf.writeUInt16(static_cast<uint16_t>(written), start + kLenOffset);
}

int32_t CSKcpPkg::unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) {
    if (srcBuf.getBeginPtr() == nullptr) return PbError::PB_ERR_ARG_IS_NULL;
    const int32_t start = srcBuf.getUsedSize();
    const int32_t left = srcBuf.getLeftSize();
    if (left < kHeadSize) return PbError::PB_ERR_REF_LEN_TOO_BIG;
    uint16_t pkgLen = 0;
    srcBuf.readUInt16(pkgLen, start + kLenOffset);
    if (pkgLen < kHeadSize) return PbError::PB_ERR_REF_LEN_TOO_SMALL;
    if (pkgLen > left) return PbError::PB_ERR_REF_LEN_TOO_BIG;

    // The body sees the package's bytes only.
    ProtoBase::PbReadBuf pkgBuf(srcBuf.getBeginPtr() + start, pkgLen);
    // A new reader does not take over the byte order of srcBuf by itself.
    pkgBuf.IsNetEndian = srcBuf.IsNetEndian;
    int32_t ret = Head.unpack(pkgBuf, cutVer, stack);
    if (ret == 0) ret = Body.unpack(Head.Cmd, pkgBuf, cutVer, stack);
    if (ret != 0) return ret;
    // Reached only on success, and claims the whole pkgLen even when the body read less.
    srcBuf.claim(pkgLen);
    return PbError::PB_NO_ERROR;
}

int32_t CSKcpPkg::print(ProtoBase::PbPrintBuf& /*destBuf*/, int32_t /*indent*/, uint32_t /*separator*/) {
    return PbError::PB_NO_ERROR;
}

}  // namespace KcpNet
