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

    // A deep copy; the records are plain values, so a copy equals a pack and unpack through the codec.
    template <class T>
    static T& Copy(const T& src, std::unique_ptr<T>& dest) {
        if (!dest) dest = std::make_unique<T>();
        *dest = src;
        return *dest;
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
