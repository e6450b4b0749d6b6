#pragma once

#include <cstdint>
#include <memory>

#include "battle/schema/Relay.h"
#include "battle/schema/RelayMacros.h"
#include "core/codec/ProtoBaseStruct.h"

namespace BattleCore {

// One relay datagram: the head, then the body member its Cmd selects. The package layer is strict
// where the records are not: a datagram shorter than its PkgLen, or a PkgLen below the head's size,
// fails, and the body is read from no further than PkgLen.
class CSRelayPkg final : public ProtoBase::ProtoBaseStruct {
public:
    static constexpr int32_t kHeadSize = 4;

    CSRelayPkgHead Head;
    CSRelayPkgBody Body;

    CSRelayPkg();
    ~CSRelayPkg() override;
    CSRelayPkg(const CSRelayPkg&) = delete;
    CSRelayPkg& operator=(const CSRelayPkg&) = delete;

    // The head's defaults (Magic 66), then the body member of Head.Cmd.
    void create() override;
    // Head, then body; PkgLen is then overwritten with the bytes written, whatever it held. A Cmd
    // without a body member packs the head alone (PkgLen 4).
    int32_t pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    // PB_ERR_REF_LEN_TOO_BIG when fewer bytes are left than PkgLen, PB_ERR_REF_LEN_TOO_SMALL when
    // PkgLen is below 4; in both cases the package is untouched and nothing is consumed. Otherwise
    // the head and the body are read, the body's missing tail reading as zeros, and the cursor ends
    // at the package's end (a failing body leaves it at the start). A Cmd without a body member
    // reads no body and succeeds: the caller checks CSRelayPkgBody::HasMember.
    int32_t unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    int32_t print(ProtoBase::PbPrintBuf& destBuf, int32_t indent, uint32_t separator) override;

    // The head, then the body member of the source's Cmd.
    void CopyTo(CSRelayPkg& target) const;
    void CopyTo(std::unique_ptr<CSRelayPkg>& target) const;
};

}  // namespace BattleCore
