#pragma once

#include <cstdint>
#include <memory>

#include "core/codec/ProtoBaseStruct.h"
#include "protocol/schema/package.h"

namespace net {

class CSPkgBody;

// Where both package heads keep their command id and their length.
inline constexpr int32_t kPkgHeadCmdOffset = 2;
inline constexpr int32_t kPkgHeadLenOffset = 4;

// A full package: the 18-byte head, then the body member of the head's command id. The client builds
// and sends only these.
//
// pack writes the head as the object holds it, then the member, and patches Ver (1) and PkgLen (the
// bytes written) into the buffer; the head object keeps its own values. unpack is strict: the head's
// length must cover the head and lie inside the data, its Ver must be 1 and its command id must be one
// that the protocol constants define; the member is read from the package's own bytes only, so no read
// passes start + PkgLen. After a success the read position stands after the member; bytes between it
// and start + PkgLen are left to the caller (CSPkgReceiver skips them).
class CSPkg final : public ProtoBase::ProtoBaseStruct {
public:
    static constexpr int32_t kHeadSize = 18;

    CSPkgHead Head;
    // Present from construction; absent only after a CopyTo from a package without one.
    std::unique_ptr<CSPkgBody> Body;

    CSPkg();
    ~CSPkg() override;
    CSPkg(const CSPkg&) = delete;
    CSPkg& operator=(const CSPkg&) = delete;

    // Sets Magic, then creates the body member of Head.Cmd (none for an id without one).
    void create() override;
    // Makes this a package of `cmd`: Magic and Cmd set, the member created. An id that no protocol
    // constant defines fails with PKG_ERR_CMD_UNDEFINED and changes nothing.
    int32_t create(int32_t cmd);
    // Fails with PKG_ERR_CMD_UNDEFINED, writing nothing, when no constant defines Head.Cmd; -22 when the
    // command's member is absent. An id with a constant but no member packs as the head alone.
    int32_t pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    // Fails before reading anything (position and object unchanged) with PKG_ERR_HEAD_TRUNCATED,
    // PKG_ERR_LEN_TOO_SMALL, PKG_ERR_LEN_TOO_BIG, PB_ERR_NET_CUTVER_INVALID (-20) or
    // PKG_ERR_CMD_UNDEFINED; a member's own failure comes back unchanged, after the head was read.
    // Magic is not examined.
    int32_t unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    int32_t print(ProtoBase::PbPrintBuf& destBuf, int32_t indent, uint32_t separator) override;
    // The head, and a deep copy of the member of Head.Cmd only (an absent member or body makes the
    // target's absent); the target's other members stay as they were.
    void CopyTo(CSPkg& target) const;
    // Constructs a null target first.
    void CopyTo(std::unique_ptr<CSPkg>& target) const;
};

// A mini package: the 10-byte head (no Echo, no SvrTime), then the body member. Only received; the
// same rules as CSPkg.
class CSMiniPkg final : public ProtoBase::ProtoBaseStruct {
public:
    static constexpr int32_t kHeadSize = 10;

    CSMiniPkgHead Head;
    std::unique_ptr<CSPkgBody> Body;

    CSMiniPkg();
    ~CSMiniPkg() override;
    CSMiniPkg(const CSMiniPkg&) = delete;
    CSMiniPkg& operator=(const CSMiniPkg&) = delete;

    void create() override;
    int32_t create(int32_t cmd);
    int32_t pack(ProtoBase::PbWriteBuf& destBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    int32_t unpack(ProtoBase::PbReadBuf& srcBuf, uint32_t cutVer, ProtoBase::PbStack& stack) override;
    int32_t print(ProtoBase::PbPrintBuf& destBuf, int32_t indent, uint32_t separator) override;
    void CopyTo(CSMiniPkg& target) const;
    void CopyTo(std::unique_ptr<CSMiniPkg>& target) const;
};

// A mini package shown as a full one for the length of a scope: Magic, Cmd and PkgLen of the mini head,
// Ver, Echo and SvrTime 0, and the mini package's own body, lent to the view and given back when it
// ends (also when a handler throws). Push handlers take full packages only.
class CSMiniPkgView {
public:
    explicit CSMiniPkgView(CSMiniPkg& mini);
    ~CSMiniPkgView();
    CSMiniPkgView(const CSMiniPkgView&) = delete;
    CSMiniPkgView& operator=(const CSMiniPkgView&) = delete;

    CSPkg& Pkg() { return m_pkg; }

private:
    CSMiniPkg& m_mini;
    CSPkg m_pkg;
};

// Whether `cmd` is a command id that the protocol constants define (with or without a body member).
bool IsDefinedCmd(int64_t cmd);

}  // namespace net
