#pragma once

// Record helpers of the battle: builders of frame commands and relay packages, the codec result
// check, deep copies, and the buffers battle code packs records into (one set per battle).

#include <cstdint>
#include <memory>
#include <type_traits>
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

    // A deep copy, `dest` made when none. Records hold plain values, so a field-by-field copy gives
    // what a pack and unpack through the codec would, also for the config records, which do not pack.
    template <class T>
    static T& Copy(const T& src, std::unique_ptr<T>& dest) {
        if (!dest) dest = std::make_unique<T>();
        CopyValue(*dest, src);
        return *dest;
    }

private:
    struct CopyVisitor {
        template <class X>
        void operator()(const char* /*name*/, X& dst, const X& src) {
            CopyValue(dst, src);
        }
        template <class X>
        void Union(const char* /*name*/, X& dst, const X& src, int64_t select) {
            src.CopyTo(select, dst);
        }
    };

    template <class X>
    static void CopyValue(X& dst, const X& src) {
        if constexpr (std::is_copy_assignable_v<X>) {
            dst = src;
        } else if constexpr (requires { src.CopyTo(dst); }) {
            src.CopyTo(dst);
        } else if constexpr (requires { src.size(); src[0]; }) {
            for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i]);
        } else {
            X::VisitFieldPairs(dst, src, CopyVisitor{});
        }
    }

public:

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
