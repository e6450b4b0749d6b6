/*
 * Builds relay packages and sets up the battle's shared pack buffer.
 */
#include "battle/frame/FProtoUtil.h"

namespace BattleCore {

std::unique_ptr<CSRelayPkg> FProtoUtil::CreateRelayPkg(uint8_t cmd) {
    auto pkg = std::make_unique<CSRelayPkg>();
    pkg->Head.Cmd = cmd;
    pkg->create();
    return pkg;
}

ProtoBase::PbWriteBuf& FProtoUtil::WriteBuf() {
    // Sized only once, so the pointer handed to `m_writeBuf` stays valid.
    if (m_writeBytes.empty()) {
        m_writeBytes.resize(kWriteBufSize);
        m_writeBuf.set(m_writeBytes.data(), kWriteBufSize);
    }
    return m_writeBuf;
}

}  // namespace BattleCore
