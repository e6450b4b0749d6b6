#pragma once

// Checks of the package entry points against hostile bytes, shared by the seeded fuzz test and the
// libFuzzer target. Every check works on an exact-size copy of its bytes, so a read outside them is
// caught by the address sanitizer; each returns an empty text when the rules hold, else what broke.

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "protocol/package/CSPkg.h"
#include "protocol/package/CSPkgReceiver.h"
#include "protocol/package/PkgError.h"
#include "protocol/schema/catalogue.h"
#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

namespace net::pkgfuzz {

class ExactBytes {
public:
    explicit ExactBytes(std::span<const uint8_t> data)
        : m_size(data.size()), m_bytes(std::make_unique<uint8_t[]>(data.size() ? data.size() : 1)) {
        if (!data.empty()) std::memcpy(m_bytes.get(), data.data(), data.size());
    }
    ProtoBase::PbReadBuf Reader() const { return ProtoBase::PbReadBuf(m_bytes.get(), static_cast<int32_t>(m_size)); }
    int32_t Size() const { return static_cast<int32_t>(m_size); }

private:
    size_t m_size;
    std::unique_ptr<uint8_t[]> m_bytes;
};

inline bool IsFrameCode(int32_t code) {
    return code == PKG_ERR_HEAD_TRUNCATED || code == PKG_ERR_LEN_TOO_SMALL || code == PKG_ERR_LEN_TOO_BIG ||
           code == PKG_ERR_CMD_UNDEFINED || code == ProtoBase::PbError::PB_ERR_NET_CUTVER_INVALID;
}

inline uint32_t LengthField(std::span<const uint8_t> data) {
    if (data.size() < 8) return 0;
    return static_cast<uint32_t>(data[4]) << 24 | static_cast<uint32_t>(data[5]) << 16 |
           static_cast<uint32_t>(data[6]) << 8 | data[7];
}

// One package of either kind at the start of `data`.
template <class Pkg>
std::string CheckOnePackage(Pkg& pkg, std::span<const uint8_t> data) {
    ExactBytes bytes(data);
    ProtoBase::PbReadBuf in = bytes.Reader();
    ProtoBase::PbStack stack;
    const int32_t code = pkg.unpack(in, 0, stack);
    const int32_t used = in.getUsedSize();
    if (code > 0) return "positive code " + std::to_string(code);
    if (IsFrameCode(code) && used != 0) return "a refused frame moved the position to " + std::to_string(used);
    if (code == 0 || !IsFrameCode(code)) {
        if (used < Pkg::kHeadSize || static_cast<uint32_t>(used) > LengthField(data)) {
            return "read " + std::to_string(used) + " bytes of a package of " + std::to_string(LengthField(data)) +
                   " (code " + std::to_string(code) + ")";
        }
    }
    return {};
}

// The receiver over a whole buffer: every package ends at its start plus its length, or the rest of the
// buffer goes; only packages that unpacked reach the handler.
inline std::string CheckReceiveStream(CSPkgReceiver& receiver, std::span<const uint8_t> data) {
    ExactBytes bytes(data);
    ProtoBase::PbReadBuf in = bytes.Reader();
    int32_t handled = 0;
    for (int32_t guard = 0; in.getLeftSize() > 0; ++guard) {
        if (guard > bytes.Size()) return "the receive loop does not end";
        const int32_t start = in.getUsedSize();
        handled = 0;
        CSPkgReceiver::Result r = receiver.Receive(in, [&](CSPkg& pkg) {
            ++handled;
            if (!pkg.Body) handled = 1000;
        });
        const int32_t end = in.getUsedSize();
        if ((r.outcome == CSPkgReceiver::Outcome::Dispatched) != (handled == 1)) return "dispatch disagrees";
        if (r.outcome == CSPkgReceiver::Outcome::Dispatched && r.code != 0) return "dispatched a failure";
        if (r.outcome == CSPkgReceiver::Outcome::Rejected) {
            if (in.getLeftSize() != 0) return "a rejected frame kept the rest of the buffer";
        } else if (static_cast<int64_t>(end) != static_cast<int64_t>(start) + r.pkgLen) {
            return "package at " + std::to_string(start) + " of length " + std::to_string(r.pkgLen) + " ended at " +
                   std::to_string(end);
        }
        if (r.outcome == CSPkgReceiver::Outcome::Skipped && IsDefinedCmd(r.cmd)) return "skipped a defined id";
    }
    return {};
}

// Any bytes at all: both package kinds and the receiver.
inline std::string CheckAnyBytes(CSPkgReceiver& receiver, std::span<const uint8_t> data) {
    CSPkg full;
    std::string fault = CheckOnePackage(full, data);
    if (!fault.empty()) return "full package: " + fault;
    CSMiniPkg mini;
    fault = CheckOnePackage(mini, data);
    if (!fault.empty()) return "mini package: " + fault;
    fault = CheckReceiveStream(receiver, data);
    if (!fault.empty()) return "receiver: " + fault;
    return {};
}

inline std::vector<uint8_t> Frame(uint16_t magic, int32_t cmd, uint32_t pkgLen, uint16_t ver, bool mini,
                                  std::span<const uint8_t> body) {
    std::vector<uint8_t> out;
    auto put = [&](uint64_t v, int w) {
        for (int k = w - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    put(magic, 2);
    put(static_cast<uint16_t>(cmd), 2);
    put(pkgLen, 4);
    put(ver, 2);
    if (!mini) {
        put(0x01020304u, 4);
        put(0u, 4);
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A body for a catalogue member, framed in every way: exact, with the data cut, with the length
// shortened inside the body and below the head, with an undefined id, as a mini package, and with
// bytes flipped. What the member must give is worked out from its layout alone.
inline std::string CheckMemberFrames(CSPkgReceiver& receiver, int32_t cmd, const layout::RecordLayout& record,
                                     std::span<const uint8_t> body, std::mt19937_64& rng) {
    const std::string where = std::string(record.name) + " (" + std::to_string(cmd) + "), body of " +
                              std::to_string(body.size()) + " bytes: ";
    auto pick = [&](uint64_t n) { return n == 0 ? 0 : rng() % n; };
    const uint32_t n = static_cast<uint32_t>(body.size());

    // Exact, full and mini.
    for (bool mini : {false, true}) {
        const uint32_t head = mini ? CSMiniPkg::kHeadSize : CSPkg::kHeadSize;
        const layout::Expected expected = layout::ExpectUnpack(record, body);
        const auto framed = Frame(mini ? 12868 : 12867, cmd, head + n, 1, mini, body);
        ExactBytes bytes(framed);
        ProtoBase::PbReadBuf in = bytes.Reader();
        ProtoBase::PbStack stack;
        int32_t code = 0;
        if (mini) {
            CSMiniPkg pkg;
            code = pkg.unpack(in, 0, stack);
        } else {
            CSPkg pkg;
            code = pkg.unpack(in, 0, stack);
        }
        if (code != expected.code) {
            return where + (mini ? "mini " : "") + "unpack gave " + std::to_string(code) + ", the rules give " +
                   std::to_string(expected.code);
        }
        if (code == 0 && in.getUsedSize() != static_cast<int32_t>(head) + expected.consumed) {
            return where + "unpack read " + std::to_string(in.getUsedSize()) + " bytes";
        }
        std::string fault = CheckReceiveStream(receiver, framed);
        if (!fault.empty()) return where + fault;
    }

    // The data ends before the length does.
    {
        const auto framed = Frame(12867, cmd, CSPkg::kHeadSize + n, 1, false, body);
        const size_t keep = static_cast<size_t>(pick(framed.size()));
        const std::span<const uint8_t> cut(framed.data(), keep);
        CSPkg pkg;
        ExactBytes bytes(cut);
        ProtoBase::PbReadBuf in = bytes.Reader();
        ProtoBase::PbStack stack;
        const int32_t code = pkg.unpack(in, 0, stack);
        const int32_t want = keep < CSPkg::kHeadSize ? PKG_ERR_HEAD_TRUNCATED : PKG_ERR_LEN_TOO_BIG;
        if (code != want || in.getUsedSize() != 0) return where + "cut to " + std::to_string(keep) + " gave " + std::to_string(code);
        std::string fault = CheckReceiveStream(receiver, cut);
        if (!fault.empty()) return where + fault;
    }

    // The length ends inside the body, the rest of the body still in the buffer: the member reads no
    // byte past the length.
    if (n > 0) {
        const uint32_t inner = static_cast<uint32_t>(pick(n));
        const layout::Expected expected = layout::ExpectUnpack(record, body.first(inner));
        const auto framed = Frame(12867, cmd, CSPkg::kHeadSize + inner, 1, false, body);
        CSPkg pkg;
        ExactBytes bytes(framed);
        ProtoBase::PbReadBuf in = bytes.Reader();
        ProtoBase::PbStack stack;
        const int32_t code = pkg.unpack(in, 0, stack);
        if (code != expected.code) {
            return where + "length cut to " + std::to_string(inner) + " gave " + std::to_string(code) +
                   ", the rules give " + std::to_string(expected.code);
        }
        if (in.getUsedSize() > static_cast<int32_t>(CSPkg::kHeadSize + inner)) return where + "read past the length";
        std::string fault = CheckReceiveStream(receiver, framed);
        if (!fault.empty()) return where + fault;
    }

    // A length below the head, and an id that no constant defines.
    {
        const auto small = Frame(12867, cmd, static_cast<uint32_t>(pick(CSPkg::kHeadSize)), 1, false, body);
        CSPkg pkg;
        ExactBytes bytes(small);
        ProtoBase::PbReadBuf in = bytes.Reader();
        ProtoBase::PbStack stack;
        if (pkg.unpack(in, 0, stack) != PKG_ERR_LEN_TOO_SMALL) return where + "a length below the head was taken";
        int32_t unknown = static_cast<int32_t>(pick(0x10000));
        while (IsDefinedCmd(unknown)) unknown = static_cast<int32_t>(pick(0x10000));
        const auto stray = Frame(12867, unknown, CSPkg::kHeadSize + n, 1, false, body);
        ExactBytes strayBytes(stray);
        ProtoBase::PbReadBuf strayIn = strayBytes.Reader();
        if (pkg.unpack(strayIn, 0, stack) != PKG_ERR_CMD_UNDEFINED || strayIn.getUsedSize() != 0) {
            return where + "undefined id " + std::to_string(unknown) + " was read";
        }
        std::string fault = CheckReceiveStream(receiver, stray);
        if (!fault.empty()) return where + fault;
    }

    // A few bytes flipped anywhere, head included.
    {
        auto framed = Frame(12867, cmd, CSPkg::kHeadSize + n, 1, false, body);
        const int flips = 1 + static_cast<int>(pick(4));
        for (int k = 0; k < flips; ++k) framed[pick(framed.size())] ^= static_cast<uint8_t>(1 + pick(255));
        std::string fault = CheckAnyBytes(receiver, framed);
        if (!fault.empty()) return where + "flipped: " + fault;
    }
    return {};
}

}  // namespace net::pkgfuzz
