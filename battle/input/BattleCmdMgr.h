#pragma once

#include <cstdint>
#include <vector>

#include "battle/fixmath/TSVector.h"
#include "battle/input/BattleCmdRun.h"
#include "battle/input/IBattleCmdHost.h"
#include "battle/schema/FrameCmd.h"

namespace BattleCore {

// One battle player's commands of the current frame, as runs in arrival order.
class BattleCmdMgr {
public:
    // `playerID` is the player's 1-based index in the battle; 0 means no player.
    BattleCmdMgr(uint32_t playerID, IBattleCmdHost& context);
    BattleCmdMgr(const BattleCmdMgr&) = delete;
    BattleCmdMgr& operator=(const BattleCmdMgr&) = delete;

    uint32_t PlayerID() const { return m_playerID; }
    IBattleCmdHost& Context() const { return *m_context; }

    // Makes a run of the command (which the caller may reuse at once) and queues it; a command
    // without a run is dropped with a warning.
    void AddCmdData(const BattleFrameCmd& cmdData);
    // A touch run goes before the other runs of the frame, behind earlier touches: the input record
    // keeps a frame's touch apart and a replay runs it first, so live play runs it first too.
    void AddToCmdQueue(BattleCmdRun* run);
    // Runs every queued run in queue order for the player (none when it does not exist).
    void RunFrameCmd();
    // Clears every queued run, gives it back to its pool and empties the queue.
    void EndFrame();
    // Whether a touch at `newPos` differs enough from the last touch queued to be sent.
    bool CanAddTouchScreenCmd(const TSVector& newPos) const;

    const std::vector<BattleCmdRun*>& CmdList() const { return m_listCmd; }
    bool HasQueuedCmd(FrameCmdType type) const;
    const TSVector& LastTouchScreenPos() const { return m_lastTouchScreenPos; }

private:
    IBattleCmdHost* m_context;
    uint32_t m_playerID;
    std::vector<BattleCmdRun*> m_listCmd;  // runs belong to their pools
    // (X, unchanged, Y) of the last touch run queued; never reset.
    TSVector m_lastTouchScreenPos = TSVector::zero;
};

}  // namespace BattleCore
