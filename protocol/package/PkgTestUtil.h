#pragma once

// Helpers for the package tests: package bytes written by hand, packing into byte vectors, and the
// record layout of each catalogue member.

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "core/codec/ProtoBaseStruct.h"
#include "protocol/schema/catalogue.h"
#include "protocol/testing/RecordLayout.h"

namespace net::pkgtest {

inline void Put(std::vector<uint8_t>& out, uint64_t value, int width) {
    for (int k = width - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// The fields of a head as they go on the wire; `pkgLen` < 0 means "head plus body".
struct HeadBytes {
    uint16_t magic = 12867;
    uint16_t cmd = 0;
    int64_t pkgLen = -1;
    uint16_t ver = 1;
    uint32_t echo = 0;
    uint32_t svrTime = 0;
    bool mini = false;
};

inline std::vector<uint8_t> PackageBytes(const HeadBytes& h, const std::vector<uint8_t>& body) {
    const size_t headSize = h.mini ? 10 : 18;
    std::vector<uint8_t> out;
    Put(out, h.magic, 2);
    Put(out, h.cmd, 2);
    Put(out, h.pkgLen < 0 ? headSize + body.size() : static_cast<uint64_t>(h.pkgLen), 4);
    Put(out, h.ver, 2);
    if (!h.mini) {
        Put(out, h.echo, 4);
        Put(out, h.svrTime, 4);
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

struct Packed {
    int32_t code = 0;
    std::vector<uint8_t> bytes;
};

inline Packed Pack(ProtoBase::ProtoBaseStruct& record, size_t room = 1 << 20) {
    Packed p;
    p.bytes.resize(room);
    ProtoBase::PbWriteBuf buf(p.bytes.data(), static_cast<int32_t>(room));
    ProtoBase::PbStack stack;
    p.code = record.pack(buf, 0, stack);
    p.bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return p;
}

inline Packed PackMember(CSPkgBody& body, int32_t cmd, size_t room = 1 << 20) {
    Packed p;
    p.bytes.resize(room);
    ProtoBase::PbWriteBuf buf(p.bytes.data(), static_cast<int32_t>(room));
    ProtoBase::PbStack stack;
    p.code = body.pack(cmd, buf, 0, stack);
    p.bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return p;
}

struct Unpacked {
    int32_t code = 0;
    int32_t used = 0;
};

inline Unpacked Unpack(ProtoBase::ProtoBaseStruct& record, const std::vector<uint8_t>& bytes) {
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    Unpacked u;
    u.code = record.unpack(buf, 0, stack);
    u.used = buf.getUsedSize();
    return u;
}

// Every command id of the catalogue, ascending.
inline std::vector<int32_t> CatalogueIds() {
    std::vector<int32_t> ids;
    for (int32_t id = 0; id <= 0xFFFF; ++id) {
        if (CSPkgBody::HasMember(id)) ids.push_back(id);
    }
    return ids;
}

// The layout of the record that a catalogue id's member holds, found by the member's C++ type; nullptr
// when no layout has that type.
inline const layout::RecordLayout* MemberLayout(int32_t cmd) {
    static const std::map<std::type_index, const layout::RecordLayout*> byType = [] {
        std::map<std::type_index, const layout::RecordLayout*> m;
        for (const layout::RecordLayout* l : layout::Layouts_protocol()) {
            auto made = l->make();
            const ProtoBase::ProtoBaseStruct& ref = *made;
            m.emplace(std::type_index(typeid(ref)), l);
        }
        return m;
    }();
    auto member = CSPkgBody::NewMember(cmd);
    if (!member) return nullptr;
    const ProtoBase::ProtoBaseStruct& ref = *member;
    auto it = byType.find(std::type_index(typeid(ref)));
    return it == byType.end() ? nullptr : it->second;
}

}  // namespace net::pkgtest
