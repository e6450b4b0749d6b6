#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/codec/PbReadBuf.h"
#include "protocol/package/CSPkg.h"

namespace net {

// The one way received package bytes reach handlers. Reads the package at the buffer's position,
// chooses full or mini by its magic, unpacks it into the package object kept for its command id and
// hands that to the handler, or drops it:
//
// - a package whose head cannot be framed (data ending inside the head, an unknown magic, a length
//   below the head or past the data) is rejected, and the rest of the buffer with it;
// - a command id that no protocol constant defines is skipped by its length, with a warning, and no
//   package object is kept for it;
// - a package whose unpack fails is dropped by its length and its object discarded, so nothing of it
//   reaches the next package of that id. A failed full package is an error line; a failed mini
//   package is dropped without one.
//
// After every package whose length could be framed the position stands at its start plus its length,
// whatever became of it. A mini package is shown to the handler as a full package (Magic, Cmd and
// PkgLen of the mini head; Ver, Echo and SvrTime 0) that borrows the kept mini body for the call.
// Objects are reused for later arrivals of their id: a handler that keeps data beyond its call copies
// it. Handlers must not call Receive: the next arrival would overwrite the package being handled.
class CSPkgReceiver {
public:
    enum class Outcome : uint8_t {
        Dispatched,  // handed to the handler
        Skipped,     // an undefined command id, passed over by its length
        Dropped,     // unpack failed; passed over by its length
        Rejected,    // no framing; the rest of the buffer was passed over
    };
    struct Result {
        Outcome outcome = Outcome::Rejected;
        int32_t code = 0;  // 0, a package code (PkgError.h) or the codec code of the failed unpack
        bool mini = false;
        uint16_t cmd = 0;
        uint32_t pkgLen = 0;
    };
    using Handler = std::function<void(CSPkg& pkg)>;

    CSPkgReceiver();
    ~CSPkgReceiver();
    CSPkgReceiver(const CSPkgReceiver&) = delete;
    CSPkgReceiver& operator=(const CSPkgReceiver&) = delete;

    Result Receive(ProtoBase::PbReadBuf& srcBuf, const Handler& handler);

    // The full package at the buffer's position, decoded into the object kept for its command id, or
    // null when it was skipped, dropped or cannot be framed; the position as after Receive. Magic is
    // not examined: the caller has chosen the kind.
    CSPkg* UnpackFull(ProtoBase::PbReadBuf& srcBuf, Result* result = nullptr);
    // The same for a mini package.
    CSMiniPkg* UnpackMini(ProtoBase::PbReadBuf& srcBuf, Result* result = nullptr);

    // Package objects kept, full and mini together.
    size_t KeptPackageCount() const { return m_full.size() + m_mini.size(); }

private:
    // Frames the package at the position as `r.mini` says and decodes it into its kept object.
    ProtoBase::ProtoBaseStruct* Decode(ProtoBase::PbReadBuf& srcBuf, Result& r);
    ProtoBase::ProtoBaseStruct* DecodeKind(ProtoBase::PbReadBuf& srcBuf, bool mini, Result* result);

    std::unordered_map<uint16_t, std::unique_ptr<CSPkg>> m_full;
    std::unordered_map<uint16_t, std::unique_ptr<CSMiniPkg>> m_mini;
    bool m_dispatching = false;
};

}  // namespace net
