/*
 * Keeps the commands of a battle by player and frame, turns them into bytes and back, and hands
 * them out again for replay or as a snapshot of one step. Recording goes through BeginFrameInput,
 * AddCmd and EndFrameInput, once per player and frame. In the bytes, a player's other commands
 * form a flat list with frame ids, followed by the touches, packed as runs of consecutive frames.
 * Popping, searching and run building all rely on one rule: a player's frames are sorted by rising
 * id, without duplicates.
 */
#include "battle/input/InputCmdDataSet.h"

#include <algorithm>
#include <limits>

#include "battle/input/BattleCmdRun.h"
#include "battle/input/FrameCmdUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using ProtoBase::PbReadBuf;
using ProtoBase::PbStack;
using ProtoBase::PbWriteBuf;
using WukGame::BLogger;

namespace {

constexpr uint8_t kTouchType = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
constexpr int32_t kPlayerFixedSize = 16;  // ActorID, FrameCount, NodeCount, NodeTotalSize
// Packed size of InputFrameSaveData: version, total run frame count and player count.
constexpr int32_t kHeadSize = 9;
// The start frame takes 4 bytes and the frame count 2, so the count sits at offset 4, where
// closeNode writes it.
constexpr int32_t kNodeHeadSize = 6;
// Two raw 64-bit coordinates.
constexpr int32_t kTouchFrameSize = 16;
// A run's length is stored in 16 bits, so a longer stretch is split: 70000 touched frames become
// runs of 65535 and 4465.
constexpr uint16_t kMaxNodeFrames = std::numeric_limits<uint16_t>::max();

// Both members absent compare equal; one absent does not.
template <class T, class Same>
bool SameMember(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b, Same same) {
    if (!a || !b) return !a && !b;
    return same(*a, *b);
}

}  // namespace

// Compares type first, then the payload member of that type. Two commands of an unknown type count
// as different even when they are identical, so a record holding one does not equal its own copy.
bool CompareFrameCmd(const BattleFrameCmd& a, const BattleFrameCmd& b) {
    if (a.Type != b.Type) return false;
    const BattleFrameData& x = a.Data;
    const BattleFrameData& y = b.Data;
    switch (static_cast<FrameCmdType>(a.Type)) {
        case FrameCmdType::FRAME_CMD_GM:
            return SameMember(x.Gm, y.Gm, [](auto& p, auto& q) { return p.GmString == q.GmString; });
        case FrameCmdType::FRAME_CMD_RELIVE:
            return SameMember(x.Relive, y.Relive, [](auto& p, auto& q) { return p.HeroId == q.HeroId; });
        case FrameCmdType::FRAME_CMD_SELECT_HERO:
            return SameMember(x.SelectHero, y.SelectHero, [](auto& p, auto& q) { return p.HeroId == q.HeroId; });
        case FrameCmdType::FRAME_CMD_UPGRAED_HERO:
            return SameMember(x.UpgradeHero, y.UpgradeHero, [](auto& p, auto& q) { return p.HeroId == q.HeroId; });
        case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL:
            return SameMember(x.SelectRandomSkill, y.SelectRandomSkill, [](auto& p, auto& q) {
                return p.EventGID == q.EventGID && p.SkillIdx == q.SkillIdx && p.Type == q.Type;
            });
        case FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL:
            return SameMember(x.LearnAllRandomSkill, y.LearnAllRandomSkill,
                              [](auto& p, auto& q) { return p.EventGID == q.EventGID; });
        case FrameCmdType::FRAME_CMD_RERAND_GPSKILL:
            // The re-roll compares its kind only.
            return SameMember(x.ReRandGPSkill, y.ReRandGPSkill,
                              [](auto& p, auto& q) { return p.ReRandomType == q.ReRandomType; });
        case FrameCmdType::FRAME_CMD_USE_BATTLE_PROP:
            return SameMember(x.UseBattleProp, y.UseBattleProp, [](auto& p, auto& q) {
                return p.PropID == q.PropID && p.ItemId == q.ItemId && p.GpSkillID == q.GpSkillID;
            });
        case FrameCmdType::FRAME_CMD_GET_BATTLE_PROP:
            return SameMember(x.GetBattleProp, y.GetBattleProp, [](auto& p, auto& q) {
                return p.ItemId == q.ItemId && p.ItemType == q.ItemType && p.ItemCnt == q.ItemCnt;
            });
        case FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP:
            return SameMember(x.AddBattleProp, y.AddBattleProp, [](auto& p, auto& q) {
                return p.ItemId == q.ItemId && p.ItemType == q.ItemType && p.ItemCnt == q.ItemCnt;
            });
        case FrameCmdType::FRAME_CMD_TOUCH_SCREEN:
            return SameMember(x.TouchScreen, y.TouchScreen, [](auto& p, auto& q) { return p.X == q.X && p.Y == q.Y; });
        case FrameCmdType::FRAME_CMD_AUTO_ATK_STATE:
            return SameMember(x.AutoAtk, y.AutoAtk, [](auto& p, auto& q) { return p.AutoAtkState == q.AutoAtkState; });
        case FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM:
            return SameMember(x.ClickDropItem, y.ClickDropItem,
                              [](auto& p, auto& q) { return p.ItemType == q.ItemType; });
    }
    // Records come from files: an unknown type is reported, not raised.
    BLogger::Error("not support cmd: {0}", a.Type);
    return false;
}

// ---- InputCmdFrameData

void InputCmdFrameData::AddCmd(std::unique_ptr<BattleFrameCmd> cmd) {
    // A frame has one touch slot, so a later touch in the same frame replaces the earlier one.
    // Other commands keep the order in which they were added.
    if (cmd->Type == kTouchType) {
        m_touchScreenCmd = std::move(cmd);
    } else {
        m_listCmd.push_back(std::move(cmd));
    }
}

// ---- InputCmdDataPlayerSet

void InputCmdDataPlayerSet::BeginFrameInput(uint32_t frame) {
    m_currFrameId = frame;
    m_currFrame = nullptr;
}

void InputCmdDataPlayerSet::EndFrameInput() {
    m_currFrame = nullptr;
    m_currFrameId = 0;
}

InputCmdFrameData& InputCmdDataPlayerSet::OpenFrame() {
    if (!m_currFrame) {
        m_frameData.push_back(std::make_unique<InputCmdFrameData>(m_currFrameId));
        // The frame is owned through a unique_ptr, so this pointer stays good when the container
        // moves its elements.
        m_currFrame = m_frameData.back().get();
    }
    return *m_currFrame;
}

void InputCmdDataPlayerSet::AddCmd(const BattleCmdRun& run) {
    auto cmd = std::make_unique<BattleFrameCmd>();
    // Packing comes before OpenFrame, so a command that fails leaves no empty frame behind. The
    // rest of the frame is still recorded.
    if (!run.PackData(*cmd)) {
        BLogger::Error("battle cmd {0} could not be recorded", run.CmdType());
        return;
    }
    OpenFrame().AddCmd(std::move(cmd));
}

void InputCmdDataPlayerSet::AddCmd(const BattleFrameCmd& cmd) {
    auto copy = std::make_unique<BattleFrameCmd>();
    cmd.CopyTo(*copy);
    OpenFrame().AddCmd(std::move(copy));
}

// Looks at the front frame alone and hands it over once its id is reached. With frames 3 and 7
// stored, calls for 1 and 2 return nullptr, 3 returns the first, 4 to 6 return nullptr again.
// Callers should therefore ask for every frame in rising order.
std::unique_ptr<InputCmdFrameData> InputCmdDataPlayerSet::PopFrameData(uint32_t frameId) {
    if (m_frameData.empty() || m_frameData.front()->m_frameId > frameId) return nullptr;
    std::unique_ptr<InputCmdFrameData> frame = std::move(m_frameData.front());
    m_frameData.pop_front();
    // The caller owns the frame now and may free it, so recording must not go on writing to it.
    if (m_currFrame == frame.get()) m_currFrame = nullptr;
    return frame;
}

void InputCmdDataPlayerSet::GetCurrStepInputData(uint32_t frameId, BattleStepFrameOnePlayer& out) const {
    out.ActorID = m_playerID;
    // The output is reused from step to step; without the reset an idle player would repeat the
    // commands of an earlier step.
    out.CmdCount = 0;
    // Only the newest frame is looked at, so a snapshot can be taken of the frame just recorded
    // but not of an older one.
    if (m_frameData.empty() || m_frameData.back()->m_frameId != frameId) return;
    const InputCmdFrameData& frame = *m_frameData.back();
    const int32_t slots = static_cast<int32_t>(out.CmdData.size());
    int32_t count = 0;
    // The touch takes the first slot, which keeps it ahead of the others when the list has to be
    // cut. With 4 slots, a touch and 5 other commands, the touch and the first 3 others go out.
    if (frame.m_touchScreenCmd) frame.m_touchScreenCmd->CopyTo(out.CmdData[count++]);
    if (count + static_cast<int32_t>(frame.m_listCmd.size()) > slots) {
        BLogger::Warning("CopyCmd fail. maxCmdCnt:{0}. curCmdCnt:{1}", slots, frame.m_listCmd.size());
    }
    for (const auto& cmd : frame.m_listCmd) {
        if (count >= slots) break;
        cmd->CopyTo(out.CmdData[count++]);
    }
    out.CmdCount = count;
}

uint32_t InputCmdDataPlayerSet::TotalHasDataFrameCount() const {
    // Derived from the last id, so gaps count too: frames 3 and 7 give 8, not 2.
    return m_frameData.empty() ? 0 : m_frameData.back()->m_frameId + 1;
}

int32_t InputCmdDataPlayerSet::OtherCmdCount() const {
    size_t count = 0;
    for (const auto& frame : m_frameData) count += frame->m_listCmd.size();
    // The cap keeps the cast from turning negative, which would slip past the limit check in
    // ToSerializeData.
    return static_cast<int32_t>(std::min<size_t>(count, std::numeric_limits<int32_t>::max()));
}

// An upper bound for the buffer, not the exact size, as each touch is counted as if it opened its
// own run. Ten touches in consecutive frames are bounded by 16 + 10 * 22 = 236 bytes but take 16 +
// 6 + 160 = 182.
size_t InputCmdDataPlayerSet::SerializeSizeBound() const {
    size_t size = kPlayerFixedSize;
    for (const auto& frame : m_frameData) {
        for (const auto& cmd : frame->m_listCmd) size += 4 + static_cast<size_t>(FrameCmdReadSize(*cmd));
        // A node head per touch frame at most.
        if (frame->m_touchScreenCmd) size += kNodeHeadSize + kTouchFrameSize;
    }
    return size;
}

// Packs the fixed part and the other commands first, then the touches, and finally patches the
// touch head. When it returns false the buffer may already hold part of the player, so the output
// has to be discarded.
bool InputCmdDataPlayerSet::ToSerializeData(PbWriteBuf& writeBuff, PbStack& stack, InputFrameOnePlayerData& scratch,
                                            int32_t& nodeCount) {
    const int32_t otherCount = OtherCmdCount();
    if (otherCount > netMacros::MAXOTHERFRAMECMDCOUNT) {
        // Cutting the list would make the server's replay differ from the battle.
        BLogger::Error("input record: player {0} has {1} commands other than touches, at most {2} fit", m_playerID,
                       otherCount, netMacros::MAXOTHERFRAMECMDCOUNT);
        return false;
    }
    // The scratch still holds the previous player's commands; FrameCount limits what is packed to
    // the entries filled below.
    scratch.ActorID = m_playerID;
    scratch.FrameCount = otherCount;
    scratch.TouchScreenFrameHead.NodeCount = 0;
    scratch.TouchScreenFrameHead.NodeTotalSize = 0;
    size_t i = 0;
    for (const auto& frame : m_frameData) {
        for (const auto& cmd : frame->m_listCmd) {
            // Each command carries its own frame id because the list is flat. Reading uses it to
            // group the commands by frame again.
            scratch.FrameData[i].FrameID = frame->m_frameId;
            cmd->CopyTo(scratch.FrameData[i].CmdData);
            ++i;
        }
    }

    // Other data may already precede this player in the buffer, so the offsets below count from
    // here.
    const int32_t start = writeBuff.getUsedSize();
    if (scratch.pack(writeBuff, 0, stack) != 0) return false;
    InputPersistentFrameHead head;
    if (!SerializePersistentData(writeBuff, stack, head)) return false;
    // The head now known, written over the zeros packed before the node area.
    if (writeBuff.writeInt32(head.NodeCount, start + 8) != 0) return false;
    if (writeBuff.writeInt32(head.NodeTotalSize, start + 12) != 0) return false;
    nodeCount = head.NodeCount;
    return true;
}

// Writes the touches as runs: a start frame and a count, then one position per frame. Touches in
// frames 5, 6, 7 and 10 make the runs (5, 3) and (10, 1), so NodeCount is 2 and NodeTotalSize is 2
// * 6 + 4 * 16 = 76.
bool InputCmdDataPlayerSet::SerializePersistentData(PbWriteBuf& writeBuff, PbStack& stack,
                                                    InputPersistentFrameHead& head) {
    const int32_t start = writeBuff.getUsedSize();
    head.NodeCount = 0;
    InputPersistentFrameNode node;
    int32_t nodePos = -1;  // -1: no node open
    // Ends the open run by writing its final length over the 1 packed when it was opened. With no
    // run open there is nothing to do, and that counts as success.
    const auto closeNode = [&]() {
        if (nodePos < 0) return true;
        if (writeBuff.writeUInt16(node.FrameCount, nodePos + 4) != 0) return false;
        ++head.NodeCount;
        return true;
    };

    for (const auto& frame : m_frameData) {
        const BattleFrameCmd* touch = frame->m_touchScreenCmd.get();
        // A frame without a touch breaks the run simply because its id is missing: touches in 5
        // and 7 with only a select in 6 make two runs.
        if (!touch) continue;
        if (!touch->Data.TouchScreen) {
            BLogger::Error("input record: touch of frame {0} has no position", frame->m_frameId);
            return false;
        }
        // Start plus count is the next frame the run would cover. For a run from 5 with 2 frames
        // that is 7, so frame 7 extends it, while frame 10 opens a new one after 7 is taken. The
        // sum is 64 bits wide so that it cannot wrap near the highest frame id.
        const bool follows = nodePos >= 0 && node.FrameCount < kMaxNodeFrames &&
                             static_cast<uint64_t>(node.StartFrame) + node.FrameCount >= frame->m_frameId;
        if (follows) {
            ++node.FrameCount;
        } else {
            // Must come before node and nodePos are overwritten, since closing writes the old
            // run's length at the old place.
            if (!closeNode()) return false;
            node.StartFrame = frame->m_frameId;
            node.FrameCount = 1;
            nodePos = writeBuff.getUsedSize();
            if (node.pack(writeBuff, 0, stack) != 0) return false;
        }
        // Raw values keep the positions bit for bit, so a replay computes with the same numbers as
        // the battle did.
        if (writeBuff.writeInt64(touch->Data.TouchScreen->X.RawValue()) != 0) return false;
        if (writeBuff.writeInt64(touch->Data.TouchScreen->Y.RawValue()) != 0) return false;
    }
    // The last run has no successor to close it; without this call its length would stay 1 and
    // NodeCount would be one short.
    if (!closeNode()) return false;
    head.NodeTotalSize = writeBuff.getUsedSize() - start;
    return true;
}

// Rebuilds one player in two passes: the touches are appended in rising frame order, then the
// other commands are sorted in from the scratch. On false the set may be partly filled and is not
// to be used; InputCmdDataSet drops it.
bool InputCmdDataPlayerSet::FromSerilizeData(PbReadBuf& readBuff, PbStack& stack, InputFrameOnePlayerData& scratch) {
    m_frameData.clear();
    m_currFrame = nullptr;
    const int32_t start = readBuff.getUsedSize();
    // Checked up front because numbers missing from the data would read as zeros and look like an
    // idle player.
    if (readBuff.getLeftSize() < kPlayerFixedSize) {
        BLogger::Error("input record: data ends inside a player head");
        return false;
    }
    const int32_t ret = scratch.unpack(readBuff, 0, stack);
    if (ret != 0) {
        BLogger::Error("input record: player data unreadable: {0}", ret);
        return false;
    }
    m_playerID = scratch.ActorID;

    // A number read past the end reads as 0 without failing: only the bytes consumed show it.
    int64_t expected = kPlayerFixedSize;
    // The fixed part plus, per command, a 4-byte frame id and the command itself: a single hero
    // select gives 16 + 4 + 5 = 25.
    for (int32_t i = 0; i < scratch.FrameCount; ++i) expected += 4 + FrameCmdReadSize(scratch.FrameData[i].CmdData);
    if (readBuff.getUsedSize() - start != expected) {
        BLogger::Error("input record: data of player {0} ends inside its commands", m_playerID);
        return false;
    }

    const InputPersistentFrameHead& head = scratch.TouchScreenFrameHead;
    // These values come from the data and are checked before use: the size fixes where the touch
    // area ends, and knowing that it fits the remaining bytes keeps that end inside the buffer.
    if (head.NodeCount < 0 || head.NodeTotalSize < 0 || readBuff.getLeftSize() < head.NodeTotalSize) {
        BLogger::Error("input record: touch area of player {0} ({1} runs, {2} bytes) does not fit the data",
                       m_playerID, head.NodeCount, head.NodeTotalSize);
        return false;
    }
    // Has to precede the loop below: it appends at the back without searching, which keeps the
    // order only while the list holds nothing else.
    if (!DeserializePersistentData(readBuff, stack, head)) return false;

    for (int32_t i = 0; i < scratch.FrameCount; ++i) {
        const BattleOtherFrameCmd& other = scratch.FrameData[i];
        // Joins the touch already read for that frame, or creates the frame in its sorted place.
        InputCmdFrameData& frame = FindOrCreateFrameData(other.FrameID);
        auto copy = std::make_unique<BattleFrameCmd>();
        other.CmdData.CopyTo(*copy);
        frame.AddCmd(std::move(copy));
    }
    return true;
}

// Reads run after run and checks each before any frame is made from it. After a run of 3 from
// frame 5, nextFree is 8: a run starting at 7 is refused, one at 8 accepted, as happens when a
// long stretch was split. The runs must fill the area exactly.
bool InputCmdDataPlayerSet::DeserializePersistentData(PbReadBuf& readBuff, PbStack& stack,
                                                      const InputPersistentFrameHead& head) {
    const int32_t end = readBuff.getUsedSize() + head.NodeTotalSize;
    uint64_t nextFree = 0;  // first frame id a following run may start at
    InputPersistentFrameNode node;
    for (int32_t n = 0; n < head.NodeCount; ++n) {
        if (end - readBuff.getUsedSize() < kNodeHeadSize) {
            BLogger::Error("input record: touch run {0} of player {1} lies outside its area", n, m_playerID);
            return false;
        }
        if (node.unpack(readBuff, 0, stack) != 0) return false;
        // Computed in 64 bits so that a run reaching past the highest 32-bit frame id is noticed
        // instead of wrapping to low ids. A count of 0 makes this value meaningless, which is why
        // the next test rejects it first.
        const uint64_t last = static_cast<uint64_t>(node.StartFrame) + node.FrameCount - 1;
        if (node.FrameCount == 0 || node.StartFrame < nextFree || last > std::numeric_limits<uint32_t>::max()) {
            BLogger::Error("input record: touch run {0} of player {1} (frame {2}, {3} frames) is out of order", n,
                           m_playerID, node.StartFrame, node.FrameCount);
            return false;
        }
        // Covers all positions of the run at once, so the reads in the loop need no check of their
        // own.
        if (end - readBuff.getUsedSize() < static_cast<int64_t>(node.FrameCount) * kTouchFrameSize) {
            BLogger::Error("input record: touches of run {0} of player {1} lie outside its area", n, m_playerID);
            return false;
        }
        for (uint32_t j = 0; j < node.FrameCount; ++j) {
            int64_t x = 0;
            int64_t y = 0;
            readBuff.readInt64(x);
            readBuff.readInt64(y);
            auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
            cmd->Data.TouchScreen->X = FP::FromRaw(x);
            cmd->Data.TouchScreen->Y = FP::FromRaw(y);
            auto frame = std::make_unique<InputCmdFrameData>(node.StartFrame + j);
            frame->m_touchScreenCmd = std::move(cmd);
            m_frameData.push_back(std::move(frame));
        }
        nextFree = last + 1;
    }
    // Leftover bytes are an error as well: the next player is read from the current position and
    // would start in the wrong place.
    if (readBuff.getUsedSize() != end) {
        BLogger::Error("input record: touch area of player {0} holds {1} bytes beyond its runs", m_playerID,
                       end - readBuff.getUsedSize());
        return false;
    }
    return true;
}

// The binary search needs the sorted list and gives the first frame not below the id. With frames
// 3 and 7 stored, asking for 5 inserts between them, so the order holds. The reference stays valid
// after later inserts, since the list stores pointers.
InputCmdFrameData& InputCmdDataPlayerSet::FindOrCreateFrameData(uint32_t frameId) {
    const auto it = std::lower_bound(m_frameData.begin(), m_frameData.end(), frameId,
                                     [](const auto& frame, uint32_t id) { return frame->m_frameId < id; });
    if (it != m_frameData.end() && (*it)->m_frameId == frameId) return **it;
    return **m_frameData.insert(it, std::make_unique<InputCmdFrameData>(frameId));
}

// Compares frame by frame, position by position. Player ids are not looked at.
bool InputCmdDataPlayerSet::Compare(const InputCmdDataPlayerSet& other) const {
    if (m_frameData.size() != other.m_frameData.size()) return false;
    for (size_t i = 0; i < m_frameData.size(); ++i) {
        const InputCmdFrameData& a = *m_frameData[i];
        const InputCmdFrameData& b = *other.m_frameData[i];
        if (a.m_frameId != b.m_frameId) return false;
        // The negations compare presence only, so after this line both frames have a touch or
        // neither has.
        if (!a.m_touchScreenCmd != !b.m_touchScreenCmd) return false;
        if (a.m_touchScreenCmd && !CompareFrameCmd(*a.m_touchScreenCmd, *b.m_touchScreenCmd)) return false;
        if (a.m_listCmd.size() != b.m_listCmd.size()) return false;
        for (size_t k = 0; k < a.m_listCmd.size(); ++k) {
            if (!CompareFrameCmd(*a.m_listCmd[k], *b.m_listCmd[k])) return false;
        }
    }
    return true;
}

// ---- InputCmdDataSet

InputCmdDataSet::InputCmdDataSet() : m_stepFrameInputData(std::make_unique<BattleStepFrameInputData>()) {}
InputCmdDataSet::~InputCmdDataSet() = default;

// A player gets its set on first sight, so the sets stand in order of first appearance, and that
// order goes into the bytes. Later frames must find the same set again by player id.
void InputCmdDataSet::BeginFrameInput(uint32_t frame, uint32_t playerID) {
    m_currFrameId = frame;
    auto it = std::find_if(m_allPlayerSet.begin(), m_allPlayerSet.end(),
                           [playerID](const auto& set) { return set->PlayerID() == playerID; });
    if (it == m_allPlayerSet.end()) {
        m_allPlayerSet.push_back(std::make_unique<InputCmdDataPlayerSet>(playerID));
        // Adding an element invalidates the iterator, so it is set anew to the last one.
        it = m_allPlayerSet.end() - 1;
    }
    m_currPlayerSet = it->get();
    m_currPlayerSet->BeginFrameInput(frame);
}

void InputCmdDataSet::AddCmd(const BattleCmdRun& run) {
    // Outside a begin and end pair there is no current player, and the command is ignored without
    // a message.
    if (m_currPlayerSet) m_currPlayerSet->AddCmd(run);
}

void InputCmdDataSet::EndFrameInput() {
    if (m_currPlayerSet) m_currPlayerSet->EndFrameInput();
    m_currPlayerSet = nullptr;
}

size_t InputCmdDataSet::SerilizeSizeBound() const {
    size_t size = kHeadSize;
    for (const auto& set : m_allPlayerSet) size += set->SerializeSizeBound();
    return size;
}

// Writes the head and then the players in set order. Size the buffer with SerilizeSizeBound first.
// After false it may hold the beginning of a record, which must not be stored.
bool InputCmdDataSet::ToSerilizeData(PbWriteBuf& writeBuff) {
    const int32_t start = writeBuff.getUsedSize();
    InputFrameSaveData head;
    head.Version = kVersion;
    head.TotalRunFrameCount = m_runTotalFrameCount;
    head.PlayerCount = static_cast<uint8_t>(m_allPlayerSet.size());
    // The count is stored in one byte, where 256 players would become 0. The test comes before the
    // head is packed, so nothing is written in that case.
    if (m_allPlayerSet.size() > std::numeric_limits<uint8_t>::max()) {
        BLogger::Error("input record: {0} players, at most 255 fit", m_allPlayerSet.size());
        return false;
    }
    if (head.pack(writeBuff, 0, m_stack) != 0) return false;

    // One scratch serves all players in turn; each overwrites the entries it needs.
    auto scratch = std::make_unique<InputFrameOnePlayerData>();
    int32_t otherCount = 0;
    int32_t nodeCount = 0;
    for (const auto& set : m_allPlayerSet) {
        int32_t nodes = 0;
        if (!set->ToSerializeData(writeBuff, m_stack, *scratch, nodes)) return false;
        otherCount += set->OtherCmdCount();
        // Adds up touch runs, not single touches: touches in frames 5, 6 and 7 count once.
        nodeCount += nodes;
    }
    BLogger::Info("RunFrame:{0} totalOtherCmdCnt:{1} totalTouchScreenCmdCnt{2}  size: {3}", m_runTotalFrameCount,
                  otherCount, nodeCount, writeBuff.getUsedSize() - start);
    return true;
}

// Replaces the whole content, which is dropped before the first check. After false the set can
// hold the players read before the error, so it is not fit for a replay.
bool InputCmdDataSet::FromSerilizeData(PbReadBuf& readBuff) {
    m_allPlayerSet.clear();
    m_currPlayerSet = nullptr;
    if (readBuff.getLeftSize() < kHeadSize) {
        BLogger::Error("input record: data ends inside the head");
        return false;
    }
    InputFrameSaveData head;
    if (head.unpack(readBuff, 0, m_stack) != 0) return false;
    m_currFrameId = 0;
    m_runTotalFrameCount = head.TotalRunFrameCount;

    auto scratch = std::make_unique<InputFrameOnePlayerData>();
    for (uint32_t i = 0; i < head.PlayerCount; ++i) {
        // The 0 is replaced by the stored player id while reading. The set joins the list only
        // when it was read completely.
        auto set = std::make_unique<InputCmdDataPlayerSet>(0);
        if (!set->FromSerilizeData(readBuff, m_stack, *scratch)) return false;
        m_allPlayerSet.push_back(std::move(set));
    }
    return true;
}

// Packs the frame just recorded into a reused snapshot object. The snapshot takes its id from the
// last BeginFrameInput and its commands from frameId, so both should name the same frame. With
// more players than slots it fails before anything is written.
bool InputCmdDataSet::GetCurrStepSerilizeData(uint32_t frameId, PbWriteBuf& writeBuff) {
    BattleStepFrameInputData& step = *m_stepFrameInputData;
    step.FrameID = m_currFrameId;
    const size_t slots = step.PlayerData.size();
    for (size_t i = 0; i < m_allPlayerSet.size() && i < slots; ++i) {
        m_allPlayerSet[i]->GetCurrStepInputData(frameId, step.PlayerData[i]);
    }
    if (m_allPlayerSet.size() > slots) {
        BLogger::Error("step snapshot holds {0} players, the battle has {1}", slots, m_allPlayerSet.size());
        return false;
    }
    step.PlayerCount = static_cast<uint8_t>(m_allPlayerSet.size());
    return step.pack(writeBuff, 0, m_stack) == 0;
}

// Players are matched by position, so both records must have met them in the same order. The total
// run frame count is not compared.
bool InputCmdDataSet::Compare(const InputCmdDataSet& next) const {
    if (m_allPlayerSet.size() != next.m_allPlayerSet.size()) return false;
    for (size_t i = 0; i < m_allPlayerSet.size(); ++i) {
        if (!m_allPlayerSet[i]->Compare(*next.m_allPlayerSet[i])) return false;
    }
    return true;
}

// One number per player in set order. Touches are left out, so a player who only touched the
// screen shows 0.
std::vector<int32_t> InputCmdDataSet::GetFrameDataCnt() const {
    std::vector<int32_t> counts;
    counts.reserve(m_allPlayerSet.size());
    for (const auto& set : m_allPlayerSet) counts.push_back(set->OtherCmdCount());
    return counts;
}

}  // namespace BattleCore
