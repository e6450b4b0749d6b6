#pragma once

#include <cstdint>
#include <memory>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/package/CSPkgReceiver.h"

namespace KyvGame {

// Between the game's code and the package layer: request packages with the next echo sequence number,
// decoding of received packages into one kept package object per command id, and deep copies of
// records by packing and unpacking them. Main thread only.
class ProtoUtil {
public:
    static constexpr int32_t kCopyBuffSize = 1048576;

    // The last number given out plus one, stored back: 1 first, 0 after 4,294,967,295.
    static uint32_t GetNextSequeue();
    // The number given out last (tests).
    static uint32_t LastSequeue() { return m_MsgSequeue; }
    static void SetLastSequeue(uint32_t value) { m_MsgSequeue = value; }
    // A request of cmdId: head with its defaults, Cmd, Ver 0 (packing writes 1), the next echo; the
    // command's body member created, ready to be filled. None, with an error line and no number used,
    // for a command id that no protocol constant defines.
    static std::unique_ptr<net::CSPkg> BuildCSMsg(int32_t cmdId);
    // The same for a mini package, which has no echo.
    static std::unique_ptr<net::CSMiniPkg> BuildMiniMsg(int32_t cmdId);

    // The full package at the reader, decoded into the package object kept for its command id, or null:
    // a package that does not decode is dropped with an error line (its object discarded), one of an
    // unknown command id skipped by its length with a warning. The reader then stands at the package's
    // start plus its length. The object is reused by the next package of its command: a handler that
    // keeps data copies it.
    static net::CSPkg* UnpackCSMsg(ProtoBase::PbReadBuf& reader);
    // The same for a mini package; one that does not decode is dropped without a line.
    static net::CSMiniPkg* UnpackCSMiniMsg(ProtoBase::PbReadBuf& reader);

    // A deep copy of src into dest (made when null) through one packed form; dest, or null when the
    // record does not pack into 1 MiB or does not unpack again (logged).
    template <class T>
    static T* Copy(const T& src, std::unique_ptr<T>& dest) {
        if (!dest) dest = std::make_unique<T>();
        // pack does not change the record; the codec's interface just does not say so.
        if (!PackForCopy(const_cast<T&>(src))) return nullptr;
        if (!UnpackCopy(*dest)) return nullptr;
        return dest.get();
    }

    // False for 0; otherwise the two error lines of a failed copy, and true.
    static bool Check(int32_t errorCode);

    // The receiver that keeps the package objects, for inspection.
    static net::CSPkgReceiver& Receiver();

private:
    static bool PackForCopy(ProtoBase::ProtoBaseStruct& src);
    static bool UnpackCopy(ProtoBase::ProtoBaseStruct& dest);

    static inline uint32_t m_MsgSequeue = 0;
};

}  // namespace KyvGame
