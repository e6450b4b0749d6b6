#pragma once

#include <cstdint>

#include "core/codec/ProtoBaseStruct.h"
#include "net/schema/KcpNet.h"

namespace KcpNet {

// One reliable-UDP package: the 6-byte head, then the body member its Cmd selects. Strict like the
// game's packages: data shorter than PkgLen, or a PkgLen below the head, fails before anything is read,
// and the body never reads past PkgLen.
class CSKcpPkg final : public ProtoBase::ProtoBaseStruct {
public:
    static constexpr int32_t kHeadSize = 6;

    CSKcpPkgHead Head;
    CSKcpPkgBody Body;

    CSKcpPkg();
    ~CSKcpPkg() override;
    CSKcpPkg(const CSKcpPkg&) = delete;
    CSKcpPkg& operator=(const CSKcpPkg&) = delete;

    // The body member of Head.Cmd.
    void create() override;
    // Head, then the member of Head.Cmd (a missing member fails with PB_ERR_ARG_IS_NULL, a command
    // without a member writes none); PkgLen is then patched with the bytes written.
    // PB_ERR_REF_LEN_TOO_BIG when those exceed 65,535.
    int32_t pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    // PB_ERR_REF_LEN_TOO_BIG when fewer bytes are left than PkgLen (or than the head), and
    // PB_ERR_REF_LEN_TOO_SMALL for a PkgLen below the head; nothing is consumed then. Otherwise the
    // head and the member are read and the cursor ends at the package's end.
    int32_t unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    int32_t print(ProtoBase::PbPrintBuf& destBuf, int32_t indent, uint32_t separator) override;
};

}  // namespace KcpNet
