#pragma once

// Table rows for the tests of the feature message records: a filled record, a fresh record of the same
// type and their equality, behind one type-erased row. Test code only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/codec/ProtoBaseStruct.h"
#include "protocol/RecordTestUtil.h"

namespace net::testing {

using Bytes = std::vector<uint8_t>;
using RecordPtr = std::unique_ptr<ProtoBase::ProtoBaseStruct>;

inline Bytes Hex(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b.push_back(static_cast<uint8_t>(v));
    return b;
}

// A text of n bytes.
inline std::string Text(size_t n) {
    return std::string(n, 'a');
}

struct Maker {
    std::string name;
    std::function<RecordPtr()> filled;
    std::function<RecordPtr()> fresh;
    std::function<bool(const ProtoBase::ProtoBaseStruct&, const ProtoBase::ProtoBaseStruct&)> equal;
};

// Records live on the heap: the biggest feature messages hold hundreds of kilobytes.
template <class T>
Maker Make(std::string name, std::function<void(T&)> fill) {
    Maker m;
    m.name = std::move(name);
    m.filled = [fill] {
        auto r = std::make_unique<T>();
        fill(*r);
        return RecordPtr(std::move(r));
    };
    m.fresh = [] { return RecordPtr(std::make_unique<T>()); };
    m.equal = [](const ProtoBase::ProtoBaseStruct& a, const ProtoBase::ProtoBaseStruct& b) {
        return static_cast<const T&>(a) == static_cast<const T&>(b);
    };
    return m;
}

}  // namespace net::testing
