#pragma once

// Table-driven record tests: each row builds a record, packs it and names the code it must return and
// the number of bytes it must have written by then (the bytes before a failure stay written).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/codec/ProtoBaseStruct.h"
#include "protocol/RecordTestUtil.h"

namespace net::testing {

using MakeRecord = std::function<std::unique_ptr<ProtoBase::ProtoBaseStruct>()>;

// A fresh record of type T changed by `set` (records are big: always on the heap).
template <class T, class Set>
MakeRecord Make(Set set) {
    return [set] {
        auto record = std::make_unique<T>();
        set(*record);
        return std::unique_ptr<ProtoBase::ProtoBaseStruct>(std::move(record));
    };
}

template <class T>
MakeRecord Make() {
    return Make<T>([](T&) {});
}

struct PackCase {
    std::string what;
    MakeRecord make;
    int32_t code;
    size_t size;
};

inline void ExpectPacks(const std::vector<PackCase>& cases) {
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = c.make();
        Packed p = Pack(*record);
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.bytes.size(), c.size);
    }
}

struct UnpackCase {
    std::string what;
    MakeRecord make;  // the record to unpack into
    std::vector<uint8_t> bytes;
    int32_t code;
    int32_t used;  // bytes read by then
};

inline void ExpectUnpacks(const std::vector<UnpackCase>& cases) {
    for (const UnpackCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = c.make();
        Unpacked u = Unpack(*record, c.bytes);
        EXPECT_EQ(u.code, c.code);
        EXPECT_EQ(u.used, c.used);
    }
}

// `n` bytes of UTF-8 text.
inline std::string Text(size_t n) { return std::string(n, 'a'); }

// Big-endian bytes of the values, each of the given width: Bytes({{3, 4}, {1, 1}}) is 00 00 00 03 01.
inline std::vector<uint8_t> Bytes(std::initializer_list<std::pair<uint64_t, int>> values) {
    std::vector<uint8_t> out;
    for (const auto& [value, width] : values) Put(out, value, width);
    return out;
}

}  // namespace net::testing
