#pragma once

#include <cstdint>

#include "battle/input/BattleInput.h"
#include "battle/relay/BattleClient.h"
#include "battle/relay/RelayFrameDataSet.h"

namespace BattleCore {

// Relay play: each frame's commands come from the relay's frame store; the local player's commands
// go to the relay client, and run when the server's frame brings them back to every client. A
// touch request makes no command in relay play.
class BattleRelayInput : public BattleRuntimeInput {
public:
    // Both are the host's and must outlive the battle.
    void BindSource(BattleClient& client, RelayFrameDataSet& source);

    // Sends the command to the relay; the role id is not used.
    void AddInputCmd(const BattleFrameCmd& cmd, uint64_t playerID) override;
    // Once the battle has processed its finish, leaves the room.
    void LateUpdate() override;

protected:
    // Every player entry of the frame, in order; the relay's player id is the battle player id.
    void CollectInput(uint32_t frameId) override;
    // The frame's runs hold their own copies: the frame goes back to the store.
    void AfterRunCmd(uint32_t frameId) override;

private:
    BattleClient* m_client = nullptr;
    RelayFrameDataSet* m_source = nullptr;
};

}  // namespace BattleCore
