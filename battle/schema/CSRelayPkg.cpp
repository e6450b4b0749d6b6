/*
 * Packs and unpacks one relay datagram, with Head.Cmd passed into each body call to select the
 * member. The length at byte 2 of the package is handled here rather than by the records: pack
 * patches it once the size is known, and unpack checks it before any member is touched. Head.Cmd
 * must be set before create, which builds the body for the command it finds.
 */
#include "battle/schema/CSRelayPkg.h"

namespace BattleCore {

CSRelayPkg::CSRelayPkg() = default;
CSRelayPkg::~CSRelayPkg() = default;

void CSRelayPkg::create() {
    Head.create();
    Body.create(Head.Cmd);
}

int32_t CSRelayPkg::pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) {
    const int32_t start = destBuf.getUsedSize();
    int32_t ret = Head.pack(destBuf, cutVer, stack);
    if (ret != 0) return ret;
    ret = Body.pack(Head.Cmd, destBuf, cutVer, stack);
    if (ret != 0) return ret;
    const int32_t written = destBuf.getUsedSize() - start;
    // The length field has 16 bits, so a package above 65535 bytes cannot be described. What was
    // written stays in the buffer.
    if (written > UINT16_MAX) return ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG;
    return destBuf.writeUInt16(static_cast<uint16_t>(written), start + 2);
}

int32_t CSRelayPkg::unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) {
    const int32_t start = srcBuf.getUsedSize();
    const int32_t left = srcBuf.getLeftSize();
    if (left < kHeadSize) return ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG;
    uint16_t pkgLen = 0;
    // Reads the length by position, which leaves the cursor at the package's start for the error
    // returns below.
    int32_t ret = srcBuf.readUInt16(pkgLen, start + 2);
    if (ret != 0) return ret;
    if (pkgLen < kHeadSize) return ProtoBase::PbError::PB_ERR_REF_LEN_TOO_SMALL;
    if (pkgLen > left) return ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG;

    // A reader that ends with the package, so that a short body never reads the next one.
    ProtoBase::PbReadBuf pkgBuf(srcBuf.getBeginPtr() + start, pkgLen);
    // The inner reader must follow the source's byte order, or the fields would be read swapped.
    pkgBuf.IsNetEndian = srcBuf.IsNetEndian;
    ret = Head.unpack(pkgBuf, cutVer, stack);
    if (ret == 0) ret = Body.unpack(Head.Cmd, pkgBuf, cutVer, stack);
    if (ret != 0) return ret;
    // setUsedSize reaches only positions inside the data: a package that ends it is stepped over
    // by reading its last byte.
    const int32_t end = start + pkgLen;
    if (end < srcBuf.getTotalSize()) {
        srcBuf.setUsedSize(end);
    } else {
        uint8_t last = 0;
        srcBuf.setUsedSize(end - 1);
        srcBuf.readUInt8(last);
    }
    return 0;
}

int32_t CSRelayPkg::print(ProtoBase::PbPrintBuf& /*destBuf*/, int32_t /*indent*/, uint32_t /*separator*/) {
    return 0;
}

void CSRelayPkg::CopyTo(CSRelayPkg& target) const {
    Head.CopyTo(target.Head);
    Body.CopyTo(Head.Cmd, target.Body);
}

void CSRelayPkg::CopyTo(std::unique_ptr<CSRelayPkg>& target) const {
    if (!target) target = std::make_unique<CSRelayPkg>();
    CopyTo(*target);
}

}  // namespace BattleCore
