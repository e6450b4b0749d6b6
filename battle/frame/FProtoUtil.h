#pragma once

// Record helpers of the battle: builders of frame commands and relay packages, the codec result
// check, deep copies, and the buffers battle code packs records into (one set per battle).

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/input/FrameCmdUtil.h"
#include "battle/schema/CSRelayPkg.h"
#include "battle/schema/FrameCmd.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace BattleCore {

class FProtoUtil {
public:
    static constexpr int32_t kWriteBufSize = 1048576;

    static std::unique_ptr<BattleFrameCmd> BuildFrameCmdData(FrameCmdType cmdType) {
        return BattleCore::BuildFrameCmdData(cmdType);
    }
    // A package whose head has magic 66 and the command, and whose body member is created.
    static std::unique_ptr<CSRelayPkg> CreateRelayPkg(uint8_t cmd);
    // True when a codec result is a failure.
    static bool Check(int32_t errorType) { return errorType != 0; }

    // A deep copy through the codec and the shared buffers, `dest` made when none. Null when the
    // source does not pack or the bytes do not unpack (a GM text of 128 bytes or more, a count past
    // its array): such a record could not travel either, so callers drop it. `dest` is left as it was
    // when the pack fails. Not re-entrant: a record's own pack never copies.
    template <class T>
    T* Copy(const T& src, std::unique_ptr<T>& dest) {
        if (!dest) dest = std::make_unique<T>();
        return Copy(src, *dest);
    }
    template <class T>
    T* Copy(const T& src, T& dest) {
        ProtoBase::PbWriteBuf& writeBuf = WriteBuf();
        writeBuf.clearUsedData();
        // The codec's pack takes the record as writable; it only reads it.
        if (const_cast<T&>(src).pack(writeBuf, 0, m_stack) != 0) return nullptr;
        m_readBuf.set(m_writeBytes.data(), writeBuf.getUsedSize());
        if (dest.unpack(m_readBuf, 0, m_stack) != 0) return nullptr;
        return &dest;
    }

    // The shared buffers, made on first use; packing into them must not be nested.
    ProtoBase::PbWriteBuf& WriteBuf();
    ProtoBase::PbReadBuf& ReadBuf() { return m_readBuf; }
    ProtoBase::PbStack& Stack() { return m_stack; }

private:
    ProtoBase::PbStack m_stack;
    std::vector<uint8_t> m_writeBytes;
    ProtoBase::PbWriteBuf m_writeBuf;
    ProtoBase::PbReadBuf m_readBuf;
};

}  // namespace BattleCore
