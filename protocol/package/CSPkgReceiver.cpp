#include "protocol/package/CSPkgReceiver.h"

#include <string>
#include <utility>

#include "core/app/DLogger.h"
#include "core/codec/PbStack.h"
#include "protocol/package/PkgError.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace net {
namespace {

using KyvGame::DLogger;
using ProtoBase::PbError;
using ProtoBase::PbReadBuf;


void SkipTo(PbReadBuf& srcBuf, int64_t pos) {
    if (pos > srcBuf.getUsedSize()) srcBuf.claim(static_cast<int32_t>(pos - srcBuf.getUsedSize()));
}

void SkipRest(PbReadBuf& srcBuf) {
    srcBuf.claim(srcBuf.getLeftSize());
}

void LogUnpackFailed(uint16_t cmd, int32_t code, const ProtoBase::PbStack& stack) {
    DLogger::Error("unpack msg failed, CmdID[{0}], error[{1}] stack[{2}]", cmd, PkgErrorName(code),
                   stack.TrackStack());
}

// Sets a flag for the length of a handler's call, also when the handler throws.
class DispatchScope {
public:
    explicit DispatchScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~DispatchScope() { m_flag = false; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    bool& m_flag;
};

// Lends one body to another holder for a scope and takes it back, also when the scope throws.
class BodyLoan {
public:
    BodyLoan(std::unique_ptr<CSPkgBody>& owner, std::unique_ptr<CSPkgBody>& borrower)
        : m_owner(owner), m_borrower(borrower) {
        std::swap(m_owner, m_borrower);
    }
    ~BodyLoan() { std::swap(m_owner, m_borrower); }
    BodyLoan(const BodyLoan&) = delete;
    BodyLoan& operator=(const BodyLoan&) = delete;

private:
    std::unique_ptr<CSPkgBody>& m_owner;
    std::unique_ptr<CSPkgBody>& m_borrower;
};

}  // namespace

CSPkgReceiver::CSPkgReceiver() {
    m_miniView.Body.reset();
}

CSPkgReceiver::~CSPkgReceiver() = default;

CSPkgReceiver::Result CSPkgReceiver::Receive(PbReadBuf& srcBuf, const Handler& handler) {
    Result r;
    if (m_dispatching) {
        r.code = PKG_ERR_NESTED_RECEIVE;
        return r;
    }
    if (srcBuf.getBeginPtr() == nullptr) {
        r.code = PbError::PB_ERR_ARG_IS_NULL;
        return r;
    }
    const int32_t start = srcBuf.getUsedSize();
    const int32_t left = srcBuf.getLeftSize();
    // Both heads begin with the same 10 bytes: magic, command, length, version.
    if (left < CSMiniPkg::kHeadSize) {
        DLogger::Error("unpack proto head failed, pkg len: {0}", left);
        SkipRest(srcBuf);
        r.code = PKG_ERR_HEAD_TRUNCATED;
        return r;
    }
    uint16_t magic = 0;
    srcBuf.readUInt16(magic, start);
    srcBuf.readUInt16(r.cmd, start + kPkgHeadCmdOffset);
    srcBuf.readUInt32(r.pkgLen, start + kPkgHeadLenOffset);
    r.mini = magic == netMacros::PROTOCOL_MINI_MAGIC;
    if (!r.mini && magic != netMacros::PROTOCOL_MAGIC) {
        DLogger::Error("unpack proto failed, invalid magic {0}", magic);
        SkipRest(srcBuf);
        r.code = PKG_ERR_INVALID_MAGIC;
        return r;
    }

    const int32_t headSize = r.mini ? CSMiniPkg::kHeadSize : CSPkg::kHeadSize;
    if (left < headSize) {
        r.code = PKG_ERR_HEAD_TRUNCATED;
    } else if (r.pkgLen < static_cast<uint32_t>(headSize)) {
        r.code = PKG_ERR_LEN_TOO_SMALL;
    } else if (r.pkgLen > static_cast<uint32_t>(left)) {
        r.code = PKG_ERR_LEN_TOO_BIG;
    }
    if (r.code != 0) {
        LogUnpackFailed(r.cmd, r.code, ProtoBase::PbStack());
        SkipRest(srcBuf);
        return r;
    }

    if (!IsDefinedCmd(r.cmd)) {
        // A newer server may send commands this client does not know.
        DLogger::Warning("unknown command id {0}, package of {1} bytes skipped", r.cmd, r.pkgLen);
        SkipTo(srcBuf, static_cast<int64_t>(start) + r.pkgLen);
        r.outcome = Outcome::Skipped;
        r.code = PKG_ERR_CMD_UNDEFINED;
        return r;
    }
    return r.mini ? ReceiveMini(srcBuf, r, start, handler) : ReceiveFull(srcBuf, r, start, handler);
}

CSPkgReceiver::Result CSPkgReceiver::ReceiveFull(PbReadBuf& srcBuf, Result r, int32_t start,
                                                 const Handler& handler) {
    std::unique_ptr<CSPkg>& pkg = m_full[r.cmd];
    if (!pkg) pkg = std::make_unique<CSPkg>();
    ProtoBase::PbStack stack;
    r.code = pkg->unpack(srcBuf, 0, stack);
    SkipTo(srcBuf, static_cast<int64_t>(start) + r.pkgLen);
    if (r.code != 0) {
        LogUnpackFailed(r.cmd, r.code, stack);
        m_full.erase(r.cmd);
        r.outcome = Outcome::Dropped;
        return r;
    }
    r.outcome = Outcome::Dispatched;
    if (handler) {
        DispatchScope scope(m_dispatching);
        handler(*pkg);
    }
    return r;
}

CSPkgReceiver::Result CSPkgReceiver::ReceiveMini(PbReadBuf& srcBuf, Result r, int32_t start,
                                                 const Handler& handler) {
    std::unique_ptr<CSMiniPkg>& pkg = m_mini[r.cmd];
    if (!pkg) pkg = std::make_unique<CSMiniPkg>();
    ProtoBase::PbStack stack;
    r.code = pkg->unpack(srcBuf, 0, stack);
    SkipTo(srcBuf, static_cast<int64_t>(start) + r.pkgLen);
    if (r.code != 0) {
        LogUnpackFailed(r.cmd, r.code, stack);
        m_mini.erase(r.cmd);
        r.outcome = Outcome::Dropped;
        return r;
    }
    r.outcome = Outcome::Dispatched;
    if (handler) {
        CSPkgHead& view = m_miniView.Head;
        view.Magic = pkg->Head.Magic;
        view.Cmd = pkg->Head.Cmd;
        view.PkgLen = pkg->Head.PkgLen;
        view.Ver = 0;
        view.Echo = 0;
        view.SvrTime = 0;
        DispatchScope scope(m_dispatching);
        BodyLoan loan(pkg->Body, m_miniView.Body);
        handler(m_miniView);
    }
    return r;
}

}  // namespace net
