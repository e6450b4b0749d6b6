/*
 * Turns bytes at a read buffer's position into package objects and passes them to a handler.
 * Receive picks the kind by the magic, while UnpackFull and UnpackMini fix it through DecodeKind;
 * all of them meet in Decode, which checks the lengths before DecodeKept unpacks into the object
 * held for the command id. The Result is filled along the way, so a failure still reports whatever
 * head fields could be read. The buffer is already at the package's end when the handler runs.
 */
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


// Only moves forward. With a package at 22 of length 25 the target is 47; if unpack stopped at 44,
// the 3 trailing bytes are claimed. The position is 64-bit because a start plus an unsigned 32-bit
// length may not fit in int32_t.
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
    // Were the flag left set after a throw, every later Receive would return
    // PKG_ERR_NESTED_RECEIVE.
    ~DispatchScope() { m_flag = false; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    bool& m_flag;
};

}  // namespace

CSPkgReceiver::CSPkgReceiver() = default;

CSPkgReceiver::~CSPkgReceiver() = default;

CSPkgReceiver::Result CSPkgReceiver::Receive(PbReadBuf& srcBuf, const Handler& handler) {
    Result r;
    // Tested before the buffer is looked at, so a nested call moves no position and touches no
    // kept object.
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
        // The kind is not known yet, so the smaller head is the limit. A full package cut at 12
        // bytes passes here and is rejected in Decode.
        DLogger::Error("unpack proto head failed, pkg len: {0}", left);
        SkipRest(srcBuf);
        r.code = PKG_ERR_HEAD_TRUNCATED;
        return r;
    }
    uint16_t magic = 0;
    // Reads at an absolute offset and leaves the position alone, so Decode starts from the same
    // byte.
    srcBuf.readUInt16(magic, start);
    r.mini = magic == netMacros::PROTOCOL_MINI_MAGIC;
    if (!r.mini && magic != netMacros::PROTOCOL_MAGIC) {
        // Command and length are read for the Result only; behind an unknown magic the length is
        // not used for skipping.
        srcBuf.readUInt16(r.cmd, start + kPkgHeadCmdOffset);
        srcBuf.readUInt32(r.pkgLen, start + kPkgHeadLenOffset);
        DLogger::Error("unpack proto failed, invalid magic {0}", magic);
        SkipRest(srcBuf);
        r.code = PKG_ERR_INVALID_MAGIC;
        return r;
    }

    ProtoBase::ProtoBaseStruct* decoded = Decode(srcBuf, r);
    // An empty handler is allowed: the package is still decoded and kept.
    if (decoded == nullptr || !handler) return r;
    if (!r.mini) {
        DispatchScope scope(m_dispatching);
        handler(static_cast<CSPkg&>(*decoded));
        return r;
    }
    // The view borrows the kept mini body and, being a local, ends that loan when the handler
    // returns or throws.
    CSMiniPkgView view(static_cast<CSMiniPkg&>(*decoded));
    DispatchScope scope(m_dispatching);
    handler(view.Pkg());
    return r;
}

CSPkg* CSPkgReceiver::UnpackFull(PbReadBuf& srcBuf, Result* result) {
    return static_cast<CSPkg*>(DecodeKind(srcBuf, false, result));
}

CSMiniPkg* CSPkgReceiver::UnpackMini(PbReadBuf& srcBuf, Result* result) {
    return static_cast<CSMiniPkg*>(DecodeKind(srcBuf, true, result));
}

// `result` may be null. The callers' downcasts hold because `mini` decides which map the object
// comes from.
ProtoBase::ProtoBaseStruct* CSPkgReceiver::DecodeKind(PbReadBuf& srcBuf, bool mini, Result* result) {
    Result r;
    r.mini = mini;
    ProtoBase::ProtoBaseStruct* pkg = Decode(srcBuf, r);
    if (result) *result = r;
    return pkg;
}

namespace {

// Decodes into the object kept for the id (made on first use); a failure discards it.
template <class Pkg>
Pkg* DecodeKept(std::unordered_map<uint16_t, std::unique_ptr<Pkg>>& kept, PbReadBuf& srcBuf, int32_t start,
                CSPkgReceiver::Result& r) {
    std::unique_ptr<Pkg>& pkg = kept[r.cmd];
    if (!pkg) pkg = std::make_unique<Pkg>();
    ProtoBase::PbStack stack;
    r.code = pkg->unpack(srcBuf, 0, stack);
    // Done before the code is examined, so success and failure both end at the start plus the
    // length.
    SkipTo(srcBuf, static_cast<int64_t>(start) + r.pkgLen);
    if (r.code != 0) {
        if (!r.mini) LogUnpackFailed(r.cmd, r.code, stack);
        // Destroys the object together with its half-read fields. `pkg` refers into the erased
        // entry and must not be used after this.
        kept.erase(r.cmd);
        r.outcome = CSPkgReceiver::Outcome::Dropped;
        return nullptr;
    }
    r.outcome = CSPkgReceiver::Outcome::Dispatched;
    return pkg.get();
}

}  // namespace

ProtoBase::ProtoBaseStruct* CSPkgReceiver::Decode(PbReadBuf& srcBuf, Result& r) {
    r.outcome = Outcome::Rejected;
    r.code = 0;
    if (srcBuf.getBeginPtr() == nullptr) {
        r.code = PbError::PB_ERR_ARG_IS_NULL;
        return nullptr;
    }
    const int32_t start = srcBuf.getUsedSize();
    const int32_t left = srcBuf.getLeftSize();
    // Receive has already turned away anything this short, so this branch serves UnpackFull and
    // UnpackMini.
    if (left < kPkgHeadLenOffset) {
        // Not even the command id is there; said for both kinds.
        DLogger::Error("unpack cs msg error, parse cmd failed, left data size: {0}", left);
        SkipRest(srcBuf);
        r.code = PKG_ERR_HEAD_TRUNCATED;
        return nullptr;
    }
    srcBuf.readUInt16(r.cmd, start + kPkgHeadCmdOffset);
    // With 4 to 7 bytes only the command is readable; pkgLen stays 0 and the head check below
    // rejects the package.
    if (left >= kPkgHeadLenOffset + 4) srcBuf.readUInt32(r.pkgLen, start + kPkgHeadLenOffset);

    const int32_t headSize = r.mini ? CSMiniPkg::kHeadSize : CSPkg::kHeadSize;
    if (left < headSize) {
        r.code = PKG_ERR_HEAD_TRUNCATED;
    } else if (r.pkgLen < static_cast<uint32_t>(headSize)) {
        r.code = PKG_ERR_LEN_TOO_SMALL;
    } else if (r.pkgLen > static_cast<uint32_t>(left)) {
        // Past this check pkgLen is at most `left`, so the skips below stay inside the data.
        r.code = PKG_ERR_LEN_TOO_BIG;
    }
    if (r.code != 0) {
        if (!r.mini) LogUnpackFailed(r.cmd, r.code, ProtoBase::PbStack());
        SkipRest(srcBuf);
        return nullptr;
    }

    if (!IsDefinedCmd(r.cmd)) {
        // A newer server may send commands this client does not know.
        DLogger::Warning("unknown command id {0}, package of {1} bytes skipped", r.cmd, r.pkgLen);
        SkipTo(srcBuf, static_cast<int64_t>(start) + r.pkgLen);
        r.outcome = Outcome::Skipped;
        r.code = PKG_ERR_CMD_UNDEFINED;
        return nullptr;
    }
    // Each kind has its own map, so a mini and a full package of one id never share an object.
    if (r.mini) return DecodeKept(m_mini, srcBuf, start, r);
    return DecodeKept(m_full, srcBuf, start, r);
}

}  // namespace net
