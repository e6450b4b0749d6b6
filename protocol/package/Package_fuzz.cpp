// libFuzzer entry over the package layer. The first byte chooses the mode: raw bytes given to both
// package kinds and to the receiver, or (odd) a catalogue member chosen by the next two bytes whose body
// is the rest, framed in every way (PkgFuzzCheck.h). Any broken rule aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "protocol/testing/PkgFuzzCheck.h"

namespace {

const std::vector<int32_t>& Ids() {
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> v;
        for (int32_t id = 0; id <= 0xFFFF; ++id) {
            if (net::CSPkgBody::HasMember(id)) v.push_back(id);
        }
        return v;
    }();
    return ids;
}

// The layout of a member, found once by the member's C++ type.
const net::layout::RecordLayout* LayoutOf(int32_t cmd) {
    static const std::map<std::type_index, const net::layout::RecordLayout*> byType = [] {
        std::map<std::type_index, const net::layout::RecordLayout*> m;
        for (const net::layout::RecordLayout* l : net::layout::Layouts_protocol()) {
            auto made = l->make();
            const ProtoBase::ProtoBaseStruct& ref = *made;
            m.emplace(std::type_index(typeid(ref)), l);
        }
        return m;
    }();
    auto member = net::CSPkgBody::NewMember(cmd);
    const ProtoBase::ProtoBaseStruct& ref = *member;
    auto it = byType.find(std::type_index(typeid(ref)));
    return it == byType.end() ? nullptr : it->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static net::CSPkgReceiver receiver;
    if (size < 1) return 0;
    std::string fault;
    if ((data[0] & 1) == 0 || size < 3) {
        fault = net::pkgfuzz::CheckAnyBytes(receiver, std::span<const uint8_t>(data + 1, size - 1));
    } else {
        const int32_t cmd = Ids()[(static_cast<size_t>(data[1]) << 8 | data[2]) % Ids().size()];
        const net::layout::RecordLayout* record = LayoutOf(cmd);
        if (record == nullptr) std::abort();
        std::mt19937_64 rng(data[0]);
        fault = net::pkgfuzz::CheckMemberFrames(receiver, cmd, *record, std::span<const uint8_t>(data + 3, size - 3),
                                                rng);
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
