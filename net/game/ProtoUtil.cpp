/*
 * Builds outgoing packages, passes received bytes to one shared receiver and copies records
 * through a static buffer. A copy is two steps that share that buffer and a stack: PackForCopy
 * fills them, then UnpackCopy reads back what was written, so the first must have succeeded and no
 * other copy may run in between.
 */
#include "net/game/ProtoUtil.h"

#include <vector>

#include "core/app/DLogger.h"
#include "protocol/package/PkgError.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {
namespace {

struct CopyState {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(ProtoUtil::kCopyBuffSize);
    // Takes the address of bytes, so bytes has to be declared, and thereby constructed, before it.
    ProtoBase::PbWriteBuf writeBuf{bytes.data(), ProtoUtil::kCopyBuffSize};
    ProtoBase::PbReadBuf readBuf;
    ProtoBase::PbStack stack;
};

CopyState& Copying() {
    static CopyState state;
    return state;
}

}  // namespace

uint32_t ProtoUtil::GetNextSequeue() {
    return ++m_MsgSequeue;
}

std::unique_ptr<net::CSPkg> ProtoUtil::BuildCSMsg(int32_t cmdId) {
    if (!net::IsDefinedCmd(cmdId)) {
        DLogger::Error("build cs msg failed, undefined CmdID[{0}]", cmdId);
        return nullptr;
    }
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmdId);
    pkg->Head.Ver = 0;
    pkg->Head.PkgLen = 0;
    pkg->Head.SvrTime = 0;
    pkg->Head.Echo = GetNextSequeue();
    return pkg;
}

std::unique_ptr<net::CSMiniPkg> ProtoUtil::BuildMiniMsg(int32_t cmdId) {
    if (!net::IsDefinedCmd(cmdId)) {
        DLogger::Error("build mini msg failed, undefined CmdID[{0}]", cmdId);
        return nullptr;
    }
    auto pkg = std::make_unique<net::CSMiniPkg>();
    pkg->create(cmdId);
    return pkg;
}

net::CSPkgReceiver& ProtoUtil::Receiver() {
    static net::CSPkgReceiver receiver;
    return receiver;
}

net::CSPkg* ProtoUtil::UnpackCSMsg(ProtoBase::PbReadBuf& reader) {
    return Receiver().UnpackFull(reader);
}

net::CSMiniPkg* ProtoUtil::UnpackCSMiniMsg(ProtoBase::PbReadBuf& reader) {
    return Receiver().UnpackMini(reader);
}

bool ProtoUtil::Check(int32_t errorCode) {
    if (errorCode == 0) return false;
    DLogger::Error("PBData Copy Error:{0}", net::PkgErrorName(errorCode));
    // Prints the stack of the copy state, whichever code was passed in.
    DLogger::Error("Stack Track:{0}", Copying().stack.TrackStack());
    return true;
}

bool ProtoUtil::PackForCopy(ProtoBase::ProtoBaseStruct& src) {
    CopyState& c = Copying();
    // UnpackCopy starts at the first byte, so each record has to be packed from there.
    c.writeBuf.clearUsedData();
    c.stack.Clear();
    return !Check(src.pack(c.writeBuf, 0, c.stack));
}

bool ProtoUtil::UnpackCopy(ProtoBase::ProtoBaseStruct& dest) {
    CopyState& c = Copying();
    // Limits the reader to this record; bytes left from a longer earlier one stay out of reach.
    c.readBuf.set(c.bytes.data(), c.writeBuf.getUsedSize());
    return !Check(dest.unpack(c.readBuf, 0, c.stack));
}

}  // namespace KyvGame
