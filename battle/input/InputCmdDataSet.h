#pragma once

// The battle's input record: every command that ran, per player and per frame, with the number of
// frames the battle ran. Its binary form goes to the game server, which replays the battle from it,
// and into battle record files, so every byte of it is fixed:
//
//   head      Version i32 (1), TotalRunFrameCount u32, PlayerCount u8
//   player    ActorID u32, FrameCount i32 (other commands, 0..500), NodeCount i32, NodeTotalSize i32,
//             FrameCount x (FrameID u32, command), then NodeTotalSize bytes of touch runs:
//             NodeCount x (StartFrame u32, FrameCount u16, FrameCount x (X i64, Y i64))
//
// Touch commands, one a frame while the player drags, are kept apart from the other commands and
// stored as runs of consecutive frames carrying only the two coordinates.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/schema/FrameCmd.h"
#include "battle/schema/RelayMacros.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace BattleCore {

class BattleCmdRun;

// The commands of one player in one frame.
class InputCmdFrameData {
public:
    explicit InputCmdFrameData(uint32_t frameId) : m_frameId(frameId) {}

    // A touch command goes to the touch slot, replacing an earlier one; any other is appended.
    void AddCmd(std::unique_ptr<BattleFrameCmd> cmd);

    uint32_t m_frameId;
    std::unique_ptr<BattleFrameCmd> m_touchScreenCmd;
    std::vector<std::unique_ptr<BattleFrameCmd>> m_listCmd;
};

// One player's part of the record: only frames with at least one command, in ascending frame id.
class InputCmdDataPlayerSet {
public:
    explicit InputCmdDataPlayerSet(uint32_t playerID) : m_playerID(playerID) {}

    uint32_t PlayerID() const { return m_playerID; }
    const std::deque<std::unique_ptr<InputCmdFrameData>>& FrameData() const { return m_frameData; }

    // Opens `frame`; its entry is made with the first command added.
    void BeginFrameInput(uint32_t frame);
    void EndFrameInput();
    // Adds a copy of the run's command (or of `cmd`) to the open frame.
    void AddCmd(const BattleCmdRun& run);
    void AddCmd(const BattleFrameCmd& cmd);

    // Removes and returns the first stored frame when its id is not greater than `frameId`.
    std::unique_ptr<InputCmdFrameData> PopFrameData(uint32_t frameId);
    // The commands of the last stored frame when it is `frameId`: its touch first, then the others,
    // as many as the snapshot's slots hold.
    void GetCurrStepInputData(uint32_t frameId, BattleStepFrameOnePlayer& out) const;
    // The last stored frame id plus one; 0 when empty.
    uint32_t TotalHasDataFrameCount() const;
    // Stored commands other than touches.
    int32_t OtherCmdCount() const;
    // Upper bound of the bytes ToSerializeData writes.
    size_t SerializeSizeBound() const;

    // False on any codec failure and, with an error, when the player holds more other commands
    // than the record can carry. `scratch` holds the player record while it is written.
    bool ToSerializeData(ProtoBase::PbWriteBuf& writeBuff, ProtoBase::PbStack& stack, InputFrameOnePlayerData& scratch,
                         int32_t& nodeCount);
    // Strict: false, with an error, when the data ends inside the player, when the touch runs do not
    // fill exactly NodeTotalSize bytes or when they do not ascend without overlap.
    bool FromSerilizeData(ProtoBase::PbReadBuf& readBuff, ProtoBase::PbStack& stack, InputFrameOnePlayerData& scratch);

    bool Compare(const InputCmdDataPlayerSet& other) const;

private:
    InputCmdFrameData& OpenFrame();
    bool SerializePersistentData(ProtoBase::PbWriteBuf& writeBuff, ProtoBase::PbStack& stack,
                                 InputPersistentFrameHead& head);
    bool DeserializePersistentData(ProtoBase::PbReadBuf& readBuff, ProtoBase::PbStack& stack,
                                   const InputPersistentFrameHead& head);
    InputCmdFrameData& FindOrCreateFrameData(uint32_t frameId);

    uint32_t m_playerID;
    std::deque<std::unique_ptr<InputCmdFrameData>> m_frameData;
    uint32_t m_currFrameId = 0;
    InputCmdFrameData* m_currFrame = nullptr;
};

class InputCmdDataSet {
public:
    static constexpr int32_t kVersion = 1;

    InputCmdDataSet();
    ~InputCmdDataSet();
    InputCmdDataSet(const InputCmdDataSet&) = delete;
    InputCmdDataSet& operator=(const InputCmdDataSet&) = delete;

    uint32_t TotalRunFrameCount() const { return m_runTotalFrameCount; }
    void SetTotalRunFrameCount(uint32_t count) { m_runTotalFrameCount = count; }
    const std::vector<std::unique_ptr<InputCmdDataPlayerSet>>& AllPlayerSet() const { return m_allPlayerSet; }

    // Makes the player's set current (appending it on first use) and opens `frame` on it.
    void BeginFrameInput(uint32_t frame, uint32_t playerID);
    // Adds to the current player set; nothing between players.
    void AddCmd(const BattleCmdRun& run);
    void EndFrameInput();

    // Upper bound of the bytes ToSerilizeData writes, for sizing its buffer.
    size_t SerilizeSizeBound() const;
    // Writes the record; false on a codec failure (a buffer too small) or, with an error naming the
    // player, when a player holds more than GetMaxFrameCmdCnt() other commands: the server replays
    // the record, so it is never cut short.
    bool ToSerilizeData(ProtoBase::PbWriteBuf& writeBuff);
    // Reads a record strictly (see InputCmdDataPlayerSet::FromSerilizeData). On failure the player
    // sets read before the failing one stay.
    bool FromSerilizeData(ProtoBase::PbReadBuf& readBuff);
    // Packs the one-frame snapshot of `frameId` for the step debugger. A record of more than two
    // players fills the two slots, logs an error and packs nothing (false).
    bool GetCurrStepSerilizeData(uint32_t frameId, ProtoBase::PbWriteBuf& writeBuff);

    bool Compare(const InputCmdDataSet& next) const;
    // Per player set, the number of other commands.
    std::vector<int32_t> GetFrameDataCnt() const;
    static int32_t GetMaxFrameCmdCnt() { return netMacros::MAXOTHERFRAMECMDCOUNT; }

private:
    std::vector<std::unique_ptr<InputCmdDataPlayerSet>> m_allPlayerSet;
    uint32_t m_runTotalFrameCount = 0;
    uint32_t m_currFrameId = 0;
    InputCmdDataPlayerSet* m_currPlayerSet = nullptr;
    std::unique_ptr<BattleStepFrameInputData> m_stepFrameInputData;
    ProtoBase::PbStack m_stack;
};

// Whether two commands carry the same type and the same values, field by field as the record's
// comparison reads them.
bool CompareFrameCmd(const BattleFrameCmd& a, const BattleFrameCmd& b);

}  // namespace BattleCore
