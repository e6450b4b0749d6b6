/*
 * Moves commands between the battle and the relay: CollectInput reads a stored frame and
 * AfterRunCmd later releases it, so a frame has to be collected before it is released. Calls made
 * before BindSource do nothing.
 */
#include "battle/relay/BattleRelayInput.h"

#include <algorithm>

namespace BattleCore {

void BattleRelayInput::BindSource(BattleClient& client, RelayFrameDataSet& source) {
    m_client = &client;
    m_source = &source;
}

void BattleRelayInput::AddInputCmd(const BattleFrameCmd& cmd, uint64_t /*playerID*/) {
    if (m_client) m_client->SendFrameCmdData(cmd);
}

void BattleRelayInput::LateUpdate() {
    if (m_client && m_context && m_context->HasBattleProcessFinish()) {
        m_client->Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_BATTLE_FIN);
    }
}

void BattleRelayInput::CollectInput(uint32_t frameId) {
    if (!m_source) return;
    const CSRelaySyncOneFrameData* frame = m_source->GetFrameData(frameId);
    if (!frame) return;
    // Both counts arrive with the data, so each is capped by its array's size: a count of 12 over
    // 10 slots reads 10.
    const size_t players = std::min<size_t>(frame->PlayerCount, frame->PlayerFrameData.size());
    for (size_t i = 0; i < players; ++i) {
        const CSRelayOnePlayerFrameCmd& entry = frame->PlayerFrameData[i];
        const size_t cmds = std::min<size_t>(entry.FrameCmdCount, entry.FrameCmdData.size());
        for (size_t k = 0; k < cmds; ++k) AddCmdData(entry.FrameCmdData[k], entry.PlayerID);
    }
}

void BattleRelayInput::AfterRunCmd(uint32_t frameId) {
    if (m_source) m_source->EndFrame(frameId);
}

}  // namespace BattleCore
