#pragma once

// The field layout of a generated record as data. The generator writes one table per library
// (gc_generate(... LAYOUT)); the record checks and the fuzz target read it to build test data and to
// work out, independently of the generated code, what unpacking some bytes must give.

#include <cstdint>
#include <memory>
#include <span>

#include "core/codec/ProtoBaseStruct.h"

namespace net::layout {

enum class Kind : uint8_t { Number, String, Record, Union };
enum class Wire : uint8_t { U8, I8, U16, I16, U32, I32, U64, I64, F32, F64 };

struct RecordLayout;
struct UnionLayout;

struct FieldLayout {
    const char* name;
    Kind kind;
    Wire wire;                       // Number: its width and signedness
    int32_t strMax;                  // String: the maximum, terminator included
    const RecordLayout* record;      // Record
    const UnionLayout* unionLayout;  // Union
    int16_t selector;                // Union: index of the selector field
    int16_t count;                   // counted array: index of the count field, else -1
    int32_t fixed;                   // fixed array: its element count, else 0
    int16_t presence;                // optional member: index of the presence field, else -1
    bool bounded;                    // this field is a count
    int64_t boundMax;                // its maximum
    int16_t checkBefore;             // a count checked later: index of the field it is checked before, else -1
};

struct UnionMemberLayout {
    int64_t select;
    const char* name;
    Kind kind;
    Wire wire;
    int32_t strMax;
    const RecordLayout* record;
};

struct UnionLayout {
    const char* name;
    const UnionMemberLayout* members;
    int32_t memberCount;
};

struct RecordLayout {
    const char* name;
    const FieldLayout* fields;
    int32_t fieldCount;
    bool readOnly;  // a config record: pack is not implemented
    std::unique_ptr<ProtoBase::ProtoBaseStruct> (*make)();
    void (*copyTo)(const ProtoBase::ProtoBaseStruct& source, ProtoBase::ProtoBaseStruct& target);  // may be null
    bool (*equals)(const ProtoBase::ProtoBaseStruct& a, const ProtoBase::ProtoBaseStruct& b);
};

// The layouts of every record of the protocol library, from the generated protocol_layout.cpp.
std::span<const RecordLayout* const> Layouts_protocol();

inline int WireSize(Wire w) {
    switch (w) {
    case Wire::U8:
    case Wire::I8:
        return 1;
    case Wire::U16:
    case Wire::I16:
        return 2;
    case Wire::U32:
    case Wire::I32:
    case Wire::F32:
        return 4;
    case Wire::U64:
    case Wire::I64:
    case Wire::F64:
        return 8;
    }
    return 0;
}

inline bool WireSigned(Wire w) {
    return w == Wire::I8 || w == Wire::I16 || w == Wire::I32 || w == Wire::I64;
}

}  // namespace net::layout
