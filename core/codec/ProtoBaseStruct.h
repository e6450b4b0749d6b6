#pragma once

#include <cstdint>

#include "core/codec/PbError.h"
#include "core/codec/PbPrintBuf.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace ProtoBase {

// The interface of every generated protocol and config record. Fields travel
// in declaration order with no tags, lengths or padding; reader and writer
// must agree on the declaration. The generator (scripts/gen/cpp.py) writes
// the checks: a variable array's count right after it travels (negative -6,
// above the maximum -7), a presence byte (2 or more -7), a union's selected
// member (absent on pack -22, created on unpack, an unknown selector does
// nothing); the first non-zero code stops the record. `cutVer` is handed on
// to contained records and compared by none.
class ProtoBaseStruct {
public:
    virtual ~ProtoBaseStruct() = default;

    // Back to the initial state: declared defaults set, contained records,
    // array slots and selected union members created.
    virtual void create() = 0;
    virtual int32_t pack(PbWriteBuf& destBuf, uint32_t cutVer, PbStack& stack) = 0;
    virtual int32_t unpack(PbReadBuf& srcBuf, uint32_t cutVer, PbStack& stack) = 0;
    virtual int32_t print(PbPrintBuf& destBuf, int32_t indent, uint32_t separator) = 0;

protected:
    ProtoBaseStruct() = default;
    ProtoBaseStruct(const ProtoBaseStruct&) = default;
    ProtoBaseStruct& operator=(const ProtoBaseStruct&) = default;
};

// The same interface for the framework's own records (the security head, the
// reliable-UDP records, the framework's text and colour configs).
class BProtoBaseStruct {
public:
    virtual ~BProtoBaseStruct() = default;

    virtual void create() = 0;
    virtual int32_t pack(PbWriteBuf& destBuf, uint32_t cutVer, PbStack& stack) = 0;
    virtual int32_t unpack(PbReadBuf& srcBuf, uint32_t cutVer, PbStack& stack) = 0;
    virtual int32_t print(PbPrintBuf& destBuf, int32_t indent, uint32_t separator) = 0;

protected:
    BProtoBaseStruct() = default;
    BProtoBaseStruct(const BProtoBaseStruct&) = default;
    BProtoBaseStruct& operator=(const BProtoBaseStruct&) = default;
};

}  // namespace ProtoBase
