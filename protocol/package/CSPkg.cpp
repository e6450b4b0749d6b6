/*
 * Creates, packs, unpacks and copies packages, with the full and the mini kind passing their head
 * and body to the same templates. The head's Cmd selects the one body member that is created,
 * written, read or copied. Packing writes head and member first and then goes back to fill in
 * version and length, as the length is known only then. Unpacking checks those values in place
 * before it changes the head, the body or the read position.
 */
#include "protocol/package/CSPkg.h"

#include "protocol/package/PkgError.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace net {
namespace {

using ProtoBase::PbError;
using ProtoBase::PbReadBuf;
using ProtoBase::PbStack;
using ProtoBase::PbWriteBuf;

// Both package kinds share one procedure over their own head. `cutVer` 1 goes to head and body, as every
// contained record gets it.
constexpr uint32_t kInnerCutVer = 1;
constexpr int32_t kVerOffset = 8;
constexpr uint16_t kPackedVer = 1;

template <class Head>
void CreatePkg(Head& head, std::unique_ptr<CSPkgBody>& body) {
    // Cmd must be set before this point: head.create() leaves it alone, and the body needs it to
    // pick its member.
    head.create();
    if (!body) body = std::make_unique<CSPkgBody>();
    body->create(head.Cmd);
}

template <class Head>
int32_t CreatePkgFor(Head& head, std::unique_ptr<CSPkgBody>& body, int32_t cmd) {
    if (!IsDefinedCmd(cmd)) return PKG_ERR_CMD_UNDEFINED;
    // The check above limits cmd to 0..0xFFFF, so this cast loses nothing; unchecked, 67545 would
    // turn into 2009.
    head.Cmd = static_cast<uint16_t>(cmd);
    CreatePkg(head, body);
    return PbError::PB_NO_ERROR;
}

template <class Head>
int32_t PackPkg(Head& head, CSPkgBody* body, PbWriteBuf& destBuf, PbStack& stack) {
    const int32_t cmd = head.Cmd;
    if (!IsDefinedCmd(cmd)) return PKG_ERR_CMD_UNDEFINED;
    const int32_t start = destBuf.getUsedSize();
    int32_t ret = head.pack(destBuf, kInnerCutVer, stack);
    if (ret != 0) return ret;
    if (body != nullptr) {
        ret = body->pack(cmd, destBuf, kInnerCutVer, stack);
    } else if (CSPkgBody::HasMember(cmd)) {
        ret = PbError::PB_ERR_ARG_IS_NULL;
    }
    if (ret != 0) return ret;
    if ((ret = destBuf.writeUInt16(kPackedVer, start + kVerOffset)) != 0) return ret;
    // Offsets count from start because the buffer may already hold data: with start 40, an 18-byte
    // head and a 4-byte member, 62 - 40 = 22 is written at byte 44.
    return destBuf.writeUInt32(static_cast<uint32_t>(destBuf.getUsedSize() - start), start + kPkgHeadLenOffset);
}

template <class Head, int32_t kHeadSize>
int32_t UnpackPkg(Head& head, std::unique_ptr<CSPkgBody>& body, PbReadBuf& srcBuf, PbStack& stack) {
    const uint8_t* begin = srcBuf.getBeginPtr();
    if (begin == nullptr) return PbError::PB_ERR_ARG_IS_NULL;
    const int32_t start = srcBuf.getUsedSize();
    const int32_t left = srcBuf.getLeftSize();
    if (left < kHeadSize) return PKG_ERR_HEAD_TRUNCATED;

    uint32_t len = 0;
    uint16_t ver = 0;
    uint16_t cmd = 0;
    // These reads name their position and so do not advance the buffer. Their results need no
    // check, since they end at start + 10 and even the smaller head has 10 bytes.
    srcBuf.readUInt32(len, start + kPkgHeadLenOffset);
    srcBuf.readUInt16(ver, start + kVerOffset);
    srcBuf.readUInt16(cmd, start + kPkgHeadCmdOffset);
    if (len < static_cast<uint32_t>(kHeadSize)) return PKG_ERR_LEN_TOO_SMALL;
    // Together with the lower bound this keeps the member's size, len - kHeadSize, between 0 and
    // what is left, so the cast to int32_t below cannot overflow.
    if (len > static_cast<uint32_t>(left)) return PKG_ERR_LEN_TOO_BIG;
    if (ver != kPackedVer) return PbError::PB_ERR_NET_CUTVER_INVALID;
    if (!IsDefinedCmd(cmd)) return PKG_ERR_CMD_UNDEFINED;

    int32_t ret = head.unpack(srcBuf, kInnerCutVer, stack);
    if (ret != 0) return ret;
    // The member sees the package's own bytes and nothing behind them: inside them the codec's rules
    // hold (a missing trailing number reads 0), past them nothing is ever read.
    PbReadBuf view(begin + start + kHeadSize, static_cast<int32_t>(len) - kHeadSize);
    // The view is a separate buffer, so it must be given the source's byte order.
    view.IsNetEndian = srcBuf.IsNetEndian;
    if (!body) body = std::make_unique<CSPkgBody>();
    ret = body->unpack(cmd, view, kInnerCutVer, stack);
    // Reading through the view does not move srcBuf, so the bytes used are claimed here, also when
    // the member failed.
    srcBuf.claim(view.getUsedSize());
    return ret;
}

template <class Pkg>
void CopyPkg(const Pkg& source, Pkg& target) {
    source.Head.CopyTo(target.Head);
    if (source.Body) {
        source.Body->CopyTo(source.Head.Cmd, target.Body);
    } else {
        target.Body.reset();
    }
}

}  // namespace

bool IsDefinedCmd(int64_t cmd) {
    return cmd >= 0 && cmd <= 0xFFFF && netMacrosInfo::IsCommand(cmd);
}

CSPkg::CSPkg() : Body(std::make_unique<CSPkgBody>()) {}
CSPkg::~CSPkg() = default;

void CSPkg::create() {
    CreatePkg(Head, Body);
}

int32_t CSPkg::create(int32_t cmd) {
    return CreatePkgFor(Head, Body, cmd);
}

int32_t CSPkg::pack(PbWriteBuf& destBuf, uint32_t /*cutVer*/, PbStack& stack) {
    return PackPkg(Head, Body.get(), destBuf, stack);
}

int32_t CSPkg::unpack(PbReadBuf& srcBuf, uint32_t /*cutVer*/, PbStack& stack) {
    return UnpackPkg<CSPkgHead, kHeadSize>(Head, Body, srcBuf, stack);
}

int32_t CSPkg::print(ProtoBase::PbPrintBuf& /*destBuf*/, int32_t /*indent*/, uint32_t /*separator*/) {
    return PbError::PB_NO_ERROR;
}

void CSPkg::CopyTo(CSPkg& target) const {
    CopyPkg(*this, target);
}

void CSPkg::CopyTo(std::unique_ptr<CSPkg>& target) const {
    if (!target) target = std::make_unique<CSPkg>();
    CopyTo(*target);
}

CSMiniPkg::CSMiniPkg() : Body(std::make_unique<CSPkgBody>()) {}
CSMiniPkg::~CSMiniPkg() = default;

CSMiniPkgView::CSMiniPkgView(CSMiniPkg& mini) : m_mini(mini) {
    m_pkg.Head.Magic = mini.Head.Magic;
    m_pkg.Head.Cmd = mini.Head.Cmd;
    m_pkg.Head.PkgLen = mini.Head.PkgLen;
    m_pkg.Head.Ver = 0;
    m_pkg.Head.Echo = 0;
    m_pkg.Head.SvrTime = 0;
    // Replaces the body that m_pkg's constructor made. Until the view ends mini.Body is null, and
    // the mini package must outlive the view.
    m_pkg.Body = std::move(mini.Body);
}

// Runs before m_pkg is destroyed, so the body leaves it in time, with whatever a handler changed
// in it.
CSMiniPkgView::~CSMiniPkgView() { m_mini.Body = std::move(m_pkg.Body); }

void CSMiniPkg::create() {
    CreatePkg(Head, Body);
}

int32_t CSMiniPkg::create(int32_t cmd) {
    return CreatePkgFor(Head, Body, cmd);
}

int32_t CSMiniPkg::pack(PbWriteBuf& destBuf, uint32_t /*cutVer*/, PbStack& stack) {
    return PackPkg(Head, Body.get(), destBuf, stack);
}

int32_t CSMiniPkg::unpack(PbReadBuf& srcBuf, uint32_t /*cutVer*/, PbStack& stack) {
    return UnpackPkg<CSMiniPkgHead, kHeadSize>(Head, Body, srcBuf, stack);
}

int32_t CSMiniPkg::print(ProtoBase::PbPrintBuf& /*destBuf*/, int32_t /*indent*/, uint32_t /*separator*/) {
    return PbError::PB_NO_ERROR;
}

void CSMiniPkg::CopyTo(CSMiniPkg& target) const {
    CopyPkg(*this, target);
}

void CSMiniPkg::CopyTo(std::unique_ptr<CSMiniPkg>& target) const {
    if (!target) target = std::make_unique<CSMiniPkg>();
    CopyTo(*target);
}

}  // namespace net
